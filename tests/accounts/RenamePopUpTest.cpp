/*
 * Plays the rename page as a player would, typing a name and tapping the free or the paid button,
 * and checks the name rules on their own. The fixture gives the player the coins for exactly one
 * paid rename, so the free, paid and refused cases can follow one another in a single run. Other
 * tests fail or delay requests and watch that the loading overlay goes away, but not too early.
 */
#include "accounts/pages/RenamePopUp.h"

#include "accounts/PlayerName.h"
#include "accounts/profile/ProfileService.h"
#include "server/legacy/ServerManager.h"
#include "support/game/GameTest.h"

using Tessaron::Service::Profile::ProfileService;

namespace {

TEST(PlayerName, SaysWhatIsWrong) {
    using Tessaron::PlayerName::ErrorKey;
    // A single inner space is fine where a double one is not, and five digits are accepted.
    for (const char* name : {"علی", "a b", "ab12345"})
        EXPECT_EQ(ErrorKey(name), "") << name;
    for (const char* name : {"a  b", "!", "a123۴۵۶", "abc😀"})
        EXPECT_EQ(ErrorKey(name), "MESSAGE_PROFILE_USE_VALID_NAME") << name;
    EXPECT_EQ(ErrorKey("ab"), "ERROR_USER_INVALID_NAME");
}

class Renaming : public GameTest {
protected:
    void SetUp() override {
        route = QString("/api/user/%1/").arg(SignIn());
        Me().coins = server.CurrentEconomy().renameCoins;
        LaunchToMenu();
    }

    static Tessaron::UI::RenamePopUp& Page() { return *Hub().RenamePopUp.get(); }

    static void Rename(const QString& name, const Button* button) {
        Page().Show();
        Player::Type(Page().mNameInputField, name);
        Player::Tap(button);
        Advance(1);
    }

    QString route;
};

TEST_F(Renaming, IsFreeOnceAndThenCostsCoins) {
    Rename("abcdefghijk", Page().mChangeFreeBtn);
    // Eleven letters were typed and ten are kept.
    EXPECT_EQ(ProfileService::Instance()->GetDisplayName(), "abcdefghij");
    EXPECT_FALSE(Page().IsShowing());

    Page().Show();
    Advance(1);
    EXPECT_FALSE(Player::CanSee(Page().errorGo));
    EXPECT_FALSE(Player::CanTap(Page().mChangeWithCoinBtn));
    Rename("سارا", Page().mChangeWithCoinBtn);
    EXPECT_EQ(ProfileService::Instance()->GetCoins(), 0);

    Page().Show();
    EXPECT_EQ(Page().mChangeWithCoinBtn->image->GroupAlpha(), 0.7);
    EXPECT_EQ(Page().mChangeNameLbl->GroupAlpha(), 0.7);
    EXPECT_EQ(Page().mPriceTxt->Color(), Hub().UiSetting->mRedColor);
    EXPECT_EQ(Page().mBtnPrice->Color(), Hub().UiSetting->mRedColor);
    Rename("مینا", Page().mChangeWithCoinBtn);
    EXPECT_TRUE(Player::SeesKey("ERROR_COMMON_INSUFFICIENT_COIN"));
    EXPECT_EQ(platform.analytics.Named("Change_Name"),
              std::vector<TextMap>({{{"Can_Change", "True"}}, {{"Can_Change", "False"}}}));
    // Three taps make two requests: the one without enough coins is stopped before the server, so
    // the name stays.
    EXPECT_EQ(wire.Count(route), 2);
    EXPECT_EQ(Me().name, "سارا");
}

TEST_F(Renaming, NoFailureLeavesTheOverlayUp) {
    wire.Once(route).Reply(200, R"({"errorCode":103})");
    Rename("سارا", Page().mChangeFreeBtn);
    EXPECT_TRUE(Player::SeesKey("ERROR_COMMON_GENERAL"));
    EXPECT_FALSE(Hub().mLoadingPopUp->IsShowing());

    // The rename itself is answered and only a request for the user's info is lost, so the new
    // name must still show.
    wire.Once("/api/user/info").Drop();
    Rename("سارا", Page().mChangeFreeBtn);
    EXPECT_EQ(ProfileService::Instance()->GetDisplayName(), "سارا");
    EXPECT_FALSE(Hub().mLoadingPopUp->IsShowing());

    wire.Always(route).Reply(500);
    Rename("مینا", Page().mChangeWithCoinBtn);
    EXPECT_TRUE(Player::SeesKey("ERROR_COMMON_CONNECTION"));
    EXPECT_FALSE(Hub().mLoadingPopUp->IsShowing());
}

TEST_F(Renaming, ACommandGivenUpAheadOfItLeavesTheWaitingRenameCovered) {
    wire.Always("/reset-xp").Hang();
    wire.Always(route).Delay(5);
    Page().Show();
    Advance(1);
    Tessaron::Server::ServerManager::Instance()->CommandResetXp();
    // At the fourth request the command is on its last try, so the rename tapped now has to wait
    // behind it. When the command gives up and its message appears, the overlay must stay for the
    // rename.
    ASSERT_TRUE(AdvanceUntil([&] { return wire.Count("/reset-xp") == 4; }, 90));
    Player::Type(Page().mNameInputField, "سارا");
    Player::Tap(Page().mChangeFreeBtn);

    ASSERT_TRUE(AdvanceUntil([] { return Hub().popUp->IsShowing(); }, 30));
    EXPECT_TRUE(Hub().mLoadingPopUp->IsShowing()) << "the rename has not been answered";
    Advance(12);
    EXPECT_EQ(Me().name, "سارا");
    EXPECT_FALSE(Hub().mLoadingPopUp->IsShowing());
}

} // namespace
