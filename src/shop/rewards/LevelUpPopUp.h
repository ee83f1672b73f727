#pragma once

#include "foundation/pools/Pool.h"
#include "foundation/ui/PageManager.h"
#include "home/profile/ProfilePage.h"
#include "shop/rewards/LevelUpItems.h"

namespace Tessaron::UI {

/// Celebrates a new level, shows what it unlocks and claims its coins.
class LevelUpPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, mClaimBtn)
    SCENE_REF(Text, mLevelTxt)
    SCENE_REF(Text, mRewardTxt)
    /// It stands in the first row.
    SCENE_REF(Node, coinItem)
    SCENE_REF(QQuickItem, secondParent)
    SCENE_REF(QQmlComponent, pictureTemplate)
    SCENE_REF(QQmlComponent, chatTemplate)

    using PageManager::Show;
    /// For the level-up event with this id.
    void Show(const QString& eventId);
    void Hide() override;
    /// Takes every code that contains the text off the new items.
    void RemoveCatalogue(const QString& codePart);

    /// The codes that the last level unlocked and that the player has not looked at yet.
    QStringList itemName;
    Event<> OnLevelUp;

private:
    void OnCreated() override;
    void CheckForRewards();
    void AddAvatar(const QString& code);
    void AddEmoji(const QString& code);
    void AddChat(const QString& code);
    /// Puts the tile at the end of the first row, or of the second when the first has no room for it.
    void Place(Node* tile, int slotCount);
    Task<> Claim();

    /// Avatars and emoji look alike and share their tiles.
    Patterns::Pool<LevelUpEmojiItem> pictureItem;
    Patterns::Pool<LevelUpChatItem> chatItem;
    /// The collection that the profile opens on next.
    ProfilePage::ProfileTabs currentTab = ProfilePage::ProfileTabs::Avatar;
    QString mGameId;
    bool canShowTutorial = false;
    /// The slots that the tiles so far take.
    int counter = 0;
};

} // namespace Tessaron::UI
