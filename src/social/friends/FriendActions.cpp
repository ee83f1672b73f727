/*
 * Carries out the friend actions that any screen can start: showing a player's card, adding and
 * removing. Add and Remove go through Confirm, and only a yes starts the request. The requests are
 * coroutines run in the scene's lifetime, so they do not depend on the dialog or item that started
 * them. Ids from outside pass PlayerIdOf in ShowCard and Add before a request is made.
 */
#include "social/friends/FriendActions.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/text/Localize.h"
#include "foundation/text/TextOf.h"
#include "foundation/ui/UIManager.h"
#include "home/card/AchievementsPopUp.h"
#include "home/menu/MainMenuPage.h"
#include "social/friends/FriendsPage.h"
#include "social/friends/FriendsService.h"

namespace Tessaron::UI::FriendActions {

namespace {

using Server::FriendsService;

constexpr int QuestionSize = 50;
constexpr int LongestShownValue = 40;

void Confirm(const QString& question, Action yes) {
    PopUpController* dialog = UIManager::Instance()->popUp;
    // The dialog lies above the busy overlay, so it goes at once or it could be answered twice.
    const auto answerYes = [dialog, yes = std::move(yes)] {
        dialog->Hide();
        yes();
    };
    dialog->Show(
        question, answerYes, [dialog] { dialog->Hide(); }, Localize("TITLE_COMMON_YES"), Localize("TITLE_COMMON_NO"),
        QuestionSize);
}

// A failed lookup returns before `afterLookup` is called, so the caller hears false only when
// there is no such player, not when the request went wrong.
Task<> LookUpAndShow(int userId, QString source, std::function<void(bool)> afterLookup) {
    UIManager* hub = UIManager::Instance();
    std::optional<Server::UserInfoDataModel> record;
    try {
        // Lives only inside the try block, so the overlay is released before the card opens.
        const auto busy = hub->mLoadingPopUp->ShowWhileInScope();
        record = co_await Service::Profile::ProfileService::Instance()->GetUserInfo(TextOf(userId));
    } catch (const Error& error) {
        Log::Warning("The player could not be looked up: {Reason}", error);
        co_return;
    }
    if (record)
        hub->AchievmentsPopUp->ShowByData(*record, source);
    if (afterLookup)
        afterLookup(record.has_value());
}

Task<> SendRemoval(QString userId, Action onRemoved) {
    const auto busy = UIManager::Instance()->mLoadingPopUp->ShowWhileInScope();
    // Sent before the removal, so the counts are taken while the friend has yet to be removed.
    AnalyticsManager::Instance()->SendEvent(Server::Analytics::RemoveFriend,
                                            FriendsService::Instance()->CountsForAnalytics());
    try {
        co_await FriendsService::Instance()->RemoveFriend(userId);
    } catch (const Error& error) {
        Log::Error("cant Remove friend  " + error.Message());
        co_return;
    }
    // Reached only when the removal succeeded; after a failure neither the page nor `onRemoved`
    // hears of it.
    UIManager::Instance()->mainMenuPage->RefreshFriendPage();
    if (onRemoved)
        onRemoved();
}

} // namespace

Task<> SendRequest(QString userId) {
    const auto busy = UIManager::Instance()->mLoadingPopUp->ShowWhileInScope();
    try {
        co_await FriendsService::Instance()->AddFriend(userId);
    } catch (...) {
        // The catch takes everything and passes the exception on as it is, so HandleErrors can
        // tell the kinds of refusal apart.
        FriendsPage::HandleErrors(std::current_exception());
        co_return;
    }
    UIManager::Instance()->FriendRequestSent();
}

std::optional<int> PlayerIdOf(const Json& userId) {
    // A whole number dumps as its digits; a real, a sign or an exponent does not.
    const QString text = userId.IsText() ? userId.ToText() : userId.IsNumber() ? userId.Dump() : QString();
    const bool digitsOnly =
        !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
    // Digits alone are not enough. "2147483648" passes the digit test but overflows in toInt,
    // which clears `inRange`, and "0" converts but is not positive. "007" gives 7.
    bool inRange = false;
    const int id = digitsOnly ? text.toInt(&inRange) : 0;
    if (inRange && id > 0)
        return id;
    // The value may be text of any length, so the log gets only its first 40 characters.
    Log::Warning("{Value} is no player's id", userId.Dump().left(LongestShownValue));
    return std::nullopt;
}

void ShowCard(const Json& userId, const QString& source, std::function<void(bool)> afterLookup) {
    if (const std::optional<int> id = PlayerIdOf(userId))
        Lifetime::Scene().Run(LookUpAndShow(*id, source, std::move(afterLookup)));
    else if (afterLookup)
        afterLookup(false);
}

void Add(const Json& userId, const QString& name) {
    const std::optional<int> id = PlayerIdOf(userId);
    if (!id)
        return UIManager::Instance()->NotApplicable();
    // The request gets the text of the parsed number, so an id that came as "007" is sent as "7".
    Confirm(Localize("MESSAGE_FRIENDS_ADD_FRIEND_CONFIRMATION", {{"Name", name}}),
            [userId = TextOf(*id)] { Lifetime::Scene().Run(SendRequest(userId)); });
}

void Remove(const QString& userId, const QString& name, Action onRemoved) {
    Confirm(Localize("MESSAGE_FRIENDS_REMOVE_FRIEND_CONFIRMATION", {{"Name", name}}),
            [userId, onRemoved = std::move(onRemoved)] { Lifetime::Scene().Run(SendRemoval(userId, onRemoved)); });
}

} // namespace Tessaron::UI::FriendActions
