#pragma once

#include "foundation/core/SceneSingleton.h"
#include "home/menu/MenuTab.h"
#include "social/friends/FriendsHeader.h"
#include "social/friends/FriendsList.h"

namespace Tessaron::UI {

/// The friends tab: the friend list and the inbox of requests.
class FriendsPage : public Tessaron::UI::MenuTab, public SceneSingleton<FriendsPage> {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class FriendPageState { MyFriend, Inbox };
    using HeaderClass = FriendsHeader;
    using CategoryClass = FriendsList;

    explicit FriendsPage(QQuickItem* parent = nullptr) : MenuTab(Pagivane::Tab::Friends, parent) {}

    SCENE_REF(Tessaron::UI::FriendsList, mMyFriends)
    SCENE_REF(Tessaron::UI::FriendsList, mMyRequests)
    SCENE_REF(Tessaron::UI::FriendsHeader, mHeader)
    SCENE_REF(Text, mFriendsTxt)
    /// The badges that count the requests, and their texts.
    SCENE_LIST(Node, mNotifGO)
    SCENE_LIST(Text, mNotifTxt)

    /// The list that opens and reloads. It can run ahead of the one that shows.
    FriendPageState nowTab = FriendPageState::MyFriend;
    /// Whether a list is being loaded for showing.
    bool GetDataFromServer = false;

    /// Opens on the inbox when requests wait there.
    void Show() { Run(Open()); }
    void SelectCat(FriendPageState state);
    /// On the inbox this keeps reloading about once a second, until a load fails or the other list is chosen.
    void ReloadPage(const Action& doneAction);
    /// Updates the badges; with force, to one new request.
    void UpdatePage(bool force);
    void UpdateData() { ReportVisit(); }

    void SetNowTab(FriendPageState state) { nowTab = state; }
    void SetFriendCount(int count) const { mFriendsTxt->SetText(count); }
    void ShowShareTutorial(bool active) const { mHeader->ShowShareTutorial(active); }

    /// Tells the player why a friend operation failed.
    static void HandleErrors(const std::exception_ptr& error);

private:
    void OnCreated() override;
    void OnPageChosen() override { UpdateData(); }

    FriendsList* CategoryOf(FriendPageState state) const;
    Task<> Open();
    Task<> OpenMyFriends();
    Task<> OpenInbox();
    Task<> ReloadMyFriends(Action doneAction);
    Task<> PollInbox();
    void RefreshMyFriends() const;
    void RefreshInbox() const;

    Routine _inboxPoll;
    std::vector<Action> _afterInboxRefresh;
};

} // namespace Tessaron::UI
