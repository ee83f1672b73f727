#pragma once

#include "foundation/ui/PageManager.h"
#include "match/matchmaking/MatchMakingCard.h"

#include <QPoint>

class Json;

namespace Tessaron::Server {
struct UserInfoDataModel;
}

namespace Tessaron::UI {

/// The page between the start of a random match and the in-match screen: it waits for the server to list a rival,
/// presents that rival and starts the match, or gives up when its countdown runs out.
class MatchMakingPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using PlayerData = MatchMakingCard;

    /// The rival's card, and the player's own.
    SCENE_REF(Tessaron::UI::MatchMakingCard, mLeftPlayer)
    SCENE_REF(Tessaron::UI::MatchMakingCard, mRightPlayer)
    SCENE_REF(Text, mTipTxt)
    SCENE_REF(Image, timerImg)
    SCENE_REF(Node, timerGo)
    SCENE_REF(Node, dividerGo)
    /// A tip stays for x whole seconds or more, and for fewer than y.
    SCENE_VALUE(QPoint, mChangeTipsDuration, QPoint(2, 5))
    SCENE_STATE(bool, rivalFound, RivalFound, false)

    void Show() override;
    void Hide() override;

    // The home tab sets these three before it shows the page.
    int mGameId = 0;
    int mGameStart = 0;
    bool canStartGame = false;

private:
    void OnCreated() override;
    void BeginSearch();
    void StartTimer();
    bool IsSearchCurrent() const;
    Task<> CheckPlayersCount();
    Task<> CheckPlayerAgain();
    void OnBoardFetched(const Json& reply);
    Task<> GetRivalInfo(int userId);
    void PresentRival(int userId, const Server::UserInfoDataModel& rival);
    void StartMatch();
    void GiveUp();
    Task<> TipsAction();
    void ResetCards();

    /// Seconds that the ring takes to run out once a rival is listed.
    int waitTime = 0;
    Animation Tweener;
    Routine _cardsReset;
    /// Owns the polls, tips and waits of one search.
    Scope _search;
};

} // namespace Tessaron::UI
