#pragma once

#include "foundation/ui/PageManager.h"
#include "match/matchmaking/MatchMakingCard.h"
#include "match/records/GameRunDto.h"
#include "platform/core/OrderedMap.h"
#include "social/friends/FriendDataModel.h"

namespace Tessaron::Server {
struct UserInfoDataModel;
}

namespace Tessaron::UI {

/// Where two friends meet before their match: it waits for the invitation's answer, reads the board and starts.
class FriendlyMatchMakingPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The rival's card, and the player's own.
    SCENE_REF(Tessaron::UI::MatchMakingCard, mLeftPlayer)
    SCENE_REF(Tessaron::UI::MatchMakingCard, mRightPlayer)
    SCENE_REF(Image, timerImg)
    SCENE_REF(Button, mCancellBtn)
    SCENE_REF(Node, dividerGo)
    SCENE_REF(Node, timerGo)
    SCENE_STATE(bool, accepted, Accepted, false)

    /// Shows the page, waiting for this friend.
    void SetFriend(const QString& name, int xp, int cups, const QString& avatarName, const QString& friendId);
    using PageManager::Show;
    void Show(bool withCancelButton);
    void Hide() override;

    void FetchBoard(int gameId);
    void CancelMatch();

    /// While the invitation to this friend waits for its answer, which may come late or never: an acceptance heard
    /// meanwhile opens the wait at once, so that the match starts while the friend is still there.
    void ExpectAnswerFrom(const Server::FriendDataModel& guest);
    /// Whether an acceptance came first and opened the wait.
    bool EndExpecting();
    /// The events feed's word that an invitation was accepted; false when nobody waits for it, which drops it.
    bool OnInvitationAccepted(int gameId);

    /// Tells the match controller who the rival is, and gives the parameters of the analytics event for that.
    static TextMap IntroduceRival(int gameId, int userId, const Server::UserInfoDataModel& rival);

private:
    void OnCreated() override;
    void OnShown();
    Task<> MeetRival(int gameId);
    /// The match's run with its key, asking again while the board leaves the key out; none when the wait is over.
    Task<std::optional<GameCore::GameRunDto>> ReadBoard(int gameId);
    Task<> PresentRival(int gameId, int userId);
    void Leave();

    QString mFriendId;
    bool activeCancelBtn = false;
    std::optional<Server::FriendDataModel> _invited;
    bool _acceptedFirst = false;
    Animation Tweener;
    Routine _meeting;
};

} // namespace Tessaron::UI
