/*
 * Plays the guided local game and the server games by tapping the screens, and compares what the
 * player sees with the tutorial's own state and with the server's. The longer tests lean on shared
 * steps: OpenSecondServerGame wins the first server game and passes the mock menu, and
 * PlayToForcedHint goes on from there for two words. The parameterised suites run one body over
 * several bad replies, interruptions or message forms. The message forms bypass the socket and are
 * handed straight to OnReceivedMessageFromWebSocket.
 */
#include "TutorialTest.h"

#include "devserver/match/TutorialBoards.h"
#include "devserver/match/rules/Cells.h"
#include "home/settings/HintPopUp.h"
#include "home/tab/HomeHeader.h"
#include "home/tab/HomePage.h"
#include "server/config/SplashKeys.h"

namespace {

class TutorialGames : public TutorialTest {
protected:
    /// From the mock menu to the clip that opens the second server game.
    void OpenSecondServerGame() {
        PlayToFirstServerGame();
        // True wins the game. A lost one would be played again instead of leading on to the mock
        // menu.
        PlayServerGame(true);
        LeaveResultPage();
        ConfirmEndPopUp();
        AwaitThat("the mock menu", [] { return Player::CanTap(Guide().TutorialMainMenu->startBtn); });
        Player::Tap(Guide().TutorialMainMenu->startBtn);
        AwaitThat(
            "the clip of the second game", [] { return Guide().PopUpGifHandler->IsShowing(); }, 90);
    }

    /// Two words into the second server game, to the forced hint's bubble and its button.
    void PlayToForcedHint() {
        OpenSecondServerGame();
        // The clip holds the game, so without this tap the first turn would wait about half a
        // minute for the clip to go.
        TapBubble();
        for (int words = 0; words < TutorialManager::ForceHintStep4; ++words) {
            Backstage().SetOpponentSkill(Skill::Passive);
            // A failed ASSERT returns from this helper alone, so callers wrap it in
            // ASSERT_NO_FATAL_FAILURE to stop as well.
            ASSERT_TRUE(AwaitServerTurn(false));
            PlayServerWord(true);
        }
        AwaitThat("the forced hint", [] {
            return Guide().PopUpHintHandler->IsShowing() && Player::CanTap(Guide().HudPage->mForceHintBtn);
        });
    }
};

TEST_F(TutorialGames, TheFirstFreeTurnOffersTheMoonByItselfAndExplainsAWrongWord) {
    EnterAsNewPlayer();
    PlayForcedWord();
    // Forgets the requests made so far, so that the check below covers just the time in which the
    // word is offered.
    wire.ClearRequests();
    AwaitThat(
        "the offered word", [] { return Player::Sees("ماه"); }, 20);
    EXPECT_THAT(wire.Requests("/api/run/optional/hint"), testing::IsEmpty());

    // "وم" is no word.
    for (const int cell : {9, 23})
        TapCell(cell);
    SendAndAwaitVerdict();
    EXPECT_TRUE(Player::SeesKey("MESSAGE_TUTORIAL_FIRST_HINT"));
    // The forced word moved the index from 0 to 1, and a refused word must leave it there.
    EXPECT_EQ(Tutorial().CurrentIndex(), 1);
    // Cell 15 belongs to the forced word and stays the player's, while cell 9, tapped for the
    // refused word, is not gained.
    EXPECT_TRUE(Board().ObtainedKeys.contains(15));
    EXPECT_FALSE(Board().ObtainedKeys.contains(9));
}

TEST_F(TutorialGames, TheNoticeAboveTheBoardGivesWayToAShortMessage) {
    EnterAsNewPlayer();
    PlayForcedWord();
    const Node* golden = Guide().HudPage->goldenTilePopUp;
    const auto tapBestWord = [] {
        // Read afresh on each call, because the next word to play depends on the cells already
        // won.
        const std::vector<int> owned(Board().ObtainedKeys.begin(), Board().ObtainedKeys.end());
        for (const int cell : DevServer::Stage::TutorialWord(0, owned))
            TapCell(cell);
    };
    // Plays on until the notice turns up; the assertion ends the loop if the game is over first.
    while (!golden->ActiveSelf()) {
        ASSERT_FALSE(Tutorial().endGame);
        tapBestWord();
        SendAndAwaitVerdict();
    }
    Advance(3);
    ASSERT_TRUE(Player::CanSee(golden));

    tapBestWord();
    // Sent without waiting for the verdict to pass, since the message has to be caught while it
    // still shows.
    Player::Tap(Guide().HudPage->answerClass->mSendBtn);
    AwaitThat("the verdict", [] { return Player::CanSee(Guide().GameMessagePopUp->mMessageTxt); });
    Advance(0.5);
    // The notice stays active but cannot be seen: it is covered or hidden for the moment, not
    // dismissed, which is why it can come back once the message has gone.
    EXPECT_TRUE(golden->ActiveSelf());
    EXPECT_FALSE(Player::CanSee(golden));
    AwaitThat("the message gone", [] { return !Guide().GameMessagePopUp->IsShowing(); });
    Advance(0.5);
    EXPECT_TRUE(Player::CanSee(golden));
}

// The board is drawn again in the middle of a word, as a server game's message may do, before a letter is taken out.
TEST_F(TutorialGames, AWordsTextLitTilesAndCellsAgreeWhicheverRepeatedLetterIsTakenOut) {
    EnterAsNewPlayer();
    PlayForcedWord();
    // Usable once the first word is in.
    const std::vector<int> cells{22, 9, 14, 26, 1};
    // With cells 22, 9, 14, 26 and 1, the first word without letter 2 keeps 22, 9, 26, 1 and reads
    // "باام". The last two cases leave the same text, "اله", but from cells 22, 9, 26 and 22, 14,
    // 26, so the text alone could not tell whether the right one of two equal letters went.
    const struct {
        QString word;
        int takenOut;
        QString left;
    } cases[] = {
        {"بادام", 2, "باام"}, {"بادام", 1, "بدام"}, {"بادام", 0, "ادام"},
        {"بادام", 4, "بادا"}, {"الله", 2, "اله"},   {"الله", 1, "اله"},
    };
    for (const auto& [word, takenOut, left] : cases) {
        SCOPED_TRACE(word + " without letter " + QString::number(takenOut));
        // Writes the word's letters onto the board, so that tapping the cells in order spells it.
        for (qsizetype letter = 0; letter < word.size(); ++letter)
            Board().TileOf(cells.at(letter))->SetInfo(word.at(letter));
        std::vector<int> tapped(cells.begin(), cells.begin() + word.size());
        for (const int cell : tapped)
            TapCell(cell);
        std::vector<QString> drawn;
        // Reads the board back in the server's cell order, the order in which
        // SocketRefreshBoardData gets it. The values are unchanged, so the redraw should leave the
        // selection as it was.
        for (const int cell : Tessaron::InGame::BoardGeometry::ServerIndexes)
            drawn.push_back(Board().GetTileValue(cell));
        Board().SocketRefreshBoardData(drawn);
        Advance(0.5);

        // A tap on a selected cell takes it out of the word.
        TapCell(tapped.at(takenOut));
        // The expected selection loses the same entry, and the cells after it move up one place.
        tapped.erase(tapped.begin() + takenOut);
        Advance(0.5);
        const auto& hud = *Guide().HudPage.get();
        EXPECT_EQ(hud.Answer(), left);
        EXPECT_EQ(hud.answerClass->mAnswerTxt->GetText(), left);
        EXPECT_EQ(hud.SelectedList(), tapped);
        QString lit;
        // An unlit tile adds "_", so a cell that is selected but not lit makes the comparison
        // fail.
        for (const int cell : tapped)
            lit += Board().TileOf(cell)->IsSelected() ? Board().GetTileValue(cell) : "_";
        EXPECT_EQ(lit, left);
        EXPECT_FALSE(Board().TileOf(cells.at(takenOut))->IsSelected());

        // Empties the answer through its own button, so that the next case starts with no letters
        // selected.
        while (!hud.SelectedList().empty())
            Player::Tap(hud.answerClass->mClearBtn);
    }

    // A redraw that gives a selected cell to the rival takes its letter out.
    for (qsizetype letter = 0; letter < 5; ++letter) {
        Board().TileOf(cells.at(letter))->SetInfo(QString("بادام").at(letter));
        TapCell(cells.at(letter));
    }
    std::vector<QString> drawn;
    // The value "2" marks a cell as the rival's. It replaces the letter at cell 14, the third of
    // the word, so "باام" remains on cells 22, 9, 26 and 1.
    for (const int cell : Tessaron::InGame::BoardGeometry::ServerIndexes)
        drawn.push_back(cell == cells.at(2) ? QString("2") : Board().GetTileValue(cell));
    Board().SocketRefreshBoardData(drawn);
    Advance(0.5);
    EXPECT_EQ(Guide().HudPage->Answer(), QString("باام"));
    EXPECT_EQ(Guide().HudPage->SelectedList(), (std::vector{cells.at(0), cells.at(1), cells.at(3), cells.at(4)}));
}

TEST_F(TutorialGames, CastlesTappedPastAtOnceLeaveTheForcedWordToPlay) {
    EnterAsNewPlayer();
    PlayForcedWord(true);
    EXPECT_FALSE(Player::SeesKey("TUTORIAL_OWN_CASTLE"));
}

class TutorialForcedVerdicts : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(TutorialForcedVerdicts, AForcedWordWhoseVerdictCannotBeHadIsLedThroughAgain) {
    // The rule spoils a single request. It is laid down before the player enters, so it meets the
    // first forced word, and the second gets the server's real verdict.
    Wire::Rule& verdict = wire.Once("/api/run/validate-word");
    switch (GetParam()) {
    case 0:
        verdict.Reply(200, R"({"errorCode":9007199254740991})");
        break;
    case 1:
        verdict.Reply(200, "9007199254740991");
        break;
    default:
        verdict.Garble();
        break;
    }
    EnterAsNewPlayer();
    PassTheBrief();
    SendForcedWord();
    // Without a usable verdict the index stays at 0 and the same word is asked for again; the
    // second sending takes it to 1.
    EXPECT_EQ(Tutorial().CurrentIndex(), 0);
    SendForcedWord();
    EXPECT_EQ(Tutorial().CurrentIndex(), 1);
}

// A refusal, a reply that is no object, and one cut in half.
INSTANTIATE_TEST_SUITE_P(Replies, TutorialForcedVerdicts, testing::Range(0, 3));

TEST_F(TutorialGames, AForcedWordSentWhileTheIdleCheckIsOutIsNotLost) {
    EnterAsNewPlayer();
    PassTheBrief();
    // Holds back the first answer for three seconds, which leaves time to press send while that
    // check is still unanswered.
    wire.Once("/api/run/validate-word").DelayAnswer(3);
    TapForcedWord();
    // Nothing has been sent by hand yet, so a request seen here comes from the tutorial's own
    // check of the tapped letters.
    AwaitThat(
        "the idle check of the word", [this] { return wire.Count("/api/run/validate-word") > 0; }, 30);
    SendAndAwaitVerdict();
    EXPECT_EQ(Tutorial().CurrentIndex(), 1);
}

TEST_F(TutorialGames, TheGuidePraisesTheWordThatTheBoardSpelt) {
    // A server whose first board spells another word under the guided letters.
    std::vector<QStringList> boards = DevServer::TutorialBoards();
    const QString spelt = "بار";
    constexpr std::array GuidedCells{15, 18, 6};
    for (std::size_t letter = 0; letter < GuidedCells.size(); ++letter) {
        // Turns a cell number into its position in a board row, because the rows follow CellOrder
        // and not the cell numbers. The three letters of the new word go to the places of cells
        // 15, 18 and 6.
        const auto place =
            std::ranges::find(DevServer::CellOrder, GuidedCells.at(letter)) - DevServer::CellOrder.begin();
        boards.at(0)[place] = spelt.at(static_cast<qsizetype>(letter));
    }
    // Rebuilds the boards as an array of arrays of text, which the configuration holds as one
    // dumped string.
    Json rows = Json::Array();
    for (const QStringList& board : boards) {
        Json row = Json::Array();
        for (const QString& text : board)
            row.Append(text);
        rows.Append(row);
    }
    // Set before the player enters, so that the first game is already dealt from these boards.
    server.SetConfiguration(Tessaron::Server::SplashKeys::Configs::PROPERTY_TUTORIAL_BOARDS, rows.Dump());

    EnterAsNewPlayer();
    PlayForcedWord();
    AwaitThat("the praise", [] { return Guide().CommonPopUpHandler->IsShowing(); });
    EXPECT_TRUE(Player::Sees("«بار»"));
    // The praise has to name the word on the board; a fixed word in the text would show up here.
    EXPECT_FALSE(Player::Sees("سیب"));
}

TEST_F(TutorialGames, AClipLeftAloneLetsTheGameGoOnAfterHalfAMinute) {
    OpenSecondServerGame();
    EXPECT_TRUE(Tutorial().GamePaused);
    // The pause is kept in two places, the tutorial's flag and the server's pausedAt, and the game
    // runs again when both are cleared.
    EXPECT_TRUE(ServerMatch().pausedAt.has_value());
    Advance(31);
    EXPECT_FALSE(Guide().PopUpGifHandler->IsShowing());
    EXPECT_FALSE(Tutorial().GamePaused);
    EXPECT_FALSE(ServerMatch().pausedAt.has_value());
}

TEST_F(TutorialGames, TheHintIsForcedOnceAfterTheSecondWordOfTheLastGame) {
    ASSERT_NO_FATAL_FAILURE(PlayToForcedHint());
    EXPECT_TRUE(ServerMatch().pausedAt.has_value());
    Player::Tap(Guide().HudPage->mForceHintBtn);
    // The letters are placed some time after the tap, so the test waits for the first of them
    // before it looks at the pause.
    AwaitThat("the hint's letters", [] { return !Guide().HudPage->SelectedList().empty(); });
    AwaitThat("the game to go on", [this] { return !ServerMatch().pausedAt && !Tutorial().GamePaused; });
    PlayServerGame(true);
    // Counted after the game has been played out, so a second forced hint on a later turn would
    // show up as 2.
    EXPECT_EQ(wire.SentMessages("GET_HINT").size(), 1U);
}

/// How the player's attention leaves the forced hint for a moment, or how the hint is lost with the line.
enum class Interruption { LeavesTheApp, LosesTheLine, LosesTheHint };
// In the order of the enum, whose value is the index: LosesTheLine is 1 and picks the second name.
constexpr std::array InterruptionNames{"LeavesTheApp", "LosesTheLine", "LosesTheHint"};

class TutorialForcedHintPause : public TutorialGames, public testing::WithParamInterface<Interruption> {};

TEST_P(TutorialForcedHintPause, TheGamePausedForTheForcedHintGoesOnAfterTheHint) {
    ASSERT_NO_FATAL_FAILURE(PlayToForcedHint());
    if (GetParam() == Interruption::LeavesTheApp) {
        // Losing the focus and regaining it must not end the pause, as the hint has not been taken
        // yet.
        platform.device.OnFocusChanged.Raise(false);
        Advance(2);
        platform.device.OnFocusChanged.Raise(true);
        Advance(1);
        // The turn's clock waits with the server's.
        EXPECT_TRUE(Tutorial().GamePaused);
    } else {
        if (GetParam() == Interruption::LosesTheHint) {
            // The hint is on its way when the line goes, and the socket's own attempt, still under way when the
            // line comes back, opens it again.
            wire.SlowSocket(4, 0.5);
            Player::Tap(Guide().HudPage->mForceHintBtn);
        }
        wire.CutSocket();
        Advance(0.5);
        wire.RestoreSocket();
    }
    // The button presses itself when left alone.
    AwaitThat(
        "the game to go on",
        [this] {
            // The condition acts as well as asks: it runs before each frame and taps the button
            // when it can be tapped, so a hint offered again after the line returns is taken too.
            if (Player::CanTap(Guide().HudPage->mForceHintBtn))
                Player::Tap(Guide().HudPage->mForceHintBtn);
            return !ServerMatch().pausedAt && !Tutorial().GamePaused;
        },
        30);
    // Plays to the end, which shows that turns still pass between the two sides after the
    // interruption.
    PlayServerGame(true);
}

INSTANTIATE_TEST_SUITE_P(Interruptions, TutorialForcedHintPause,
                         testing::Values(Interruption::LeavesTheApp, Interruption::LosesTheLine,
                                         Interruption::LosesTheHint),
                         [](const testing::TestParamInfo<Interruption>& info) {
                             return std::string(InterruptionNames.at(static_cast<std::size_t>(info.param)));
                         });

/// How a match message names its sender, and whether it counts as the player's.
struct AnswerForm {
    const char* form;
    std::function<void(Json& message, int rival)> edit;
    bool counts;
};

// GoogleTest finds this overload by the argument's namespace and prints the form's name in a
// failure, where it would otherwise dump the bytes of the struct.
void PrintTo(const AnswerForm& answer, std::ostream* out) {
    *out << answer.form;
}

class TutorialAnswerForms : public TutorialTest, public testing::WithParamInterface<AnswerForm> {
protected:
    /// An answer to the player at the current move, in the form under test.
    Json Answer(const QString& type, int errorCode, const Json& run) {
        Json move = Json::Object();
        move.Set("moveIndex", Tutorial()._moveIndex);
        Json message = Json::Object();
        message.Set("type", type);
        message.Set("errorCode", errorCode);
        message.Set("senderUserId", MyId());
        message.Set("moveDto", move);
        message.Set("gameRunDto", run);
        // Applied last, to a complete message, so that a form can remove or overwrite whichever
        // field it is about.
        GetParam().edit(message, ServerMatch().Opponent().userId);
        return message;
    }

    // Takes the run from the newest message received, so a test first waits for a server turn to
    // have one there.
    Json LastRun() const { return wire.ReceivedMessages().back().At("gameRunDto").Unwrapped(); }
};

class TutorialHintAnswers : public TutorialAnswerForms {};

TEST_P(TutorialHintAnswers, AHintAnswerIsReadAsTheMatchReadsIt) {
    PlayToFirstServerGame();
    ASSERT_TRUE(AwaitServerTurn());
    const std::vector<int> hint = Backstage().BestWord(MyId());
    Json run = LastRun();
    Json cells = Json::Array();
    for (const int cell : hint)
        cells.Append(cell);
    run.Set("hint", cells);
    const Json message = Answer("GET_HINT", 0, run);

    // Set by hand because no request went out: the answer is handed to the tutorial directly.
    Tutorial().useHint = true;
    Tutorial().OnReceivedMessageFromWebSocket(message);
    // Allows 0.3 seconds for a letter and two more to settle; a hint of four letters gets 3.2
    // seconds.
    Advance(0.3 * static_cast<double>(hint.size()) + 2);
    // An answer that counts selects the whole hint, and the rival's selects nothing.
    EXPECT_EQ(Guide().HudPage->SelectedList().size(), GetParam().counts ? hint.size() : 0U) << GetParam().form;
}

// The cases are named by index, since the forms contain spaces and commas, which GoogleTest does
// not accept in a test name.
INSTANTIATE_TEST_SUITE_P(
    Forms, TutorialHintAnswers,
    testing::Values(AnswerForm{"the player's", [](Json&, int) {}, true},
                    AnswerForm{"no sender, no verdict",
                               [](Json& message, int) {
                                   message.Remove("senderUserId");
                                   message.Remove("errorCode");
                               },
                               true},
                    AnswerForm{"nulls",
                               [](Json& message, int) {
                                   // A null differs from the form above: the key is present but
                                   // holds no value, and it must be read like a missing one.
                                   message.Set("senderUserId", Json());
                                   message.Set("errorCode", Json());
                                   Json move = message.At("moveDto");
                                   move.Set("moveIndex", Json());
                                   message.Set("moveDto", move);
                               },
                               true},
                    AnswerForm{"sender 0, move as text",
                               [](Json& message, int) {
                                   message.Set("senderUserId", 0);
                                   // The move comes as a string of JSON instead of an object, and
                                   // must be read all the same.
                                   message.Set("moveDto", message.At("moveDto").Dump());
                               },
                               true},
                    AnswerForm{"the rival's", [](Json& message, int rival) { message.Set("senderUserId", rival); },
                               false}),
    [](const testing::TestParamInfo<AnswerForm>& info) { return std::to_string(info.index); });

class TutorialTimeOutAnswers : public TutorialAnswerForms {};

TEST_P(TutorialTimeOutAnswers, ATimeOutRefusedOnThePlayersTurnIsTriedAgain) {
    PlayToFirstServerGame();
    ASSERT_TRUE(AwaitServerTurn());
    const Json message = Answer("TIME_OUT", 103, LastRun());

    // Taken beforehand, so that the difference counts just what the answer sets off: 1 for a
    // retry, 0 when the refusal is the rival's.
    const size_t before = wire.SentMessages("TIME_OUT").size();
    Tutorial().OnReceivedMessageFromWebSocket(message);
    Advance(2);
    EXPECT_EQ(wire.SentMessages("TIME_OUT").size() - before, GetParam().counts ? 1U : 0U) << GetParam().form;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TutorialTimeOutAnswers,
    testing::Values(AnswerForm{"the player's", [](Json&, int) {}, true},
                    AnswerForm{"no sender", [](Json& message, int) { message.Remove("senderUserId"); }, true},
                    AnswerForm{"sender 0", [](Json& message, int) { message.Set("senderUserId", 0); }, true},
                    AnswerForm{"the rival's", [](Json& message, int rival) { message.Set("senderUserId", rival); },
                               false}),
    [](const testing::TestParamInfo<AnswerForm>& info) { return std::to_string(info.index); });

TEST_F(TutorialGames, AReplayedGameAsksForItsOwnHint) {
    ASSERT_NO_FATAL_FAILURE(PlayToForcedHint());
    // Remembered so that the replay can ask at the same move, where a hint kept from the lost game
    // could wrongly be taken for the current one.
    const int hintMove = Tutorial()._moveIndex;
    Player::Tap(Guide().HudPage->mForceHintBtn);
    AwaitThat("the game to go on", [this] { return !ServerMatch().pausedAt && !Tutorial().GamePaused; });
    PlayServerGame(false);
    LeaveResultPage();

    AwaitServerGame();
    EXPECT_EQ(Step(), Steps::step04);
    Backstage().SetOpponentSkill(Skill::Passive);
    // Waits for the turn before it compares, so the index is that of a move the player is about to
    // make. The assertion after the loop catches a turn that failed to come or a move that was
    // passed.
    while (AwaitServerTurn() && Tutorial()._moveIndex < hintMove)
        PlayServerWord(false);
    ASSERT_EQ(Tutorial()._moveIndex, hintMove);
    wire.ClearRequests();
    Player::Tap(Guide().HudPage->mServerHintBtn);
    AwaitThat("the hint's letters", [] { return !Guide().HudPage->SelectedList().empty(); });
    // The sum of both games: one message for the forced hint and one for the replay. A hint shown
    // from memory would leave it at 1.
    EXPECT_EQ(wire.SentMessages("GET_HINT").size(), 2U);
}

TEST_F(TutorialGames, TheClaimClipPausesTheFirstServerGameOnceAndOnlyOnThePlayersTurn) {
    PlayToFirstServerGame();
    ASSERT_TRUE(AwaitServerTurn());
    // As when a cell that the rival held turns free.
    Tutorial().CanShowClaimPopUp = true;
    PlayServerWord(false);
    AwaitThat(
        "the claim clip", [] { return Guide().PopUpGifHandler->IsShowing(); }, TurnPatience);
    // 0 is the player and 1 the rival, so the clip has waited for the rival's move to end.
    EXPECT_EQ(Tutorial().WhosTurn, 0);
    EXPECT_TRUE(ServerMatch().pausedAt.has_value());
    EXPECT_TRUE(Tutorial().showingClaim);

    TapBubble();
    AwaitThat("the game to go on", [this] { return !ServerMatch().pausedAt && !Tutorial().GamePaused; });
    EXPECT_FALSE(Tutorial().showingClaim);
    // Played to the end to give a second clip the chance to appear; it would add a third pause
    // request below.
    PlayServerGame(true);
    // The intro and the clip.
    EXPECT_EQ(wire.Requests("/pause/game").size(), 2U);
}

TEST_F(TutorialGames, APlayerWhoOpensItFromTheRulesStartsAfreshWithoutExperience) {
    SignIn();
    Me().xp = 500;
    LaunchToMenu();
    // 1 is the value that a finished tutorial leaves. Opening the tutorial from the rules has to
    // set it back to 0.
    platform.preferences.SetInt("TUTORIAL", 1);
    Player::Tap(Menu().mHome->home->header->mInfoBtn);
    Player::TapKey("TITLE_INFO_TUTORIAL");
    AwaitThat(
        "the brief", [] { return InTutorial() && TappableBubble() != nullptr; }, 60);
    EXPECT_EQ(Step(), Steps::step01);
    EXPECT_EQ(platform.preferences.GetInt("TUTORIAL"), 0);
    EXPECT_EQ(Me().xp, 0);
}

} // namespace
