#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"

namespace Tessaron::UI {

/// One word of a match's history, with the button that disputes the server's verdict on it.
class HistoryItemController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Text, mWordTxt)
    SCENE_REF(Text, mCounterTxt)
    SCENE_REF(Image, mAvatarImg)
    SCENE_REF(Button, mReportBtn)
    /// Takes the button's place once it has been used.
    SCENE_REF(Node, reportGo)

    void Set(const QString& played, bool incorrect, int counter, const QString& avatarName);

private:
    void Report() const;

    QString word;
    bool mIncorrect = false;
};

} // namespace Tessaron::UI
