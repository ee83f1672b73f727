/*
 * Plays matches through the screen while reading and steering the same match on the server. The
 * start methods lead from the home tab to the first turn, and PlayToEnd then alternates between
 * asking the server whose turn it is and tapping words in, until the server calls the match
 * finished. Waits go through AwaitThat, which throws with the texts on screen when its patience
 * runs out. The menu must be showing before a search starts.
 */
#include "support/game/MatchGameTest.h"

#include "devserver/Server.h"
#include "foundation/ui/UIManager.h"
#include "home/menu/MainMenuPage.h"
#include "home/tab/HomePage.h"
#include "match/GameManager.h"
#include "match/board/BoardController.h"
#include "match/hud/HudPage.h"
#include "match/hud/VideoPopUp.h"
#include "match/result/ResultPopUp.h"
#include "match/states/AbstractRunningGameState.h"
#include "platform/core/Checked.h"
#include "support/game/Player.h"

using DevServer::ScriptedPlayer;
using DevServer::Side;
using DevServer::Skill;

namespace {

/// Long enough for a rival to let a whole turn run out.
constexpr double TurnPatience = 120;
/// The in-match screen pops in.
constexpr double PopInSeconds = 1;

bool IsRunning() {
    return Tessaron::GameManager::Instance()->IsIn<Tessaron::Manager::AbstractRunningGameState>();
}

} // namespace

Tessaron::GameManager& MatchGameTest::Game() {
    return Required(Tessaron::GameManager::Instance(), "main scene");
}

Tessaron::UI::HudPage& MatchGameTest::Hud() {
    return *Hub().HudPage.get();
}

Tessaron::UI::ResultPopUp& MatchGameTest::Result() {
    return *Hub().ResultPopUp.get();
}

DevServer::Stage& MatchGameTest::Backstage() {
    return server.Backstage();
}

DevServer::MatchView MatchGameTest::ServerMatch() {
    return Backstage().MatchOf(MyId());
}

void MatchGameTest::AwaitThat(const QString& what, const std::function<bool()>& condition, double patience) {
    if (!AdvanceUntil(condition, patience)) {
        const QString complaint = "Waited in vain for " + what + ". On screen: " + Player::SeenTexts().join(" | ");
        throw std::runtime_error(complaint.toStdString());
    }
}

// Replaces the whole board: players 7 and 9 with names and scores become just {"players":
// [{"userId": 7}, {"userId": 9}]}. The new list is complete before the board it is read from is
// overwritten.
void MatchGameTest::KeepOnlyPlayerIds(Json& board) {
    Json::List players;
    for (const Json& player : board["players"].Items())
        players.push_back(Json::Object({{"userId", player["userId"]}}));
    board = Json::Object({{"players", Json::Array(std::move(players))}});
}

// An absent id and a null one differ. For players 7 and 9 with me as 7, an id of 0 turns 9 into 0,
// a Json null leaves the key with a null value, and nullopt removes the key.
void MatchGameTest::NameNoRival(Json& board, int me, const std::optional<Json>& id) {
    Json::List players = board["players"].Items();
    for (Json& player : players) {
        if (player["userId"].ToInt() == me)
            continue;
        if (id)
            player.Set("userId", *id);
        else
            player.Remove("userId");
    }
    board.Set("players", Json::Array(std::move(players)));
}

void MatchGameTest::ExpectLookedUpOnly(int rivalId) {
    QStringList ids;
    for (const auto& request : wire.Requests("/api/user/info"))
        ids << Json::Parse(QString::fromUtf8(request.body.value_or(QByteArray()))).At("id").ToText();
    EXPECT_FALSE(ids.contains("0")) << ids.join(' ').toStdString();
    EXPECT_TRUE(ids.contains(TextOf(rivalId))) << ids.join(' ').toStdString();
}

void MatchGameTest::StartSearch() {
    Player::Tap(Menu().mHome->home->mstartBtn);
    AwaitThat("the matchmaking page", [] {
        // The clip about the shield comes once before a match.
        if (Hub().videoPopUp.IsShowing() && Player::CanTap(Hub().videoPopUp->btn))
            Player::Tap(Hub().videoPopUp->btn);
        return Hub().matchMakingPopUp.IsShowing();
    });
}

void MatchGameTest::StartMatch() {
    StartSearch();
    AwaitMatch();
}

ScriptedPlayer MatchGameTest::StartMatchAs(Side side) {
    ScriptedPlayer rival = Backstage().AddPlayer();
    // The order of joining settles the side: a rival who already waits leaves blue to the player,
    // and one who joins after the player's search has begun leaves red.
    if (side == Side::Blue)
        rival.Queue();
    StartSearch();
    if (side == Side::Red)
        rival.Queue();
    AwaitMatch();
    return rival;
}

void MatchGameTest::AwaitMatch() {
    AwaitThat("the first turn", IsRunning);
    Advance(PopInSeconds);
}

// The wait also ends when the match stops running, or a match decided during the rival's turn
// would use up the whole patience and throw.
bool MatchGameTest::AwaitMyTurn() {
    const auto canPlay = [] { return !Game().BlockTile() && !Game().TimerBlocked() && !Hub().BlockingTiles(); };
    AwaitThat(
        "the player's turn", [&] { return !IsRunning() || canPlay(); }, TurnPatience);
    // The board is redrawn a frame after the message.
    Step();
    // Asked again after the extra frame, so a match that ended in that frame gives false too.
    return IsRunning();
}

void MatchGameTest::TapCells(const Cells& cells) {
    // Each tap runs a frame, so the cells are selected one by one in the order of the word.
    for (const int cell : cells)
        Player::TapAt(Required(Game().BoardController()->TileOf(cell), "tile").WorldPosition());
}

void MatchGameTest::PlayWord(const Cells& cells) {
    TapCells(cells);
    Player::Tap(Hud().answerClass->mSendBtn);
    // The selection empties once the word has been judged, whether it was accepted or not.
    AwaitThat("the verdict on a word", [] { return Hud().SelectedList().empty(); });
}

void MatchGameTest::WinMatch(ScriptedPlayer* rival) {
    PlayToEnd(true, rival);
}

void MatchGameTest::LoseMatch(ScriptedPlayer* rival) {
    PlayToEnd(false, rival);
}

// To win, the opponent is passive or the rival plays weak words while the player sends the best
// word; to lose, the roles are swapped. A null rival means that the server moves the opponent, and
// AwaitMyTurn sits through those turns.
void MatchGameTest::PlayToEnd(bool toWin, ScriptedPlayer* rival) {
    Backstage().SetOpponentSkill(toWin ? Skill::Passive : Skill::Strong);
    // The server is asked afresh on each round, because either side's word or a turn that ran out
    // may have ended the match. When AwaitMyTurn gives false, the loop simply comes back here.
    while (!ServerMatch().IsFinished()) {
        if (rival && !ServerMatch().ownTurn)
            toWin ? rival->PlayWeakWord() : rival->PlayBestWord();
        else if (AwaitMyTurn())
            PlayWord(toWin ? Backstage().BestWord(MyId()) : Backstage().WeakWord(MyId()));
    }
    EXPECT_EQ(ServerMatch().Own().won, toWin);
    AwaitResult();
}

void MatchGameTest::GiveUpMatch() {
    Player::Tap(Hud().giveUpBtn);
    Player::TapKey("TITLE_GAME_GIVE_UP");
    AwaitResult();
}

void MatchGameTest::AwaitResult() {
    // The result page can show while the match screen is still up, so both are checked.
    AwaitThat("the result page", [] { return Result().IsShowing() && !Hud().IsShowing(); });
}

void MatchGameTest::LeaveResult() {
    // The button must have grown to its full scale of 1 first. Tap alone would take it as soon as
    // it can be reached.
    AwaitThat("the result page's button", [] { return Result().backBtn->LocalScale().x() == 1; });
    Player::Tap(Result().backBtn);
    AwaitThat("the menu", [] { return !Result().IsShowing(); });
}
