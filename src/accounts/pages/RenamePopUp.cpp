/*
 * Lets the player enter a new name, checks it while it is typed and sends it to the server as a
 * free or a paid change. Showing the page reads the price and picks the free or the paid panel.
 * Both buttons end in SendName, whose successful reply goes to Finish, which updates the profile
 * and closes the page. The price read at showing serves both the display and the check on the paid
 * button.
 */
#include "accounts/pages/RenamePopUp.h"

#include "accounts/PlayerName.h"
#include "accounts/profile/Profile.h"
#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/text/Localize.h"
#include "foundation/text/StringHelper.h"
#include "foundation/ui/BackManager.h"
#include "foundation/ui/UIManager.h"
#include "server/config/GameConfigs.h"
#include "server/config/SplashKeys.h"
#include "server/legacy/DefaultKeys.h"
#include "server/legacy/ServerManager.h"

using Tessaron::Server::Analytics;
using Tessaron::Service::Profile::ProfileService;

namespace Tessaron::UI {

using Helpers::StringHelper::MoneyFormat;

namespace {

constexpr double UnaffordableAlpha = 0.7;

} // namespace

void RenamePopUp::OnCreated() {
    PageManager::OnCreated();
    Bind(mCloseBtn1, [this] { HidePage(); });
    Bind(mCloseBtn2, [this] { HidePage(); });
    Bind(mChangeFreeBtn, [this] { ChangeFree(); });
    Bind(mChangeWithCoinBtn, [this] { ChangeWithCoin(); });
    // The field has to enforce the upper limit of 10 characters, because PlayerName::ErrorKey has
    // no message for a name that is too long.
    mNameInputField->SetCharacterLimit(PlayerName::NameMaxCharacter);
    mNameInputField->onValueChanged.Add(this, [this](const QString&) { CheckName(); });
}

void RenamePopUp::Show() {
    // Read at each showing, so a changed configuration takes effect the next time the page opens.
    price = GameConfigs::Instance()->GetNumber(Server::SplashKeys::Configs::CHANGE_NAME_COIN);
    FinishHiding();
    PageManager::Show();
    BackManager::Instance()->AddBack([this] { HidePage(); });

    const bool isPaid = ProfileService::Instance()->IsChangedName();
    mFirstTimePnl->SetActive(!isPaid);
    mSecondTimePnl->SetActive(isPaid);
    ShowPrice();

    mNameInputField->SetText({});
    mNameInputField->Select();
    // Called for its effect on the buttons: an empty name is no valid one, so both start disabled.
    // The error that it also shows is hidden again below.
    CheckName();
    // An empty field is no mistake yet.
    errorGo->SetActive(false);
}

void RenamePopUp::HidePage() {
    Hide();
    errorGo->SetActive(false);
    PlayClick();
}

// A price out of reach only changes the look. The button still takes a tap, so that ChangeWithCoin
// can lead the player to more coins.
void RenamePopUp::ShowPrice() const {
    const bool canBuy = Profile::Instance()->CanBuy(price);
    mChangeWithCoinBtn->image->SetGroupAlpha(canBuy ? 1 : UnaffordableAlpha);
    mChangeNameLbl->SetGroupAlpha(canBuy ? 1 : UnaffordableAlpha);

    const UISettings* theme = UIManager::Instance()->UiSetting;
    for (Text* text : {mPriceTxt, mBtnPrice}) {
        text->SetText(MoneyFormat(price));
        text->SetColor(canBuy ? theme->mGreenColor : theme->mRedColor);
    }
}

// An empty key means a good name, so that one value decides the message and both buttons. The
// hidden panel's button is set too, which saves asking which panel is showing.
void RenamePopUp::CheckName() const {
    const QString errorKey = PlayerName::ErrorKey(mNameInputField->GetText());
    errorGo->SetKey(errorKey);
    errorGo->SetActive(!errorKey.isEmpty());
    mChangeFreeBtn->SetInteractable(errorKey.isEmpty());
    mChangeWithCoinBtn->SetInteractable(errorKey.isEmpty());
}

void RenamePopUp::ChangeFree() {
    PlayClick();
    SendName(false);
}

void RenamePopUp::ChangeWithCoin() {
    PlayClick();
    // Asked again at the tap, since the balance may have changed after ShowPrice drew the page.
    const bool canBuy = Profile::Instance()->CanBuy(price);
    // Sent before the branch, so attempts without enough coins are counted as well.
    AnalyticsManager::Instance()->SendEvent(Analytics::ChangeName, {{Analytics::CanChange, TextOf(canBuy)}});
    if (canBuy)
        SendName(true);
    else
        UIManager::Instance()->NeedCoin();
}

void RenamePopUp::SendName(bool isPaid) {
    // Shown without a scope, because this method returns before the reply comes. The failure
    // callback hides it, and on success Finish takes over with an overlay of its own.
    UIManager::Instance()->mLoadingPopUp->Show();
    Server::ServerManager::Instance()->CommandChangeName(
        mNameInputField->GetText(), TextOf(ProfileService::Instance()->UserId()),
        {Guard([this, isPaid](const Json& reply) { Run(Finish(reply, isPaid)); }),
         Guard([] { UIManager::Instance()->HideBusyOverlay(); })});
}

// Takes the reply by value, because the callback only lends it and the coroutine may outlast that
// call.
Task<> RenamePopUp::Finish(Json reply, bool isPaid) {
    const auto overlay = UIManager::Instance()->mLoadingPopUp->ShowWhileInScope();
    // Null results mean that the reply carries no user data, so it must not reach the profile. The
    // reload below still runs, and the page closes either way.
    if (reply[Server::DefaultKeys::results].IsNull()) {
        UIManager::Instance()->CommonError();
    } else {
        // Waits for the server's reply, so the sound of paying is not heard for a change that
        // brought no results.
        if (isPaid)
            PlaySFX(SFX::PayCoin);
        Profile::Instance()->SetUserData(reply);
    }
    try {
        co_await Profile::Instance()->GetUserData();
    } catch (const std::exception& error) {
        // The reply has already brought the new name and balance.
        Log::Warning("Cant reload the profile after a rename: {Error}", error);
    }
    Hide();
}

} // namespace Tessaron::UI
