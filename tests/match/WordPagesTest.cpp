/*
 * Exercises the pages that deal with words during a match, and the film that explains power-ups.
 * Praise is judged directly on a CoolWords object and recognised by the sound it plays, while the
 * history is opened through its button with a scripted board reply. The history tests cover good,
 * unreadable and failed replies, and the page must close again after each.
 */
#include "foundation/ui/BackManager.h"
#include "match/hud/VideoPopUp.h"
#include "match/words/CoolWordPopUp.h"
#include "match/words/CoolWords.h"
#include "match/words/HistoryPopUp.h"
#include "support/game/BoardTest.h"

using namespace Tessaron::GameEventListner::MoveConfirm;
using Tessaron::UI::HistoryItemController;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class WordPages : public BoardTest {
protected:
    /// The praise that the word earns, by the name of its sound; empty for none.
    QString PraiseFor(CoolWords& judge, const QString& word, bool hinted = false) {
        // Without this, a word that earns nothing would return the praise of the word before it.
        platform.audio.played.clear();
        judge.OnMoveConfirm(word, 1, hinted);
        // Takes what follows "Praise" in the clip's name and drops a four-character extension, so
        // a clip ending in PraiseGood plus its extension gives "Good".
        return platform.audio.played.empty() ? "" : platform.audio.played.back().clip.section("Praise", 1).chopped(4);
    }

    // The rival has id 0 and an avatar, and the second player is the signed-in one. The entries
    // are filled in last, so a percent sign inside them is not taken for a placeholder.
    void OpenHistory(const QString& entries) {
        const QString reply =
            R"({"players": [{"userId": 0, "avatarName": "AVATAR_3"}, {"userId": %1}], "history": %2})";
        wire.Once("/fetch_board").Reply(200, reply.arg(MyId()).arg(entries));
        Player::Tap(Hud().timerClass->mHistoryBtn);
        Advance(1);
    }
};

// The number in a level must be exceeded: with "3" for Good, three letters earn nothing and four
// earn Good. The jump threshold says how often a level is given before the next one rises.
const char* const PraiseRules =
    R"({"enable": true, "kudosJumpThreshold": {"Good": 2, "Exceptional": 1}, "kudosLevels": [
    {"name": "wordLength", "levels": {"3": "Good", "6": "Exceptional"}},
    {"name": "invasion", "levels": {"1": "Excellent"}}]})";

} // namespace

TEST_F(WordPages, PraiseNeedsMoreThanItsThresholdAndRisesWhenRepeated) {
    Open();
    CoolWords judge(ParseJson<CoolWordConfig>(PraiseRules));
    EXPECT_EQ(PraiseFor(judge, "abc"), "");
    // Seven letters would be enough for Exceptional, but a hinted word earns no praise.
    EXPECT_EQ(PraiseFor(judge, "abcdefg", true), "");
    // With a threshold of 2 the third Good becomes VeryGood, and the count then starts again.
    for (const char* expected : {"Good", "Good", "VeryGood", "Good"})
        EXPECT_EQ(PraiseFor(judge, "abcd"), expected);
    // The third event still carries the level from before the rise, although the sound was
    // VeryGood.
    EXPECT_EQ(platform.analytics.Named("Cool_Words_Shown").at(2).At("Item_ID"), "Good");
    EXPECT_EQ(PraiseFor(judge, "abcdefg"), "Exceptional");
    // The threshold here is 1, yet a repeat stays Exceptional.
    EXPECT_EQ(PraiseFor(judge, "abcdefg"), "Exceptional");

    // The same word now also meets the invasion rule, whose Excellent wins over the Good for its
    // length.
    Game().lastGameRunDto.clientState = {"1", "1"};
    EXPECT_EQ(PraiseFor(judge, "abcd"), "Excellent");

    Advance(1.2);
    EXPECT_TRUE(Player::SeesKey("TITLE_PRAISE_EXCELLENT"));
    // The praise is still on screen here, and it must not keep taps from the board.
    TapLetters("P");
    EXPECT_EQ(LettersIn(ItemState::Select), "P");
    EXPECT_TRUE(AdvanceUntil([] { return !Hub().CoolWordPopUp.IsShowing(); }, 2));
}

TEST_F(WordPages, TheHistoryTellsThePlayersApartAndDisputesEitherVerdict) {
    Open();
    OpenHistory(R"([{"_word": "باد", "_incorrect": false, "id": 0, "_turn": 1},
                    {"_word": "ککک", "_incorrect": true, "id": 4, "_turn": 2}])");
    const auto rows = Player::Seen<HistoryItemController>();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0]->mAvatarImg->Sprite().contains("AVATAR_3"));
    EXPECT_LT(rows[0]->mAvatarImg->WorldPosition().x(), rows[1]->mAvatarImg->WorldPosition().x());
    // A rejected word is marked with an X, and the entry's id is shown counted from one, so 4
    // becomes "5".
    EXPECT_THAT(Player::SeenTexts(rows[1]), ElementsAre("ککک  X  ", "5"));

    for (const auto* row : rows)
        Player::Tap(row->mReportBtn);
    Advance(1);
    // The report argues against the verdict: an accepted word is proposed for removal, a rejected
    // one for addition.
    EXPECT_EQ(wire.LastBody("/suggestion/remove")["entry"], "باد");
    EXPECT_EQ(wire.LastBody("/suggestion/add")["entry"], "ککک");
    EXPECT_TRUE(Player::SeesKey("MESSAGE_UI_REPORT_WORD"));
    EXPECT_FALSE(Player::CanSee(rows[0]->mReportBtn));

    Player::PressBack();
    Advance(1);
    EXPECT_FALSE(Hub().HistoryPopUp.IsShowing());
    EXPECT_THAT(asked, IsEmpty());
}

TEST_F(WordPages, AnUnreadableHistoryIsEmptyAndClosesWithoutATrace) {
    Open();
    // Opening the page may add a back action. An equal count after closing shows that none is left
    // behind to catch a later press.
    const int backs = BackManager::Instance()->ActionCount();
    // The turn is not a number, so the entry cannot be read and the list is treated as empty.
    OpenHistory(R"([{"_turn": "?"}])");
    EXPECT_TRUE(Player::SeesKey("MESSAGE_GAME_NO_WORDS"));
    Player::Tap(Hub().HistoryPopUp->backBtn);
    EXPECT_EQ(BackManager::Instance()->ActionCount(), backs);
}

TEST_F(WordPages, TheHistoryCanBeClosedWhateverBecomesOfItsRequest) {
    Open();
    const std::pair<const char*, std::function<void()>> outcomes[] = {
        // As after a match that was called off before it had an id.
        {"no id", [] { Hub().HistoryPopUp->Show(0); }},
        {"refused",
         [this] {
             wire.Once("/fetch_board").Reply(200, R"({"errorCode": 103})");
             Player::Tap(Hud().timerClass->mHistoryBtn);
         }},
        {"given up",
         [this] {
             wire.Always("/fetch_board").Reply(503);
             Player::Tap(Hud().timerClass->mHistoryBtn);
             EXPECT_TRUE(AdvanceUntil([] { return Player::SeesKey("TITLE_COMMON_RETRY"); }, 10));
             // The page's own give-up takes the overlay down, before the dialog's retry would.
             EXPECT_FALSE(Hub().mLoadingPopUp->IsShowing());
             Player::TapKey("TITLE_COMMON_RETRY");
             // The rule would go on refusing requests until it is cleared, so it is lifted once
             // the retry has been tapped.
             wire.ClearRules();
         }},
    };
    for (const auto& [outcome, open] : outcomes) {
        open();
        Advance(1);
        Player::Tap(Hub().HistoryPopUp->backBtn);
        Advance(1);
        EXPECT_FALSE(Hub().HistoryPopUp.IsShowing()) << outcome;
    }
}

TEST_F(WordPages, TheFilmMustBeWatchedBeforeItsButtonGoesOn) {
    LaunchToMenu();
    // A counter rather than a flag, so that a callback run twice would be noticed.
    int started = 0;
    auto* page = Hub().videoPopUp.get();
    page->ShowPowerUpTutorial([&] { ++started; });
    Advance(page->videoTime - 0.2);
    EXPECT_FALSE(Player::CanSee(page->btn));
    Player::Tap(page->btn);
    Advance(1);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(page->IsShowing());
}
