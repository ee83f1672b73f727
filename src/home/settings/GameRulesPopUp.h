#pragma once

#include "foundation/pools/PoolManager.h"
#include "foundation/ui/PageManager.h"
#include "platform/widgets/ScrollView.h"

namespace Tessaron::UI {

/// One rule with a right and a wrong example.
class GameRulesItemController : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Text, mTipsTxt)
    SCENE_REF(Text, mCorrectTxt)
    SCENE_REF(Text, mWrongTxt)

    void Set(const QString& tip, const QString& correct, const QString& wrong) const;
};

/// The rules of forming words, as the server lists them.
class GameRulesPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(QQmlComponent, rowTemplate)
    SCENE_REF(ScrollView, mScroller)

    void Show() override;

private:
    void OnCreated() override;
    void BackToMenu();

    Helpers::PoolHelper::PoolManager<GameRulesItemController> item;
};

} // namespace Tessaron::UI
