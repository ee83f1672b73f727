/*
 * Loads the friend list and the request inbox through FriendsService and draws whichever is
 * chosen. A tab click goes through SelectCat, which starts a load under the loading popup and then
 * refreshes the rows from the service's lists. ReloadPage does the same without the popup, once
 * for friends and as a repeating poll for the inbox. These paths share `nowTab`, which UpdatePage
 * can also move to the inbox.
 */
#include "social/friends/FriendsPage.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/ui/UIManager.h"
#include "home/menu/MainMenuPage.h"
#include "server/errors/BusinessException.h"
#include "social/friends/FriendRequestItemController.h"
#include "social/friends/FriendsItemController.h"
#include "social/friends/FriendsService.h"

namespace Tessaron::UI {

using Server::FriendsService;
using enum FriendsPage::FriendPageState;

namespace {

constexpr double FriendListDelay = 1;
constexpr double HalfPollInterval = 0.5;

// Turns a failed load into false and a log entry, so callers can branch instead of catching. An
// exception that is not an Error still passes through.
Task<bool> Succeeds(Task<> load, QString failureLabel) {
    try {
        co_await load;
        co_return true;
    } catch (const Error& error) {
        Log::Error(failureLabel + error.Message());
        co_return false;
    }
}

Task<bool> LoadFriends() {
    return Succeeds(FriendsService::Instance()->GetMyFriends(), "Cant GetMyFriends ");
}

Task<bool> LoadRequests() {
    return Succeeds(FriendsService::Instance()->GetFriendsRequests(), "Cant GetFriendsRequests ");
}

} // namespace

void FriendsPage::OnCreated() {
    for (const FriendPageState state : {MyFriend, Inbox}) {
        CategoryOf(state)->Init();
        CategoryOf(state)->btn->onClick.Add(this, [this, state] {
            PlayClick();
            SelectCat(state);
        });
    }
}

FriendsList* FriendsPage::CategoryOf(FriendPageState state) const {
    return state == Inbox ? mMyRequests : mMyFriends;
}

Task<> FriendsPage::Open() {
    FriendPageState state = nowTab;
    // With the inbox already chosen, the click below loads the requests anyway. Otherwise they are
    // loaded first to decide where to land; if that fails, the requests from the last good load
    // decide.
    if (state != Inbox) {
        const auto busy = UIManager::Instance()->mLoadingPopUp->ShowWhileInScope();
        GetDataFromServer = true;
        if (co_await LoadRequests())
            UIManager::Instance()->mainMenuPage->RefreshFriendPage();
        state = FriendsService::Instance()->recievedRequestList.empty() ? MyFriend : Inbox;
    }
    // Raising the click takes the same path as a tap, sound included.
    CategoryOf(state)->btn->onClick.Raise();
}

void FriendsPage::SelectCat(FriendPageState state) {
    mMyFriends->SetSelected(state == MyFriend);
    mMyRequests->SetSelected(state == Inbox);
    // Hidden until the load ends, when Refresh decides again from the records.
    CategoryOf(state)->emptyMessage->SetActive(false);
    nowTab = state;
    GetDataFromServer = true;
    Run(state == Inbox ? OpenInbox() : OpenMyFriends());
}

Task<> FriendsPage::OpenMyFriends() {
    const auto busy = UIManager::Instance()->mLoadingPopUp->ShowWhileInScope();
    // The pause follows a successful load, with the loading popup still up. After a failure the
    // previously loaded friends are shown at once.
    if (co_await LoadFriends())
        co_await RealDelay(FriendListDelay);
    GetDataFromServer = false;
    RefreshMyFriends();
}

Task<> FriendsPage::OpenInbox() {
    const auto busy = UIManager::Instance()->mLoadingPopUp->ShowWhileInScope();
    if (co_await LoadRequests())
        UIManager::Instance()->mainMenuPage->RefreshFriendPage();
    GetDataFromServer = false;
    RefreshInbox();
}

void FriendsPage::ReloadPage(const Action& doneAction) {
    if (nowTab == MyFriend) {
        Run(ReloadMyFriends(doneAction));
        return;
    }
    if (doneAction)
        _afterInboxRefresh.push_back(doneAction);
    // A poll already running picks up the queued action, so two loops never run side by side.
    if (!_inboxPoll.IsRunning())
        _inboxPoll = Run(PollInbox());
}

Task<> FriendsPage::ReloadMyFriends(Action doneAction) {
    // A failed load skips both the redraw and the done action.
    if (!co_await LoadFriends())
        co_return;
    RefreshMyFriends();
    if (doneAction)
        doneAction();
}

Task<> FriendsPage::PollInbox() {
    while (nowTab == Inbox) {
        const bool loaded = co_await LoadRequests();
        // Taken before the result is checked, so a failed load drops these actions instead of
        // leaving them for a later poll. Actions added during the pauses below wait for the next
        // round.
        const auto doneActions = std::exchange(_afterInboxRefresh, {});
        if (!loaded)
            co_return;
        co_await RealDelay(HalfPollInterval);
        RefreshInbox();
        for (const Action& done : doneActions)
            done();
        co_await RealDelay(HalfPollInterval);
        UpdatePage(false);
    }
    // The loop ended because the friend list is now chosen, so this loads that list once and
    // starts no new poll.
    ReloadPage({});
}

void FriendsPage::RefreshMyFriends() const {
    const auto& friends = FriendsService::Instance()->MyFriends;
    mMyFriends->Refresh<FriendsItemController>(friends);
    SetFriendCount(static_cast<int>(friends.size()));
}

void FriendsPage::RefreshInbox() const {
    mMyRequests->Refresh<FriendRequestItemController>(FriendsService::Instance()->recievedRequestList);
}

void FriendsPage::UpdatePage(bool force) {
    const int count = force ? 1 : static_cast<int>(FriendsService::Instance()->recievedRequestList.size());
    for (Node* badge : std::as_const(mNotifGO))
        badge->SetActive(count > 0);
    for (Text* number : std::as_const(mNotifTxt))
        number->SetText(count);
    // Does not switch the visible list, but the next Open goes straight to the inbox.
    if (count > 0)
        nowTab = Inbox;
}

void FriendsPage::HandleErrors(const std::exception_ptr& error) {
    try {
        // Rethrowing lets the catch clauses sort the error by type. A null pointer must not be
        // rethrown, so a plain Error stands in for it and ends in the general message.
        std::rethrow_exception(error ? error : std::make_exception_ptr(Error()));
    } catch (const Exceptions::BusinessException& refusal) {
        UIManager::Instance()->FriendsError(refusal.ShownText());
    } catch (...) {
        UIManager::Instance()->NotApplicable();
    }
}

} // namespace Tessaron::UI
