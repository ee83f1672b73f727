/*
 * Drives the leaderboard page and the popup at a season's end through taps, and compares what the
 * visible rows say with what the server was told to answer. The fixture gives the player a
 * different number for each board (31, 412 and 153), so a score taken from the wrong field shows
 * up at once. Rows are read as text lines sorted by height, and the player's own row is found by
 * its background. Scripted replies stand in for single requests; the rest come from the
 * development server.
 */
#include "devserver/stage/Stage.h"
#include "foundation/text/Localize.h"
#include "home/card/AchievementsPopUp.h"
#include "social/rankings/EndSeasonPopUp.h"
#include "social/rankings/LeaderboardPage.h"
#include "support/game/GameTest.h"

using namespace Tessaron::UI;

namespace {

using Row = LeaderboardItemController;
using Award = ::UI::PopUps::Achievement::Items::AwardView;

class RankingsTest : public GameTest {
protected:
    void SetUp() override {
        SignIn();
        Me().cups = 31;
        Me().totalCups = 412;
        Me().xp = 153;
    }

    static LeaderboardPage& Page() { return *LeaderboardPage::Instance(); }
    static EndSeasonPopUp& Ending() { return *Hub().EndSeasonPopUp.get(); }
    static ScrollView& Scroller() { return *Page().mLeaderboardItems->scroller; }

    static void OpenRankings() {
        OpenTab(Menu().mLeaderboard);
        Advance(1);
    }

    static void Choose(const Button* button) {
        Player::Tap(button);
        Advance(1);
    }

    /// From the top down.
    static std::vector<Row*> SeenRows(const QQuickItem* within = &Page()) {
        auto rows = Player::Seen<Row>(within);
        // Rows are reused while scrolling, so the order in which they are found says nothing about
        // their place; the height does.
        std::sort(rows.begin(), rows.end(), [](const Row* a, const Row* b) { return a->y() < b->y(); });
        return rows;
    }

    /// "rank|name|score|reward" of each row in view.
    static QStringList Lines(const QQuickItem* within = &Page()) {
        QStringList lines;
        for (const Row* row : SeenRows(within)) {
            // The reward text is read just when its panel is on, since a reused row may still hold
            // an old one. Without a reward the line ends in a bare "|".
            const QString reward = row->mRewardPnl->ActiveSelf() ? row->mRewardTxt->GetText() : QString();
            lines << QStringList{row->mRankTxt->GetText(), row->mNameTxt->GetText(), row->mCupCountTxt->GetText(),
                                 reward}
                         .join('|');
        }
        return lines;
    }

    static Row* MyRow() {
        for (Row* row : SeenRows()) {
            // The sprite is what marks the row as the player's, so this also tests the marking
            // itself. Null means that no such row is in view.
            if (row->mBG->Sprite() == Hub().UiSetting->MyLeaderboardBG)
                return row;
        }
        return nullptr;
    }

    void ReplyOnce(const QString& route, const QString& rows) {
        wire.Once(route).Reply(200, R"({"errorCode": 0, "results": {"rankings": )" + rows + "}}");
    }

    TextMap LastVisit() { return platform.analytics.Named("LeaderBoard_Visit").back(); }

    void AwaitEndOfSeason() {
        server.Backstage().EndSeason();
        ASSERT_TRUE(AdvanceUntil([] { return Ending().IsOpen(); }));
        Advance(1);
    }
};

TEST_F(RankingsTest, EachBoardShowsItsTopAndThePlayersSurroundings) {
    LaunchToMenu();
    OpenRankings();
    // Opening the tab must ask for one board, not for all three.
    EXPECT_EQ(wire.Count("/ranking/"), 1);
    EXPECT_EQ(Player::Seen<Award>(&Page()).size(), 3U);

    struct Case {
        LeaderboardBoard* board;
        QString route, tab, myScore, firstPrize, icon;
    };
    const Case cases[] = {{Page().mSeason, "season", "Weekly", "31", "2,000", "cup"},
                          {Page().mTotal, "total", "All_Time", "412", "", "cup"},
                          {Page().mXp, "xp", "Xp", "153", "", "xp"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.route.toStdString());
        Choose(each.board->btn);
        Choose(each.board->mTotalBtn);
        EXPECT_TRUE(wire.Last("/ranking/").url.endsWith(each.route + '/'));
        // value() gives an empty string when no row is shown, so the check fails instead of the
        // test crashing.
        EXPECT_EQ(Lines().value(0).section('|', 0, 0), "1");
        EXPECT_EQ(Lines().value(0).section('|', 3), each.firstPrize);
        EXPECT_EQ(LastVisit().At("Placing"), "Top");

        Choose(each.board->mNearMeBtn);
        EXPECT_TRUE(wire.Last("/ranking/").url.endsWith(each.route + "/near-me/"));
        const Row* mine = MyRow();
        ASSERT_TRUE(mine);
        const QString place = mine->mRankTxt->GetText();
        // The line ends in "|" because the player's place near the middle of the board earns no
        // reward.
        EXPECT_TRUE(Lines().contains(place + '|' + Me().name + '|' + each.myScore + '|'));
        EXPECT_TRUE(mine->mLeaderboardIcon->Sprite().contains(each.icon));
        EXPECT_EQ(Player::Seen<Award>(&Page()).empty(), each.tab != "Weekly");
        // The position is filled in for the board being viewed, and the other one reads "N/A". On
        // the Xp board both do.
        EXPECT_EQ(LastVisit(), (TextMap{{"Tab", each.tab},
                                        {"Placing", "Near_Me"},
                                        {"Position_In_Viewing_Leaderboard", place},
                                        {"Position_In_All_Time_Leaderboard", each.tab == "All_Time" ? place : "N/A"},
                                        {"Position_In_Weekly_Leaderboard", each.tab == "Weekly" ? place : "N/A"},
                                        {"Time_To_End_Of_Weekly_League", Page().mSeason->remainTimeToEndWeek()}}));
    }

    OpenTab(Menu().mHome);
    wire.ClearRequests();
    // Raised directly, since a tap could not reach a button on a hidden page. The click must
    // change nothing: on return there is one request, and it is for the Xp board near the player,
    // the last choice made above.
    Page().mTotal->mTotalBtn->onClick.Raise();
    OpenRankings();
    EXPECT_EQ(wire.Count("/ranking/"), 1);
    EXPECT_EQ(wire.Count("/ranking/xp/near-me/"), 1);
}

TEST_F(RankingsTest, AHundredPlayersScrollByOnAScreenfulOfRows) {
    LaunchToMenu();
    OpenRankings();
    std::set<int> ranks;
    // The 21 stops run from position 1 to 0, close enough together that each of the hundred ranks
    // is in view at one stop or another. The set drops the ranks seen twice.
    for (int step = 20; step >= 0; --step) {
        Scroller().SetVerticalNormalizedPosition(step / 20.0);
        for (const Row* row : SeenRows()) {
            const int rank = row->mRankTxt->GetText().toInt();
            ranks.insert(rank);
            // A reused row has to be moved to the place of its new rank: rank 1 stands at 0 and
            // rank 12 at eleven pitches.
            EXPECT_EQ(row->y(), (rank - 1) * Page().mLeaderboardItems->pitch);
            EXPECT_EQ(row->mRewardPnl->ActiveSelf(), rank <= 10) << rank;
        }
    }
    EXPECT_EQ(ranks.size(), 100U);
    // The sheet holds a screenful of rows and some spare, not one for each player.
    EXPECT_LT(Page().mLeaderboardItems->sheet->Children().size(), 16U);
}

TEST_F(RankingsTest, AroundMeShowsThePlayersWholeRowWhereverItStands) {
    LaunchToMenu();
    OpenRankings();
    Choose(Page().mXp->btn);
    for (const int count : {4, 9, 15}) {
        // First, middle and last place: for nine rows these are 0, 4 and 8. At the ends the list
        // cannot scroll far enough to centre the row, and with four rows it may not need to
        // scroll.
        for (const int place : {0, count / 2, count - 1}) {
            SCOPED_TRACE(QString("place %1 of %2").arg(place).arg(count).toStdString());
            QStringList rows;
            for (int index = 0; index < count; ++index) {
                // The other ids start at 5000, so that just one row carries the player's id.
                const int id = index == place ? MyId() : 5000 + index;
                rows << QString(R"({"id": %1, "display_name": "P%2", "rank": %3, "xp": 100})")
                            .arg(id)
                            .arg(index)
                            .arg(index + 40);
            }
            ReplyOnce("/near-me/", '[' + rows.join(',') + ']');
            Choose(Page().mXp->mNearMeBtn);
            const Row* mine = MyRow();
            ASSERT_TRUE(mine);
            // The row's rectangle is taken into the scroller's coordinates, where 0 and the height
            // are the visible edges; a row cut off at either one fails.
            const QRectF shown = Scroller().mapRectFromItem(mine, mine->boundingRect());
            EXPECT_GE(shown.top(), 0);
            EXPECT_LE(shown.bottom(), Scroller().height());
        }
    }
}

TEST_F(RankingsTest, ThePlayersRowIsKnownByTheNumberOfItsId) {
    LaunchToMenu();
    OpenRankings();
    Choose(Page().mXp->btn);
    // The id comes as text with leading zeros. Compared as text it would differ from the player's
    // id, and no row would be marked.
    ReplyOnce("/near-me/", QString(R"([{"id": 5001, "display_name": "P1", "rank": 40, "xp": 100},
                                       {"id": "00%1", "display_name": "Me", "rank": 41, "xp": 90}])")
                               .arg(MyId()));
    Choose(Page().mXp->mNearMeBtn);
    const Row* mine = MyRow();
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->mNameTxt->GetText(), "Me");
    EXPECT_EQ(LastVisit().At("Position_In_Viewing_Leaderboard"), "41");
}

TEST_F(RankingsTest, ARowOpensItsPlayersCard) {
    LaunchToMenu();
    OpenRankings();
    const Row* leader = SeenRows().at(0);
    // The first request for the card's data is garbled, so no card may open. The same row has to
    // work on the next tap.
    wire.Once("/user/info").Garble();
    Choose(leader->mBtn);
    EXPECT_FALSE(Hub().AchievmentsPopUp.IsShowing());
    Choose(leader->mBtn);
    EXPECT_TRUE(Player::Sees(leader->mNameTxt->GetText(), Hub().AchievmentsPopUp.base));
    Player::PressBack();
    Advance(1);

    Choose(Page().mSeason->mNearMeBtn);
    ASSERT_TRUE(MyRow());
    Choose(MyRow()->mBtn);
    EXPECT_TRUE(Player::Sees(Me().name, Hub().AchievmentsPopUp.base));
}

TEST_F(RankingsTest, RowsAndRepliesThatLackEntriesShowWhatThereIs) {
    LaunchToMenu();
    // The null and the 7 get no row but still take up places 2 and 3, so the last entry shows as
    // 4. Ana's own rank of 9 is passed over here: the place in the list counts, and with it the
    // reward. Missing names and scores stay blank.
    ReplyOnce("/ranking/season/", R"([{"display_name": "Ana", "rank": 9}, null, 7, {"id": 1001, "cups": 5}])");
    OpenRankings();
    EXPECT_EQ(Lines(), (QStringList{"1|Ana||2,000", "4||5|500"}));
    // The player is not in this list, which is reported as -1.
    EXPECT_EQ(LastVisit().At("Position_In_Viewing_Leaderboard"), "-1");
    wire.ClearRequests();
    // Ana's entry has no id, so there is nobody to ask about.
    Choose(SeenRows().at(0)->mBtn);
    EXPECT_EQ(wire.Count("/user/info"), 0);
    // Nor is a row whose id is none that a player can have; the wire fails the test on such a request.
    for (const char* id : {"9007199254740991", R"("seven")", "0"}) {
        SCOPED_TRACE(id);
        wire.Once("/near-me/")
            .Reply(200, QString(R"({"results": {"rankings": [{"display_name": "Bea", "id": %1}]}})").arg(id));
        Choose(Page().mSeason->mNearMeBtn);
        // Stops the test here if there is no row, as the tap below takes the first one.
        ASSERT_THAT(SeenRows(), testing::Not(testing::IsEmpty()));
        Choose(SeenRows().at(0)->mBtn);
        EXPECT_EQ(wire.Count("/user/info"), 0);
        EXPECT_FALSE(Hub().AchievmentsPopUp.IsShowing());
    }

    // A list that is there but holds no rows, or is no list at all, counts as empty. An answer
    // without the list, or with an error code, counts as failed.
    const std::pair<const char*, const char*> cases[] = {{R"({"results": {"rankings": []}})", "MESSAGE_RANKINGS_EMPTY"},
                                                         {R"({"results": {"rankings": 3}})", "MESSAGE_RANKINGS_EMPTY"},
                                                         {R"({"results": {}})", "MESSAGE_RANKINGS_FAILED"},
                                                         {R"({"errorCode": 103})", "MESSAGE_RANKINGS_FAILED"}};
    for (const auto& [body, message] : cases) {
        SCOPED_TRACE(body);
        wire.Once("/near-me/").Reply(200, body);
        Choose(Page().mSeason->mNearMeBtn);
        EXPECT_TRUE(Lines().isEmpty());
        EXPECT_TRUE(Player::SeesKey(message));
        EXPECT_FALSE(Hub().mLoadingPopUp->IsShowing());
    }
    // A good answer afterwards has to bring the rows back and take the message away.
    Choose(Page().mSeason->mNearMeBtn);
    EXPECT_TRUE(MyRow());
    EXPECT_FALSE(Player::SeesKey("MESSAGE_RANKINGS_FAILED"));
}

TEST_F(RankingsTest, TheCountdownShowsItsTwoLargestUnitsAndRunsOut) {
    LaunchToMenu();
    OpenRankings();
    const auto in = [](int count, const QString& unit) {
        return TextOf(count) + ' ' + Localize("TITLE_COMMON_" + unit);
    };
    // Smaller units are cut off, not rounded: 2 days and 60 seconds show as 2 days 0 hours, and
    // 3725 seconds as 1 hour 2 minutes. A zero in second place is still shown, while seconds alone
    // stand without a partner.
    const std::pair<int, QString> cases[] = {{2 * 86400 + 60, in(2, "DAY") + ' ' + in(0, "HOUR")},
                                             {3600 + 125, in(1, "HOUR") + ' ' + in(2, "MINUTE")},
                                             {61, in(1, "MINUTE") + ' ' + in(1, "SECOND")},
                                             {5, in(5, "SECOND")}};
    for (const auto& each : cases) {
        wire.Once("/season-info").Edit([&each](Json& body) {
            // The extra 999 ms absorb the half second that passes before the check: 5.999 - 0.5
            // leaves 5.499, still 5 whole seconds.
            body.Set("results", Json::Object({{"endSeasonRemainingTime", each.first * 1000 + 999}}));
        });
        // Choose would wait a full second, which leaves 4.999 and shows 4.
        Player::Tap(Page().mSeason->btn);
        Advance(0.5);
        EXPECT_EQ(Page().mSeason->remainTimeToEndWeek(), each.second);
    }
    // The garbled answer brings no new time, so the last one runs on: 5.999 less 0.5, 1 and 4
    // seconds leaves 0.499, under one whole second, and the finished title is due.
    wire.Once("/season-info").Garble();
    Choose(Page().mSeason->btn);
    Advance(4);
    EXPECT_TRUE(Player::SeesKey("TITLE_UI_FINISHED", &Page()));
}

TEST_F(RankingsTest, TheEndOfASeasonShowsWinnersAwardsAndOwnPlaceAndFreesTheFeed) {
    // Enough cups to win the season, so the player appears twice: among the winners and in the row
    // for the own place.
    Me().cups = 99999;
    LaunchToMenu();
    AwaitEndOfSeason();
    const QStringList lines = Lines(&Ending());
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "1|" + Me().name + "|99,999|");
    EXPECT_TRUE(lines[2].startsWith("3|"));
    EXPECT_EQ(lines[3], lines[0]);
    EXPECT_EQ(Player::Seen<Award>(&Ending()).size(), 3U);
    for (const Award* award : Ending().awards)
        EXPECT_FALSE(award->image->Texture().isNull());

    Choose(Ending().leaderboardItems[1]->mBtn);
    // The item at the default point belongs to the card, so the card lies above the popup that
    // opened it. Going back must then close the two one at a time.
    EXPECT_TRUE(Hub().AchievmentsPopUp->isAncestorOf(Player::ItemAt({})));
    Player::PressBack();
    Advance(1);
    EXPECT_TRUE(Ending().IsOpen());
    Player::PressBack();
    Advance(1);
    EXPECT_FALSE(Ending().IsShowing());

    Me().cups = 12;
    // The second end of a season can open its popup just because closing the first one let the
    // feed go on.
    AwaitEndOfSeason();
    EXPECT_TRUE(Lines(&Ending()).value(3).endsWith("|12|"));
}

TEST_F(RankingsTest, MissingWinnersAndAwardsAreHiddenAndTheHideActionRunsOnce) {
    // Set before the launch, so that a request for the awards made during the start meets the
    // empty list too.
    wire.Always("league-rewards").Reply(200, "[]");
    LaunchToMenu();
    int hides = 0;
    Ending().SetMe(Json::Parse(R"({"rank": "12"})"));
    Ending().SetWinners(Json::Parse(R"([null, {"rank": 2, "display_name": "Ana"}])").Items());
    Ending().Show([&] { ++hides; });
    Advance(1);
    // The null winner has no line. Ana and the player lack a score, and the player a name, so
    // those fields are blank.
    EXPECT_EQ(Lines(&Ending()), (QStringList{"2|Ana||", "12|||"}));
    EXPECT_TRUE(Player::Seen<Award>().empty());
    EXPECT_TRUE(log.Contains("cant get league awards "));

    Choose(Ending().backBtn);
    // The popup is already hidden by the button; hiding it again must not run the action a second
    // time.
    Ending().Hide();
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(Ending().IsShowing());
}

} // namespace
