/*
 * Walks through the account pop-ups and pictures each state: the first start, restoring by phone
 * number, an earlier account that cannot be read, renaming and registering a number. The tests act
 * through taps and typing as a player would. Each picture is taken through Look, which first
 * checks that the expected text is on screen.
 */
#include "accounts/pages/CodePopUp.h"
#include "accounts/pages/CreateOrRestoreUserPopUp.h"
#include "accounts/pages/PhoneNumberPopUp.h"
#include "accounts/pages/RenamePopUp.h"
#include "accounts/pages/WarningPopUp.h"
#include "platform/UnreadableStorage.h"
#include "screens/LongData.h"
#include "support/game/GameTest.h"

using namespace Tessaron::UI;

namespace {

constexpr auto Phone = "09120000001";

class AccountScreens : public LongData::Tour<GameTest> {
protected:
    // The step gives the page time to settle. A missing text fails the test but does not stop it,
    // so the picture is still taken.
    void Look(const QString& name, const QString& key) {
        Advance(1);
        EXPECT_TRUE(Player::SeesKey(key)) << name;
        Picture("account-" + name);
    }

    static void Enter(const EntryPage* page, const QString& digits) {
        Player::Type(page->inputField, digits);
        Player::Tap(page->acceptBtn);
    }
};

TEST_F(AccountScreens, FirstStart) {
    settings.showTutorial = true;
    // The number must belong to a player already, so that restoring with it leads on to the code.
    AddPlayer().phone = Phone;
    Launch();
    const auto* welcome = Hub().createOrRestoreUserPopUp.get();
    Look("welcome", "TITLE_ACCOUNT_WELCOME");

    Player::Tap(welcome->oldUserBtn);
    // Four digits are refused as a number; the full eleven below are accepted.
    Enter(welcome->phoneNumberInput, "0912");
    Look("restore-number", "ERROR_USER_INVALID_PHONE_NUMMBER");
    Enter(welcome->phoneNumberInput, Phone);
    Look("restore-code", "MESSAGE_ACCOUNT_ENTER_CODE");
}

/// An earlier account that cannot be read, for what was found.
struct UnreadableTraces : Platform::UnreadableStorage {
    bool IsEmpty() const override { return false; }
    bool MayHold(const QStringList&) const override { return true; }
    Platform::UnreadableCause Cause() const override { return cause; }
    // Trying again fails, so the account stays unreadable for as long as the page is shown.
    Task<bool> TryAgain() override { co_return false; }
    Task<> SetAside() override { co_return; }

    Platform::UnreadableCause cause = Platform::UnreadableCause::None;
};

TEST_F(AccountScreens, EarlierAccountUnreadable) {
    using enum Platform::UnreadableCause;
    UnreadableTraces traces;
    for (const auto& [cause, name, key] :
         {std::tuple{KeyStoreUnavailable, "key-store", "MESSAGE_ACCOUNT_UNREADABLE_KEY_STORE"},
          std::tuple{KeyMissing, "key-missing", "MESSAGE_ACCOUNT_UNREADABLE_KEY_MISSING"},
          std::tuple{KeyUnreadable, "key-damaged", "MESSAGE_ACCOUNT_UNREADABLE_KEY_DAMAGED"},
          std::tuple{Damaged, "damaged", "MESSAGE_ACCOUNT_UNREADABLE_DAMAGED"}}) {
        // Set before the launch, which is when the game meets the unreadable account. Kill() ends
        // the run so that the next cause gets a fresh start.
        traces.cause = cause;
        Launch();
        Look(QString("unreadable-") + name, key);
        Kill();
    }
}

TEST_F(AccountScreens, FromTheProfile) {
    AddPlayer().phone = Phone;
    LaunchToMenu();

    Hub().WarningPopUp->Show("MatchMaking", "1024", "2048");
    Look("warning", "TITLE_ACCOUNT_WARNING");
    Player::Tap(Hub().WarningPopUp->mBtn);

    Hub().RenamePopUp->Show();
    Look("rename-free", "MESSAGE_ACCOUNT_FIRST_RENAME_FREE");
    Player::Type(Hub().RenamePopUp->mNameInputField, "شهرزادبانو");
    Player::Tap(Hub().RenamePopUp->mChangeFreeBtn);
    Advance(1);
    // The free rename was used up just above, so this time a valid name brings up the price. The
    // exclamation mark makes the first name invalid, while the space in the second is allowed.
    Hub().RenamePopUp->Show();
    Player::Type(Hub().RenamePopUp->mNameInputField, "سارا!");
    Look("rename-invalid", "MESSAGE_PROFILE_USE_VALID_NAME");
    Player::Type(Hub().RenamePopUp->mNameInputField, "سارا جان");
    Look("rename-paid", "MESSAGE_ACCOUNT_RENAME_COSTS");
    Player::PressBack();

    Hub().PhoneNumberPopUp->Show();
    Look("register-number", "MESSAGE_ACCOUNT_WHY_REGISTER");
    // The number was given to a player at the start, so registering it is answered with the notice
    // that it has an account.
    Enter(Hub().PhoneNumberPopUp.get(), Phone);
    Look("register-taken", "MESSAGE_ACCOUNT_NUMBER_HAS_ACCOUNT");
}

} // namespace
