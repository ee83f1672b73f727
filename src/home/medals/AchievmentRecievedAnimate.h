#pragma once

#include "foundation/ui/PageManager.h"

namespace Tessaron::UI {

class AchievmentRecievedAnimate : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    void ShowMedal(int /*kind*/, int /*tier*/, const QString& /*buttonText*/) {}
    void ShowLeaguePrize(const QString& /*picture*/, int /*width*/, int /*height*/, const QString& /*kindWord*/,
                         bool /*isAvatar*/) {}
    void ShowLeaguePrize(const QString& /*phrase*/, const QString& /*kindWord*/) {}
};

} // namespace Tessaron::UI
