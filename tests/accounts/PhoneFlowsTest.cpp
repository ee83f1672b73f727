/*
 * Plays the phone number and code pages as a player would, against a development server whose
 * replies can be delayed, dropped or cut off. FirstStart begins at the welcome page with an
 * account that already owns the number, and covers creating and restoring accounts. FromTheProfile
 * begins in the menu and covers registering a number. Both share helpers that type, tap and then
 * advance time by one second, and the tests on delays and the resend lock count on those seconds.
 */
#include "accounts/pages/CodePopUp.h"
#include "accounts/pages/CreateOrRestoreUserPopUp.h"
#include "accounts/pages/PhoneNumberPopUp.h"
#include "accounts/profile/ProfileService.h"
#include "platform/scene/Scenes.h"
#include "support/game/GameTest.h"

using namespace Tessaron::UI;
using Tessaron::Service::Profile::ProfileService;

namespace {

constexpr auto Phone = "09120000001";

// A page playing its exit still reports that it is showing, so both conditions are needed.
bool IsOpen(const PageManager* page) {
    return page->IsShowing() && !page->IsHiding();
}

class PhoneFlow : public GameTest {
protected:
    static void Enter(const EntryPage* page, const QString& digits) {
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // line.
        ASSERT_TRUE(IsOpen(page));
        Player::Type(page->inputField, digits);
        Player::Tap(page->acceptBtn);
        Advance(1);
    }

    static void GoBack() {
        Player::PressBack();
        Advance(1);
    }
};

class FirstStart : public PhoneFlow {
protected:
    void SetUp() override {
        settings.showTutorial = true;
        // The account has to be on the server before the launch, so that restoring by its number
        // can find it.
        owner = &AddPlayer();
        owner->phone = Phone;
        Launch();
        WaitForWelcome();
    }

    static void WaitForWelcome() {
        ASSERT_TRUE(AdvanceUntil([] { return IsOpen(Welcome()); }));
    }
    static CreateOrRestoreUserPopUp* Welcome() { return Hub().createOrRestoreUserPopUp.get(); }
    static PhoneNumberInput* NumberPage() { return Welcome()->phoneNumberInput; }
    static OneTimePasswordInput* CodePage() { return Welcome()->otpInput; }

    DevServer::Account* owner = nullptr;
};

TEST_F(FirstStart, ANewPlayerGetsOneAccountAndTheTutorial) {
    // The delay keeps the first request open while the second tap lands. The position is read
    // beforehand, because the page may have changed by then, and the count of 1 shows that the
    // second tap created nothing.
    wire.Once("/api/users").Delay(0.5);
    const QVector3D button = Welcome()->newUserBtn->WorldPosition();
    Player::Tap(Welcome()->newUserBtn);
    Player::TapAt(button);
    ASSERT_TRUE(AdvanceUntil([] { return Scenes::Get().ActiveName() == "TUTORIAL"; }));
    EXPECT_EQ(wire.Count("/api/users"), 1);
}

TEST_F(FirstStart, AFailedCreationEndsInADialog) {
    wire.GoOffline();
    Player::Tap(Welcome()->newUserBtn);
    Advance(1);
    EXPECT_TRUE(Player::SeesKey("ERROR_COMMON_SERVICE_UNAVAILABLE"));
    EXPECT_FALSE(Hub().mLoadingPopUp->IsShowing());
}

TEST_F(FirstStart, AReturningPlayerRestoresAfterSomeMistakes) {
    Player::Tap(Welcome()->oldUserBtn);
    // The first has ten digits instead of eleven, and the second has eleven but does not start
    // with 0. The request count below shows that neither reached the server.
    for (const char* malformed : {"0912000000", "19120000001"}) {
        Enter(NumberPage(), malformed);
        EXPECT_TRUE(Player::SeesKey("ERROR_USER_INVALID_PHONE_NUMMBER"));
    }
    EXPECT_EQ(wire.Count(), 0);
    Enter(NumberPage(), "09129999999");
    EXPECT_TRUE(Player::SeesKey("ERROR_USER_NOT_FOUND"));

    // The owner's number in Persian digits with a twelfth digit, 5, at the end. The code page
    // opens only if the digits are converted and the extra one is dropped.
    Enter(NumberPage(), "۰۹۱۲۰۰۰۰۰۰۱۵");
    // Picks a code that is certain to be wrong, even when the real one happens to be 0000.
    Enter(CodePage(), LastCode() == "0000" ? "1111" : "0000");
    EXPECT_TRUE(Player::SeesKey("ERROR_USER_OTP_FAILED"));
    EXPECT_EQ(CodePage()->inputField->GetText(), "");

    Enter(CodePage(), LastCode());
    AwaitMenu();
    EXPECT_EQ(ProfileService::Instance()->UserId(), owner->id);
}

TEST_F(FirstStart, TheResendLockSurvivesARestartAndTheDeviceClock) {
    Player::Tap(Welcome()->oldUserBtn);
    Enter(NumberPage(), Phone);
    GoBack();
    EXPECT_TRUE(IsOpen(Welcome()));

    Kill();
    // A minute passes while the app is closed, and the device clock is then an hour off. The page
    // must still show between 50 and 59 seconds left, so the lock has to count the real minute and
    // ignore the hour.
    platform.clock.Jump(60);
    platform.clock.deviceError = 3600;
    Launch();
    WaitForWelcome();
    Player::Tap(Welcome()->oldUserBtn);
    Advance(0.5);
    EXPECT_TRUE(Player::Sees(Phone, CodePage()));
    EXPECT_TRUE(Player::Sees("00:5", CodePage()));

    // Another minute outlasts what was left of the lock, and the flow returns to the number page
    // by itself.
    Advance(60);
    EXPECT_TRUE(IsOpen(NumberPage()));
    GoBack();
    EXPECT_TRUE(IsOpen(Welcome()));
}

TEST_F(FirstStart, NeitherKeyNorTimerLeavesAPageThatIsWaitingForTheServer) {
    Player::Tap(Welcome()->oldUserBtn);
    // Enter and GoBack take one second each, so the back key comes while the reply, due after
    // three, is pending. Two more seconds let it arrive, and the welcome page must not have come
    // back.
    wire.Once("/send-code").Delay(3);
    Enter(NumberPage(), Phone);
    GoBack();
    Advance(2);
    EXPECT_FALSE(Welcome()->IsShowing());

    // Brings the resend lock close to its end, so that it runs out during the wait below. The
    // reply takes 10 seconds and only 1 + 8 have passed at the check, so the code page must still
    // be open.
    platform.clock.Jump(115);
    wire.Once("/verified-user").Delay(10);
    Enter(CodePage(), LastCode());
    Advance(8);
    EXPECT_TRUE(IsOpen(CodePage()));
}

class FromTheProfile : public PhoneFlow {
protected:
    void SetUp() override {
        LaunchToMenu();
        Menu().Hide();
        NumberPage()->Show();
    }

    static PhoneNumberPopUp* NumberPage() { return Hub().PhoneNumberPopUp.get(); }
    static CodePopUp* CodePage() { return Hub().CodePopUp.get(); }
    static bool IsOnTab(const MainMenuPage::CategoryClass* tab) {
        return IsOpen(&Menu()) && Menu().lastSelectedCat == tab;
    }
};

TEST_F(FromTheProfile, AConfirmedNumberIsRegistered) {
    wire.Once("/register-phone-number").Drop();
    Enter(NumberPage(), Phone);
    EXPECT_TRUE(Player::SeesKey("ERROR_COMMON_GENERAL"));
    // A dropped request must not start the resend lock, or the same number could not be entered
    // again right away.
    EXPECT_TRUE(CodePopUp::CanEditNumber());

    Enter(NumberPage(), Phone);
    Enter(CodePage(), "12");
    EXPECT_TRUE(Player::SeesKey("ERROR_USER_OTP_FAILED"));
    Enter(CodePage(), LastCode() == "0000" ? "1111" : "0000");
    Enter(CodePage(), LastCode());

    EXPECT_TRUE(IsOnTab(Menu().mHome));
    EXPECT_EQ(ProfileService::Instance()->GetPhoneNumber(), Phone);
    // Of the dropped request, the short code and the wrong code, just one is expected to be
    // recorded as a failed submission.
    EXPECT_EQ(platform.analytics.Named("Submit_PhoneNumber"),
              std::vector<TextMap>({{{"Success", "False"}}, {{"Success", "True"}}}));
}

TEST_F(FromTheProfile, ANumberOfAnotherAccountMovesTheDeviceThere) {
    DevServer::Account& owner = AddPlayer();
    owner.phone = Phone;
    // An unusual amount, so that the last check can tell the owner's account from the one the
    // device had before.
    owner.coins = 4321;
    Enter(NumberPage(), Phone);
    EXPECT_TRUE(Player::SeesKey("MESSAGE_ACCOUNT_NUMBER_HAS_ACCOUNT"));

    Enter(CodePage(), LastCode());
    AwaitMenu();
    EXPECT_EQ(ProfileService::Instance()->GetPhoneNumber(), Phone);
    EXPECT_EQ(ProfileService::Instance()->GetCoins(), 4321);
}

TEST_F(FromTheProfile, BackLeavesTheFlowWhileTheLockRuns) {
    GoBack();
    EXPECT_TRUE(IsOnTab(Menu().mProfile));

    NumberPage()->Show();
    Enter(NumberPage(), Phone);
    GoBack();
    EXPECT_TRUE(IsOnTab(Menu().mHome));

    // Long enough for the lock to end. Its timer must not reopen the number page for a player who
    // has already left the flow.
    Advance(121);
    EXPECT_FALSE(NumberPage()->IsShowing());
}

} // namespace
