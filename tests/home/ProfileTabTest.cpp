/*
 * Checks the profile tab: its header, the avatar choice, the chat and emoji decks and the marks on
 * new items. Me() gives the player's record behind the server, while the decks are read from the
 * preferences under ChatDeckKey and EmojiDeckKey. Codes are compared without regard to case, so
 * Chat_2 in a stored deck and CHAT_2 in the collection are one item.
 */
#include "accounts/profile/Profile.h"
#include "home/cosmetics/AvatarsPopUp.h"
#include "home/cosmetics/EmojiesRefrence.h"
#include "shop/cosmetics/ShopViews.h"
#include "shop/rewards/LevelUpPopUp.h"
#include "support/game/Collection.h"
#include "support/game/GameTest.h"

namespace {

using Collection::Cell;
using Collection::Page;
using testing::ElementsAre;

class ProfileTabTest : public GameTest {
protected:
    void OpenProfile() {
        LaunchToMenu();
        OpenTab(Menu().mProfile);
    }

    static bool IsTicked(const QString& code) {
        // Suits avatar codes alone: for another kind of cell the cast gives null, which is
        // dereferenced here.
        return qobject_cast<Items::Store::AvatarShopView*>(&Cell(code))->tickGo->ActiveSelf();
    }
};

TEST_F(ProfileTabTest, TheHeaderOffersRegistrationUntilThereIsANumber) {
    OpenProfile();
    EXPECT_TRUE(Player::Sees(QString::number(MyId()), Page().mProfile));
    EXPECT_FALSE(Page().mProfile->mobilePnl->ActiveSelf());

    Player::Tap(Page().mProfile->mRegisterBtn);
    EXPECT_TRUE(Hub().PhoneNumberPopUp.IsShowing());
    Advance(1);
    Player::PressBack();
    Me().phone = "09121234567";
    // Changing the record does not reach the page by itself; the header follows once the user data
    // is fetched again.
    Await(Profile::Instance()->GetUserData());
    Advance(1);

    EXPECT_TRUE(Player::Sees("09121234567", Page().mProfile));
    EXPECT_FALSE(Player::CanSee(Page().mProfile->mRegisterBtn));
}

TEST_F(ProfileTabTest, ThePickerChangesTheAvatarAndCloses) {
    OpenProfile();
    Player::Tap(Page().mProfile->mEditAvatarBtn);
    Advance(1);
    const auto* cell = Player::Seen<Items::Store::BaseShopView>(Hub().AvatarsPopUp.base).at(2);
    // Kept apart from the cell, which belongs to the picker and is not touched again after the
    // picker closes.
    const CosmeticRef chosen = cell->storeItem;

    Player::Tap(cell->selectBtn);
    Advance(2);

    EXPECT_EQ(Me().avatar, chosen->code);
    EXPECT_FALSE(Hub().AvatarsPopUp.IsShowing());
    EXPECT_EQ(Page().mProfile->mAvatarImg->Sprite(), chosen->spr);
    // The tick has to move on the page behind the picker too, from AVATAR_1 to the chosen one.
    EXPECT_TRUE(IsTicked(chosen->code));
    EXPECT_FALSE(IsTicked("AVATAR_1"));
}

TEST_F(ProfileTabTest, AFailedAvatarChangeLeavesThePageUsable) {
    OpenProfile();
    // The change depends on both requests, so each round lets one of them fail. Either way the old
    // tick stays, the overlay goes and one line is logged.
    for (const QString& route : {QString("/api/user/%1").arg(MyId()), QString("/api/user/info")}) {
        wire.Once(route).Reply(500);
        Player::Tap(Cell("AVATAR_2").selectBtn);
        Advance(2);

        EXPECT_FALSE(Hub().mLoadingPopUp->IsShowing());
        EXPECT_TRUE(IsTicked("AVATAR_1"));
    }
    EXPECT_EQ(log.Count("Failed to update Avatar : AVATAR_2"), 2);
}

TEST_F(ProfileTabTest, ADeckTakesAnItemIntoItsFirstEmptySlotOrInPlaceOfAnother) {
    OpenProfile();
    Collection::Open(Page().chat);
    // The standard deck is not written to the preferences until the player changes it.
    EXPECT_FALSE(platform.preferences.HasKey("ChatDeckKey"));
    EXPECT_FALSE(Collection::ListedCodes().contains("CHAT_2"));

    // Slot 3 is asked for, but index 2 is the first empty one, so the item becomes the third entry
    // and leaves no gap.
    Collection::PutInDeck("CHAT_3", 3);
    EXPECT_EQ(platform.preferences.GetString("ChatDeckKey"), R"(["chat_1","Chat_2","CHAT_3"])");

    // Index 1 is taken, so Chat_2 is replaced. It returns to the list of the collection, and
    // CHAT_4 leaves it.
    Collection::PutInDeck("CHAT_4", 1);
    EXPECT_EQ(platform.preferences.GetString("ChatDeckKey"), R"(["chat_1","CHAT_4","CHAT_3"])");
    EXPECT_TRUE(Collection::ListedCodes().contains("CHAT_2"));
    EXPECT_FALSE(Collection::ListedCodes().contains("CHAT_4"));
}

TEST_F(ProfileTabTest, TheBackKeyClosesAPreviewWithoutChangingTheDeck) {
    OpenProfile();
    Collection::Open(Page().emoji);
    Collection::Preview("EMOJI_4");
    const DeckSystem::DeckItem* slot = Page().emoji->deck->items.front();
    // Enlarged slots show that the deck is waiting for the previewed item.
    EXPECT_GT(slot->LocalScale().x(), 1);

    Player::PressBack();
    // After the back key this tap must no longer place EMOJI_4, which the missing preference
    // confirms.
    Player::Tap(slot->selectBtn);
    Advance(2);

    EXPECT_EQ(slot->LocalScale().x(), 1);
    EXPECT_FALSE(platform.preferences.HasKey("EmojiDeckKey"));
    EXPECT_TRUE(Player::CanSee(Page().emoji->scroller));
    Player::PressBack();
    EXPECT_EQ(Menu().lastSelectedCat, Menu().mHome);
}

TEST_F(ProfileTabTest, ABrokenStoredDeckStillLoads) {
    OpenProfile();
    const std::vector<QString> standard{"emoji_1", "emoji_2", "emoji_3", "emoji_13"};
    const std::pair<QString, std::vector<QString>> cases[] = {
        {"[\"EMOJI_4", standard},
        {"null", standard},
        {"[1, 2]", standard},
        {"[]", {}},
        {R"(["EMOJI_4", "EMOJI_99", "", "emoji_5"])", {"EMOJI_4", "emoji_5"}},
    };
    for (const auto& [stored, deck] : cases) {
        platform.preferences.SetString("EmojiDeckKey", stored);
        Collection::Open(Page().emoji);
        EXPECT_EQ(EmojiesRefrence::Instance()->emojiInDeck, deck) << stored.toStdString();
        // The standard deck fills all four slots; the others have two entries or none, so their
        // last slot is empty.
        EXPECT_EQ(Page().emoji->deck->items.back()->IsEmpty(), deck != standard);
        // Leaves the emoji page, so that the next round opens it afresh and reads the newly stored
        // text.
        Collection::Open(Page().mAvatar);
    }
}

TEST_F(ProfileTabTest, NewItemsAreMarkedUntilThePlayerHasSeenThem) {
    LaunchToMenu();
    // A reference to the pop-up's own list, so the checks below see what the pages remove from it.
    QStringList& fresh = Hub().LevelUpPopUp->itemName;
    fresh = {"AVATAR_2", "EMOJI_4", "EMOJI_5", "CHAT_3"};
    OpenTab(Menu().mProfile);
    EXPECT_TRUE(Cell("AVATAR_2").badgeGo->ActiveSelf());
    EXPECT_FALSE(Cell("AVATAR_3").badgeGo->ActiveSelf());
    Advance(2);

    // A level-up sets this without selecting anything.
    Page().SetCurrentTab(Tessaron::UI::ProfileTabs::Emoji);
    Collection::Open(Page().emoji);
    Player::Tap(Cell("EMOJI_4").selectBtn);
    // AVATAR_2 went when its page had been seen and left, EMOJI_4 when it was tapped. EMOJI_5
    // stays until the emoji page is left as well.
    EXPECT_THAT(fresh, ElementsAre("EMOJI_5", "CHAT_3"));

    Collection::Open(Page().chat);
    EXPECT_THAT(fresh, ElementsAre("CHAT_3"));
}

TEST_F(ProfileTabTest, LookingThroughTheCollectionsAndTheShopDoesNotBuildTheLevelUpPopUp) {
    OpenProfile();
    Collection::Open(Page().emoji);
    Collection::Open(Page().chat);
    Player::Tap(Cell("CHAT_3").selectBtn);
    OpenTab(Menu().mShop);
    // The marks on new items come from this pop-up's list, so drawing cells could build it
    // unnoticed. IfBuilt asks for it without doing so.
    EXPECT_EQ(Hub().LevelUpPopUp.IfBuilt(), nullptr);
}

} // namespace
