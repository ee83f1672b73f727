#pragma once

#include "platform/core/Json.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"
#include "social/rankings/LeaderboardType.h"

namespace Tessaron::UI {

/// One player in a ranking. Whatever the server left out of the row stays blank.
class LeaderboardItemController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// As a rank: show the one that the row itself names.
    static constexpr int OwnRank = -1;

    SCENE_REF(Button, mBtn)
    SCENE_REF(Image, mAvatar)
    SCENE_REF(Image, mLeaderboardIcon)
    SCENE_REF(Image, mBG)
    SCENE_REF(Image, mCupBG)
    SCENE_OPTIONAL(Text, mRankTxt)
    SCENE_REF(Text, mNameTxt)
    SCENE_REF(Text, mCupCountTxt)
    SCENE_REF(Node, mRewardPnl)
    SCENE_REF(Text, mRewardTxt)

    void Set(const Json& row, LeaderboardType type, int rank, const QString& reward = {});
    /// Opens the player's card.
    void ShowDetail() const;

private:
    void OnCreated() override;

    Json playerData;
    bool mItsMe = false;
};

} // namespace Tessaron::UI
