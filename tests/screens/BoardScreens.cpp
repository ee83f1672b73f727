/*
 * Pictures the match board in its main states: turns, the end of a game, chat and praise, the word
 * history and the tutorial film. The fixture opens a drawn midgame with Persian letters, and the
 * tests then call the board and its displays directly instead of playing a match. Pictures catch
 * animations midway, so the seconds before each one and the order of the calls decide what it
 * shows.
 */
#include "home/cosmetics/EmojiesRefrence.h"
#include "match/hud/TurnIndicatorController.h"
#include "match/hud/VideoPopUp.h"
#include "match/words/CoolWordPopUp.h"
#include "match/words/HistoryPopUp.h"
#include "screens/LongData.h"
#include "support/game/BoardTest.h"

namespace {

class BoardScreens : public LongData::Tour<BoardTest> {
protected:
    void SetUp() override {
        SignIn();
        const QString latin = "ABCDEFGHIJKLMNPQR";
        const QString persian = "جشدفگزمبنراتسهکیو";
        QString drawing = Midgame;
        // Letters are paired by position, so A becomes ج and C becomes د. Both strings hold 17
        // letters and must stay equal in length, as one index serves both. O is left out. A
        // replaced letter is no longer Latin, so no later round changes it again.
        for (int index = 0; index < latin.size(); ++index)
            drawing.replace(latin[index], persian[index]);
        Open(Blue, drawing);
    }

    // The seconds count from the previous picture, not from the start of the test.
    void PictureAfter(double seconds, const QString& name) {
        Advance(seconds);
        Picture("board-" + name);
    }
};

} // namespace

TEST_F(BoardScreens, Turns) {
    Hud().PrepareGame(true);
    PictureAfter(0.1, "preparing");
    Hud().PrepareGame(false);
    Hub().TurnIndicatorController->Show();
    PictureAfter(1.1, "first-turn");

    Hud().board->shieldBtn->SetActive(true);
    Hud().TimeOutPlayer(1);
    Hud().SetPassedTime(21);
    TapLetters("کتبگشد");
    TapLetters("م");
    PictureAfter(1.2, "attack");

    // The turn passes to the rival before the rival's tiles are selected. The lost connection and
    // the loading sign are then added, so one picture covers all three.
    GiveTurn(false);
    Board().RivalSelectTiles(CellsOf("فمار"));
    Hud().RivalConnectionLost(true, 9);
    Hud().ShowLoading(true);
    PictureAfter(2, "rival");

    GiveTurn(true);
    Board().ShowCastleWarning();
    Hud().board->DefenseEffect({});
    PictureAfter(0.35, "shield");
}

TEST_F(BoardScreens, Ending) {
    // The groups hold 4, 5, 6, 7, 6, 5 and 4 signs, 37 cells in all.
    Draw("o.#o .xoo. ..xo.. ...o... ..oo.. .oo.. o#o.");
    // The fall of the base is handed to the wave as a callback rather than started here, so the
    // two pictures follow one sequence, at 1.6 and 2.6 seconds.
    Board().WaveEffect(true, [] {
        Board().TurnOffOnBase(ItemState::Base1, false);
        Hud().EndGameBaseAnim(true);
    });
    PictureAfter(1.6, "wave");
    PictureAfter(1, "won");
}

TEST_F(BoardScreens, ChatAndPraise) {
    auto* catalogue = EmojiesRefrence::Instance();
    // Both decks are set on the shared catalogue before the chat is initialized.
    catalogue->emojiInDeck = {"EMOJI_1", "EMOJI_2", "EMOJI_3", "EMOJI_4"};
    catalogue->chatInDeck = {"CHAT_1", "CHAT_2", "CHAT_3", "CHAT_4"};
    auto* chat = Hud().mPlayer1->mChat;
    chat->Initialize();
    Player::Tap(chat->ChatBtn);
    PictureAfter(0.5, "chat");

    Player::Tap(chat->emojisItem[1]->mSendBtn);
    Hud().ShowRivalEmoji(catalogue->GetChatItemByName("CHAT_2"));
    Hub().CorrectAnswer("کتابدار");
    Hub().CoolWordPopUp->SetCoolWordType(Tessaron::GameEventListner::MoveConfirm::Kudos::Excellent);
    PictureAfter(1.2, "praise");
}

TEST_F(BoardScreens, History) {
    // The place for the first user id is filled with the player's own, which tells the two sides
    // apart. The third word is marked incorrect, so the list shows both kinds.
    const QString reply = R"({"players": [{"userId": %1}, {"avatarName": "AVATAR_3"}], "history": [
        {"_word": "کتاب", "_incorrect": false, "id": 0, "_turn": 1},
        {"_word": "دانشگاه", "_incorrect": false, "id": 1, "_turn": 2},
        {"_word": "شرتن", "_incorrect": true, "id": 2, "_turn": 1},
        {"_word": "باران", "_incorrect": false, "id": 3, "_turn": 1}]})";
    // Must be in place before the tap that asks for the history.
    wire.Once("/fetch_board").Reply(200, reply.arg(MyId()));
    Player::Tap(Hud().timerClass->mHistoryBtn);
    PictureAfter(1, "history");
}

TEST_F(BoardScreens, Film) {
    Hub().videoPopUp->ShowPowerUpTutorial({});
    // The film runs on between pictures, which fall at 1, 2.6, 8 and 11.2 seconds.
    PictureAfter(1, "film-siege");
    PictureAfter(1.6, "film-shield");
    PictureAfter(5.4, "film-hint");
    PictureAfter(3.2, "film-time");
}
