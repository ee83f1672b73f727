#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/SceneFields.h"
#include "platform/widgets/Text.h"

namespace Tessaron::UI {

/// What a match gave, and a line about it; also known as ResultPopUp::ResultsData.
class ResultRewards : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Text, mCupCountTxt)
    SCENE_REF(Text, mCoinCountTxt)
    SCENE_REF(Text, mXpTxt)
    SCENE_REF(Text, descriptionTxt)

    void Set(int cup, int coin, int xp) const;
    void SetColor(bool win) const;
    void SetDescription(bool win, const QString& text) const;
};

} // namespace Tessaron::UI
