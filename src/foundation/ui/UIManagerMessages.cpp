/*
 * Holds the wording, colour, place and size of the main scene's short messages, so that callers
 * just name the event. Most methods take one of two routes: ShowError puts finished text in red at
 * the top, while Refuse looks up a key and puts the result in red in the middle. Messages that
 * need another look call Say directly. All of them end in SceneHub::Say, which sets how long they
 * stay.
 */
#include "foundation/ui/UIManager.h"

#include "foundation/text/Localize.h"
#include "foundation/text/StringHelper.h"

namespace Tessaron::UI {

namespace {
constexpr int LargeMessageSize = 100;
}

// Expects a localization key, unlike ShowError, which prints its argument as it is. A key given to
// ShowError would appear on the screen untranslated.
void UIManager::Refuse(const QString& key, int size) {
    Say(Localize(key), Red(), Position::Middle, size);
}

void UIManager::CommonError(const QString& text) {
    // The default argument and an explicitly empty string both count as empty, so either one gives
    // the general error.
    ShowError(text.isEmpty() ? Localize("ERROR_COMMON_GENERAL") : text);
}

void UIManager::ShowError(const QString& text) {
    Say(text, Red(), Position::Top);
}

void UIManager::ShopNetworkError() {
    // The text is already localized here; going through CommonError means that an empty
    // translation still shows the general error.
    CommonError(Localize("ERROR_SHOP_NETWORK_CONNECTION"));
}

void UIManager::ShopServerError() {
    CommonError(Localize("ERROR_SHOP_SERVER_UNAVAILABLE"));
}

void UIManager::OnAdsErrorAction() {
    // Uses the fixed Qt::red, so changing mRedColor in the theme does not recolour this message.
    Say(Localize("ERROR_ADS_ERROR"), Qt::red, Position::Top);
}

void UIManager::UnlockWithXp(int level, const QString& typeName) {
    // The names Name and Level must match the placeholders in the localized text, and the number
    // is turned into text before it is filled in.
    ShowError(Localize("MESSAGE_PROFILE_UNLOCK_AT_LEVEL", {{"Name", typeName}, {"Level", TextOf(level)}}));
}

void UIManager::RivalLeftMatch(const QString& text) {
    Say(text, Green(), Position::Top);
}

void UIManager::NeedCoin() {
    ShowError(Localize("ERROR_COMMON_INSUFFICIENT_COIN"));
}

void UIManager::IllegalRequest() {
    ShowError(Localize("MESSAGE_GAME_INVALID_REQUEST"));
}

void UIManager::LineIsDown() {
    ShowError(Localize("MESSAGE_GAME_LINE_DOWN"));
}

void UIManager::TurnPassedOffline() {
    ShowError(Localize("MESSAGE_GAME_TURN_PASSED_OFFLINE"));
}

void UIManager::WaitForAnswer() {
    ShowError(Localize("MESSAGE_GAME_WAIT_FOR_ANSWER"));
}

void UIManager::ChatNotSent() {
    ShowError(Localize("MESSAGE_GAME_CHAT_NOT_SENT"));
}

void UIManager::YourCastleIsSafe() {
    ShowError(Localize("MESSAGE_GAME_CASTLE_IS_SAFE"));
}

void UIManager::EnergyIsFull(const QString& text) {
    ShowError(text);
}

void UIManager::NotYourTurn() {
    // The one message here in the bold font and at size 100, against the usual 80.
    Say(Localize("MESSAGE_GAME_NOT_YOUR_TURN"), Green(), Position::Middle, LargeMessageSize, BoldFont);
}

void UIManager::ReportWord(const QString&) {
    Refuse("MESSAGE_UI_REPORT_WORD");
}

void UIManager::YouAreMuteChat() {
    Refuse("TITLE_GAME_CHAT_MUTED");
}

void UIManager::SearchingYourSelf() {
    // Drawn at size 70 instead of Refuse's default of 80.
    Refuse("MESSAGE_FRIENDS_USER_ID_IS_YOUR_ID", SmallMessageSize);
}

void UIManager::UserNotFound() {
    Refuse("ERROR_FRIENDS_USER_NOT_FOUND");
}

void UIManager::FriendsError(const QString& text) {
    Say(text, Green(), Position::Middle);
}

void UIManager::ExistInYourFriendList() {
    Refuse("MESSAGE_FRIENDS_EXISTS_IN_LIST");
}

void UIManager::PreviouslyAdded() {
    // Shares the other message, so a change to that text or its look shows up in both cases.
    ExistInYourFriendList();
}

void UIManager::AcceptFriendRequest() {
    Say(Localize("MESSAGE_FRIENDS_ACCEPT_REQUEST"), Green(), Position::Middle, SmallMessageSize);
}

void UIManager::FriendRequestSent() {
    Say(Localize("MESSAGE_FRIENDS_REQUEST_SENT"), Green(), Position::Middle, SmallMessageSize);
}

void UIManager::RejectFriendRequest() {
    Refuse("MESSAGE_FRIENDS_REJECTED_REQUEST");
}

void UIManager::GameLocked() {
    Refuse("MESSAGE_GAME_LOCKED");
}

void UIManager::NotApplicable() {
    Refuse("ERROR_COMMON_NOT_APPLICABLE");
}

void UIManager::PurchaseSuccess() {
    Say(Localize("MESSAGE_SHOP_PURCHASE_SUCCESS"), Green(), Position::Middle);
}

void UIManager::PaymentChecking() {
    // Green and in the middle like a completed purchase, so a pending payment does not look like
    // an error.
    Say(Localize("MESSAGE_SHOP_PAYMENT_CHECKING"), Green(), Position::Middle);
}

void UIManager::PurchaseChecking() {
    Say(Localize("MESSAGE_SHOP_PURCHASE_CHECKING"), Green(), Position::Middle);
}

void UIManager::CoinsReceived(int coins) {
    // The amount is formatted as money before it goes into the text.
    Say(Localize("MESSAGE_SHOP_COINS_RECEIVED", {{"Coins", Helpers::StringHelper::MoneyFormat(coins)}}), Green(),
        Position::Middle);
}

void UIManager::RequestBeforeYou() {
    Refuse("MESSAGE_FRIENDS_REQUEST_BEFORE_YOU");
}

void UIManager::TooManyRequest() {
    Refuse("MESSAGE_FRIENDS_TOO_MANY_REQUEST");
}

void UIManager::YouAreBan() {
    Refuse("MESSAGE_FRIENDS_YOU_ARE_BANNED");
}

void UIManager::PlayerIsBusy() {
    Refuse("MESSAGE_FRIENDS_BUSY");
}

void UIManager::GameCancelled() {
    Refuse("MESSAGE_FRIENDS_GAME_CANCELED");
}

} // namespace Tessaron::UI
