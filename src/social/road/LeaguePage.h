#pragma once

#include "foundation/pools/PoolManager.h"
#include "foundation/ui/PageManager.h"
#include "platform/widgets/ScrollView.h"
#include "social/road/FriendInRoadItemController.h"
#include "social/road/LeagueItem.h"

namespace Tessaron::UI {

/// The trophy road: every prize from the bottom up, how far the player's cups reach, and where the friends stand.
class LeaguePage : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(QQmlComponent, coinTemplate)
    SCENE_REF(QQmlComponent, avatarTemplate)
    SCENE_REF(QQmlComponent, chatTemplate)
    SCENE_REF(QQmlComponent, emojiTemplate)
    SCENE_REF(QQmlComponent, friendTemplate)
    /// The parent of rows and markers. The road's heights are measured from its centre.
    SCENE_REF(Node, origin)
    SCENE_REF(Image, mSliderImg)
    SCENE_REF(ScrollView, mScroller)
    SCENE_REF(Text, cupsTxt)
    /// From the road's start to its last prize; 0 without prizes.
    SCENE_STATE(double, roadLength, RoadLength, 0)
    /// How far below the origin the road starts.
    SCENE_STATE(double, startDepth, StartDepth, 0)

    void Show() override;
    /// The back action.
    void HideLeague();
    /// With `move` it also scrolls from the bottom to where the player stands.
    void UpdateTable(bool move);
    bool HasRewardToClaim() const;

private:
    using RowPool = PoolHelper::PoolManager<LeagueItem>;

    void OnCreated() override;
    void PlaceRows();
    /// Null for a kind of prize that has no row.
    RowPool* PoolFor(const LeagueModel& prize);
    void PlaceFriends();

    RowPool items;
    RowPool leagueAvatarItem;
    RowPool leagueChatItem;
    RowPool leagueEmojiItem;
    PoolHelper::PoolManager<FriendInRoadItemController> friendItem;
    std::vector<LeagueItem*> leagueItems;
};

} // namespace Tessaron::UI
