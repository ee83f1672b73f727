#pragma once

#include "foundation/ui/PageManager.h"
#include "match/result/PopUpRules.h"
#include "match/result/ResultBalances.h"
#include "match/result/ResultColumn.h"
#include "match/result/ResultRewards.h"
#include "server/GameType.h"

namespace Tessaron::UI {

/// The page after every online match. The end states fill it while it is hidden: SetPlayers, for a match that never
/// began CanceledGame, then SetData; and once the profile is reloaded, Show and SetMyNewResults.
class ResultPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using PlayersUI = ResultColumn;
    using ResultsData = ResultRewards;
    using CurrencyClass = ResultBalances;

    struct PlayersData {
        QString avatarName;
        QString mName;
        int mLevel = 0;
    };

    /// What the page tells of its match besides the players, as the match ended: the next one may be prepared
    /// before the page is left.
    struct EndedMatch {
        int gameId = 0;
        int userId = 0;
        Tessaron::GameType type = Tessaron::GameType::Normal;
        QString winMessage;
        QString loseMessage;
    };

    static constexpr auto LoseCountKey = "LoseCountKey";

    SCENE_REF(Text, mTitleTxt)
    SCENE_REF(Text, mGameIDTxt)
    SCENE_REF(Button, mAddToFriendBtn)
    SCENE_REF(Button, mHistroyBtn)
    SCENE_REF(Button, mShowRivalInfo)
    SCENE_REF(Tessaron::UI::ResultRewards, mResult)
    /// The rival's column, and the player's own.
    SCENE_REF(Tessaron::UI::ResultColumn, mLeftPlayer)
    SCENE_REF(Tessaron::UI::ResultColumn, mRightPlayer)
    SCENE_REF(Tessaron::UI::ResultBalances, mCurrency)
    SCENE_REF(Node, mLeftShine)
    SCENE_REF(Node, mRightShine)

    void SetRivalID(const QString& id) { mRivalId = id; }
    void SetPlayers(const PlayersData& right, const PlayersData& left, bool win, const EndedMatch& match);
    /// The message tells the player why.
    void CanceledGame(const char* messageKey);
    void SetData(int cup, int coin, int xp);
    void Show() override;
    void SetMyNewResults();
    void Hide() override;
    /// Withholds the experience of a lost match from the next SetData.
    void ExitGame() { mExitGame = true; }

    RateUsPopUpRules rateUsPopUpRules;
    RegisterPopUpRules registerPopRules;

private:
    void OnCreated() override;
    bool WasFriendly() const { return mMatch.type == Tessaron::GameType::Friendly; }
    QString Description(bool nothingGained) const;
    void RevealBackButtonLater();
    void GetDataFromServer();
    void CalculateWinLoseCount();
    void OfferHowToPlayVideo();
    void AddToFriend();
    Task<> ShowRivalInfo();
    void History() const;
    void BackToMainMenu();

    QString mRivalId;
    QString mRivalName;
    bool mWin = false;
    EndedMatch mMatch;
    int xpCount = 0;
    bool mExitGame = false;
    bool unfinishedGame = false;
    /// Runs each time the page hides, until it has cleared itself.
    Action backToMenuAction;
};

} // namespace Tessaron::UI
