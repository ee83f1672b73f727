#pragma once

#include "foundation/core/SceneSingleton.h"
#include "match/board/TutorialLink.h"
#include "match/records/GameRunDto.h"
#include "platform/core/Json.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneFields.h"
#include "platform/widgets/Button.h"
#include "server/GameType.h"
#include "server/config/ConfigRecords.h"
#include "server/socket/MatchHooks.h"
#include "server/socket/MatchLine.h"
#include "server/socket/ReconnectCheck.h"
#include "server/socket/SocketMessages.h"
#include "tutorial/GamePause.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/board/TutorialBoardController.h"

#include <map>
#include <optional>

class DataBaseManager;

namespace Tessaron::Tutorial {

/// The controller of the tutorial scene: the flow from the splash page to the name, the two local games on the
/// configured boards and the two server games against the practice opponent. One class over several files by job.
class TutorialManager : public Component,
                        public SceneSingleton<TutorialManager>,
                        public InGame::TutorialLink,
                        public Server::Socket::MatchHooks {
    Q_OBJECT
    QML_ELEMENT

public:
    using Cells = std::vector<int>;

    /// The player's correct words in the second server game after which the hint is forced.
    static constexpr int ForceHintStep4 = 2;
    /// The golden cells and the rival's castle, as places on the screen.
    static constexpr std::array GoldenModels{9, 10, 24, 22};
    /// Server cells that a local word wins only when they touch the territory.
    static constexpr std::array ConnectedOnlyCells{32, 36, 37, 45};

    SCENE_REF(Tessaron::Tutorial::TutorialSteps, tutorialSteps)
    SCENE_REF(Tessaron::Tutorial::Hint, mDynamicHint)
    SCENE_REF(Tessaron::Tutorial::Answer, mDynamicAnswer)
    SCENE_OPTIONAL(Button, reportButton)
    /// Also set by a tile once a cell changes hands.
    SCENE_VALUE_AS(bool, CanShowClaimPopUp, canShowClaimPopUp, false)
    /// While set, the idle prompts hold back.
    SCENE_VALUE_AS(bool, NearBasePopUp, nearBasePopUp, false)
    SCENE_VALUE(bool, preventTryingSocket, false)
    /// Seconds between reconnect checks.
    SCENE_VALUE(int, checkRate, 3)
    /// The wait between two attempts to open the socket of a starting game.
    SCENE_VALUE(double, connectRetrySeconds, 1)

    // The flow, from the splash page to the name

    Task<> Initialize();
    void StartGame();
    void SetGameMode(Tessaron::GameMode mode);
    void ConnectionBack() { useHint = false; }
    void CanUseDynamicHint(bool active);
    /// Both idle prompts wait anew.
    void RestartIdlePrompts();
    void HighlightNearBase(bool active);
    void SetWhosTurn(int whosTurn) { WhosTurn = whosTurn; }
    /// The hud's board; reaching it builds the hud.
    TutorialBoardController* BoardController() const;
    TutorialBoardController* GetBoard() const { return BoardController(); }
    bool NearBaseIsOpen() const;

    Steps CurrentStep() const { return tutorialSteps->currentStep; }
    int CurrentIndex() const { return tutorialSteps->currentIndex; }
    bool IsServerGame() const { return CurrentStep() == Steps::step03 || CurrentStep() == Steps::step04; }

    bool CanRetrySocket() const override { return !endGame || preventTryingSocket; }
    /// Seconds left on the HUD's turn timer.
    double timer() const;
    Tessaron::GameMode CurrentGameMode() const { return mGameMode; }
    int moveIndex() const { return _moveIndex; }
    double passedTime() const { return _passedTime; }
    const GameCore::GameRunDto& CurrentGameData() const { return _currentGameData; }

    // The local games (TutorialManagerLocal.cpp)

    void MyBasePresentation();
    void RivalBasePresentation();
    void EndPresentation();
    void StartFirstGame();
    void StartSecondGame();
    void FirstGameForce(int model);
    void EndFirstForce();
    void EndSecondForce();
    /// The HUD's send button, in local and in server games.
    void CheckAnswer(const QString& word, const Cells& cells);
    /// Dynamic for an idle hint, else a button.
    void GetHint(bool dynamic);
    void DynamicCheckAnswer(const QString& word);
    void IdleAnswerAction(const Json& reply);
    void CheckForEndGameOffline();
    void AnswerAction(const Json& reply);
    /// The verdict on a sent word could not be had: the word may be played again.
    void AnswerNotHad();
    void HintAction(const Json& reply);

    // The server games, from matchmaking to the result (TutorialManagerServer.cpp)

    void StartSocketGame();
    void StartMatchMaking();
    void CheckPlayerCount();
    void CheckPlayerAgain();
    Task<> GetUserData(QString rivalId);
    void GetRivalCommonParameter(const QString& name, const QString& level, int avatar);
    Task<> StartGameWithAi();
    void ShowClaimTilePopUp();
    void ShowStep4Gif();
    void ForceHint();
    void UseForceHint();
    void CheckEndGame(const std::vector<GameCore::PlayerData>& players);
    Task<> EndGame(bool won);
    void Step3EndGame(bool won);
    void Step4EndGame(bool won);
    void Step5EndGame();
    void ResetVisual();
    void ResetData();
    /// A pause or resume of the server game; the action runs in the reply.
    void PauseServerGame(Action inReply);
    void ResumeServerGame(Action inReply);

    // The match channel of the server games (TutorialManagerChannel.cpp)

    void OnReceivedMessageFromWebSocket(const Json& table);
    /// Dropped unless the socket is open and no video bubble shows; tells whether it went out.
    bool SendToWebSocket(const QString& type, const MoveDto& move, bool includeHistory = false,
                         const QString& emoji = {});
    void RefreshBoard();
    void SendEmoji(int id, const QString& name);
    void RefreshBoardDataAction(const GameCore::GameRunDto& run);
    void SetTimer();
    /// The seconds of the current turn and the number of its bracket.
    std::pair<int, int> GetRoundTimer() const;
    void PlaySound(int bracket);
    /// The HUD's turn timer ran out.
    void TimeOut();
    Task<> ConnectingToSocket();
    void ForceRefresh();
    /// The server paths of CheckAnswer and of a hint button.
    void CheckAnswerOnSocket(const QString& word, const std::vector<int>& cells);
    void GetHintOnSocket();
    void OnFocusChanged(bool focused);
    void OnSocketOpened() override;
    void OnSocketRetrying() override;
    void OnUnreadableFrame() override;
    bool RetriesAfterClose() const override { return false; }

    /// Asks for the board every second while the rival plays.
    struct RefreshBoardClass {
        int mRate = 1;
        double mLastRefreshTime = 0;
        bool IsRefreshing = false;
        void Update(TutorialManager& manager);
        void Reset(TutorialManager& manager);
    };

    // TutorialLink, for the tiles

    int TurnIndex() const override { return WhosTurn; }
    int StepIndex() const override { return static_cast<int>(CurrentStep()); }
    bool HasGameEnded() const override { return endGame; }
    bool TakesTileTaps() const override;
    bool IsAlwaysUsable(int cell) const override;
    bool IsClaimPopUpAllowedOrShown() const override { return CanShowClaimPopUp || calimPopUpShowed; }
    void AllowClaimPopUp() override { CanShowClaimPopUp = true; }
    void AddLetter(const QString& letter, int cell) override;
    void RemoveLetter(const QString& letter, int cell) override;

    // The state, as the other parts of the scene read and write it.

    bool endGame = false;
    bool canUseDynamicHint = false;
    bool gameWithAi = false;
    bool mPreventRefreshBoard = false;
    bool useHint = false;
    bool calimPopUpShowed = false;
    bool preventSelect = false;
    /// The server game stands still while any of its causes holds.
    GamePause GamePaused;
    bool matchMaking = false;
    bool Synced = false;
    int counter = 0;
    int answerActionCounter = 0;
    int hintCounter = 0;
    bool playAgainStep03 = false;
    int forceHintCounter = 0;
    bool showForceHint = false;
    DataBaseManager* dataBase = nullptr;
    int WhosTurn = 0;
    Cells selectedList;
    QString answer;
    int mGameId = 0;
    QString mEncryptionKey;
    bool mFirstTimeSetPlayers = false;
    Config::Model::GameConfigData gameConfig;
    RefreshBoardClass mRefreshBoardData;
    double mGameDuration = 0;
    QString rivalCommonParameter;
    Server::Socket::ReconnectCheck reconnectCheck;
    bool checkGoldenTile = false;
    bool checkingAnswer = false;
    bool checkingIdleAnswer = false;
    Cells lastHintList;
    int mLastHintMoveIndex = -1;
    bool preventDoubleEndGame = false;
    /// Turn seconds by move-index bound, in the order of the settings.
    OrderedMap<int, int> moveTimes;
    bool showingClaim = false;
    Tessaron::GameMode mGameMode = Tessaron::GameMode::API;

    int _moveIndex = 0;
    double _passedTime = 0;
    GameCore::GameRunDto _currentGameData;

private:
    void OnCreated() override;
    void Start() override;
    void Update() override;
    Task<> StartScene();
    /// A finger or a button went down anywhere.
    void OnTouch();
    Task<> OpenTutorial();
    void OnConfigs();
    /// Shows the network dialog over whatever screen is up.
    void ShowNetworkError() const;

    // Local games
    void NextIndexAfterCorrectWord();
    void CheckGoldenTile();
    Task<> EndLocalGame();
    void AfterLocalGameEnd();
    QString HintBody() const;
    bool GoldenCellUsable(bool orSelected) const;
    void SendFailAnalytics(bool correct) const;

    // Server games
    void OnStartReply(const Json& reply);
    void OnPlayersReply(const Json& reply);
    void StartStep3Intro();
    void ShowStep3SecondPopUp();
    void EndStep3Intro();
    void ContinueAfterClaim();
    void ContinueAfterGif();
    /// A resume after a video bubble is under way.
    bool _resuming = false;
    /// The server game was paused for the forced hint, and its resume has not been asked for yet.
    bool _pausedForHint = false;
    void ResumeAfterForcedHint();
    /// A game that the server ended with no winner is played again from its start.
    void CheckCalledOff(const GameCore::GameRunDto& run);
    void PlayOn(const QString& description);
    QString RivalTitle() const;
    void SendGameFinished(const QString& step, bool won) const;

    // The match channel
    void SyncTime(const GameCore::GameRunDto& run);
    /// A move made unseen, as when the line was down, begins a new turn too, though the same side may be on it.
    int CheckForChangeTurn(const GameCore::GameRunDto& run, bool movedOn);
    void FirsInitializePlayers(const GameCore::GameRunDto& run, int newTurn);
    void SyncPlayersTime(const GameCore::GameRunDto& run);
    void TimeOutAction(const GameCore::GameRunDto& run);
    void SocketAnswerAction(const GameCore::GameRunDto& run);
    void SocketHintAction(const GameCore::GameRunDto& run);
    void SimulateMoveWebSocket(const Json& message);
    /// The reconnect check, after the poller.
    void CheckSocket();
    Task<> TryToConnectSocketAgain();
    /// What was asked on a line that has been lost is answered on none.
    void ForgetAnswersOfTheLostLine();
    MoveDto Move(std::vector<int> cells = {}, bool ai = false) const;
    void CallTimeOutWithDelay();

    Server::Socket::MatchLine::Options LineOptions();
    /// The socket as this game sends on it. It keeps the player's word from the send key to its verdict: one that
    /// is not on the line, since it was lost with it or never reached it, waits with its letters still for the
    /// first snapshot after, which tells what became of it.
    Server::Socket::MatchLine _line{LineOptions()};
    /// What the verdict on the kept word is told by.
    struct WordOut {
        QString word;
        /// The refusal that the run showed when the word was sent, so that a new one is the word's.
        QString refusedBefore;
    };
    std::optional<WordOut> _wordOut;
    bool WordWaitsForLine() const { return _wordOut && _line.KeptWaits(); }
    /// The move index that the kept word was sent on.
    int WordMove() const { return _line.Kept()->move.moveIndex; }
    void SendWordOut();
    bool ShowsVerdictOnWord(const GameCore::GameRunDto& run) const;
    /// The answer to a word, or a snapshot that holds it.
    void TakeVerdict(const GameCore::GameRunDto& run);
    /// The word's turn is over without its verdict.
    void ForgetWordOut();

    /// The wait before the own castle's presentation, dropped when the player has already tapped past it.
    Scope _ownCastlePresentation;

public:
    /// The waits of one server game, dropped when it ends or another starts.
    Scope _game;
};

} // namespace Tessaron::Tutorial
