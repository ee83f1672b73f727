#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"

namespace Tessaron::UI {

/// One day of the daily prize's ladder.
class DailyRewardItemController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Text, mCoinTxt)
    SCENE_REF(Text, dayTxt)
    SCENE_REF(Button, mBtn)
    SCENE_REF(Image, mImage)
    SCENE_REF(Node, shine)
    SCENE_VALUE(QString, nowSpr, {})
    SCENE_VALUE(QString, receivedSpr, {})
    SCENE_VALUE(QString, soonSpr, {})

    /// Days count from 0. Only today's cell can be tapped.
    void Set(int coins, int index, int today);

private:
    Task<> Claim();

    int day = 0;
};

} // namespace Tessaron::UI
