/*
 * Checks the sums behind the prize road without any screen: a test sets the player's cups, has the
 * road reloaded from a scripted prize list, and reads the steps, bar lengths and friend heights
 * that follow. The road is a shared instance, so each Load replaces what the one before it left
 * there. Cups live in the profile and prizes in the road, and both have to be in place before the
 * results mean anything.
 */
#include "social/road/LeagueRefrences.h"

#include "accounts/profile/ProfileService.h"
#include "support/game/ServerTest.h"

namespace {

class LeagueRefrencesTest : public ServerTest {
protected:
    void SetUp() override { SignIn(); }

    static void SetCups(int totalCups) {
        Tessaron::Service::Profile::ProfileService::Instance()->CurrentUserData->totalCups = totalCups;
    }

    void Load(const QString& results) {
        wire.Once("/prize-list").Reply(200, R"({"errorCode": 0, "results": )" + results + '}');
        // A failed assertion leaves just this helper; the calling test runs on with the former
        // road.
        ASSERT_TRUE(Await(road.Reload()));
    }

    /// A road of coin prizes, of which the first few are claimed.
    void Load(const std::vector<int>& cupSteps, int claimed, int totalCups) {
        Json prizes = Json::Array();
        for (const int cups : cupSteps) {
            const int id = prizes.Size();
            prizes.Append(Json::Object({{"id", id}, {"cupStep", cups}, {"type", 1}, {"used", id < claimed}}));
        }
        // Cups are set before the reload, so the steps worked out on loading already count them.
        SetCups(totalCups);
        Load(prizes.Dump());
    }

    LeagueRefrences& road = *LeagueRefrences::Instance();
};

TEST_F(LeagueRefrencesTest, FindsTheStepsAndBarsOfThePlayer) {
    struct Case {
        int claimed;
        int cups;
        int currentStep;
        int currentLeague;
        double homeBar;
        /// How far up the page's bar reaches; the prizes stand at 418, 818 and 1218.
        double pageBar;
    };
    // The home bar measures from the last claimed prize to the next: one claimed and 45 cups give
    // (45 - 10) / (30 - 10) = 1.75, so it may pass 1. On the last step both cases expect 1. The
    // page's bar runs between the places of the prizes: 45 cups lie halfway from 30 to 60, hence
    // 818 + 200 = 1018. With no prize reached, the league is still 0.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0},        {0, 5, 0, 0, 0.5, 218}, {0, 20, 0, 0, 2, 618},  {1, 20, 1, 0, 0.5, 618},
        {1, 45, 1, 1, 1.75, 1018}, {2, 30, 2, 1, 1, 818},  {3, 60, 2, 2, 1, 1218},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.claimed << " claimed with " << each.cups << " cups");
        Load({10, 30, 60}, each.claimed, each.cups);
        EXPECT_EQ(road.CurrentStep, each.currentStep);
        EXPECT_EQ(road.currentLeague, each.currentLeague);
        EXPECT_DOUBLE_EQ(road.CalculateHomePageSliderAmount(), each.homeBar);
        // The amount is a share of the whole bar, so it is scaled by the place of the last prize.
        EXPECT_NEAR(road.CalculateSliderAmount() * 1218, each.pageBar, 1e-6);
    }
}

TEST_F(LeagueRefrencesTest, AWinRaisesTheReachedStepButNotTheCurrentOne) {
    Load({10, 30, 60}, 0, 10);
    SetCups(35);
    // 35 cups pass the prize at 30, index 1, while the current step waits for a claim.
    road.CalculateSteps();
    EXPECT_EQ(road.currentLeague, 1);
    EXPECT_EQ(road.CurrentStep, 0);
}

TEST_F(LeagueRefrencesTest, TheLastRoadStaysWhileAReloadIsUnderWayAndWhenItFails) {
    Load({10, 30, 60}, 1, 45);
    const auto measures = [this] {
        return std::tuple(road.CurrentStep, road.currentLeague, road.CalculateHomePageSliderAmount(),
                          road.CalculateSliderAmount(), road.CalculateFriendYPosition(45));
    };
    const auto loaded = measures();
    ASSERT_EQ(std::get<0>(loaded), 1);

    // No answer at all, and an answer in which the server says it failed.
    const std::pair<int, QString> failures[] = {{500, ""}, {200, R"({"errorCode": 5, "results": null})"}};
    for (const auto& [status, body] : failures) {
        SCOPED_TRACE(status);
        wire.Always("/prize-list").Reply(status, body);
        auto reload = road.Reload();
        // Measured before the reload is awaited: the old road must not be cleared when the request
        // goes out.
        EXPECT_EQ(measures(), loaded);
        EXPECT_FALSE(Await(std::move(reload)));
        EXPECT_EQ(measures(), loaded);
        EXPECT_EQ(road.Leagues.size(), 3U);
        EXPECT_EQ(road.LeagueData.size(), 3U);
    }
}

TEST_F(LeagueRefrencesTest, PlacesFriendsBetweenThePrizes) {
    Load({10, 30, 60}, 0, 0);
    // Heights start at -6000. Half of the first 418 gives -5791 for 5 cups, 45 cups give -6000 +
    // 818 + 200 = -4982, and beyond the last prize the marker stops at -4782.
    const std::pair<int, double> heights[] = {{0, -6000}, {5, -5791}, {10, -5582}, {45, -4982}, {900, -4782}};
    for (const auto& [cups, height] : heights)
        EXPECT_DOUBLE_EQ(road.CalculateFriendYPosition(cups), height) << cups;
    // Unlike the player's own league, a friend's is -1 below the first prize. Reaching a step
    // exactly counts.
    EXPECT_EQ(road.GetFriendCurrentLeague(9), -1);
    EXPECT_EQ(road.GetFriendCurrentLeague(30), 1);
}

TEST_F(LeagueRefrencesTest, OddRoadsGiveNumbers) {
    std::vector<int> longRoad(300);
    std::iota(longRoad.begin(), longRoad.end(), 1);
    // Empty roads, steps at zero, equal neighbours and falling steps could each lead to a division
    // by zero or a bad index. The named vector at the end also gives the list its element type,
    // which bare braces cannot.
    for (const std::vector<int>& cupSteps : {{}, {10}, {0, 0, 20}, {10, 10, 10, 30}, {30, 10, 20}, longRoad}) {
        for (const int cups : {0, 5, 10, 25, 299}) {
            SCOPED_TRACE(testing::PrintToString(cupSteps) + std::to_string(cups));
            Load(cupSteps, 1, cups);
            EXPECT_TRUE(std::isfinite(road.CalculateHomePageSliderAmount()));
            EXPECT_TRUE(std::isfinite(road.CalculateSliderAmount()));
            EXPECT_TRUE(std::isfinite(road.CalculateFriendYPosition(cups)));
        }
    }
}

TEST_F(LeagueRefrencesTest, ReadsValuesAsTextAndSkipsWhatItCannotRead) {
    Load(R"([{"id": "7", "cupStep": "10", "type": "1", "title": "x", "value": "50", "used": "TRUE"},
             {"id": 8, "type": 1, "used": false},
             {"id": 9, "cupStep": 30, "type": 4, "title": "EMOJI_2", "value": 0, "used": false}])");
    // The entry without a cup step is dropped. For type 1 the title sent, "x", gives way to
    // "COIN".
    ASSERT_EQ(road.Leagues.size(), 2U);
    EXPECT_EQ(road.Leagues[0].title, "COIN");
    EXPECT_EQ(road.Leagues[0].value, 50);
    EXPECT_EQ(road.Leagues[1].title, "EMOJI_2");
    EXPECT_EQ(road.CurrentStep, 1);

    // A null list in a successful answer does empty the road, unlike a failed reload.
    Load("null");
    EXPECT_EQ(road.CurrentStep, -1);
    EXPECT_TRUE(road.LeagueData.empty());
}

} // namespace
