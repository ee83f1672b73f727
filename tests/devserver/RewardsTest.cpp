#include "ServiceTest.h"

namespace DevServer {
namespace {

using Rewarding = ServiceTest;

TEST_F(Rewarding, EachPrizeIsPaidOnceEvenAcrossARestart) {
    while (server->CurrentEconomy().Level(Player().xp) == 1)
        server->BookMatch(userId, true);
    const auto levelUp = std::ranges::find(Player().events, EventType::LevelUp, &Event::type);
    ASSERT_NE(levelUp, Player().events.end());

    const std::tuple<QByteArray, QString, QJsonObject> claims[] = {
        {"GET", QString("/api/user/give-levelup-prize/%1").arg(levelUp->id), {}},
        {"POST", "/api/user/give-prize", {{"id", "1"}}},
        {"POST", "/api/user/daily_prize", {}},
        {"POST", "/api/user/coin/video/1", {}},
        {"POST", "/api/user/coin/telegram", {}},
        {"POST", "/api/user/coin/instagram", {}},
        {"POST", "/api/user/coin/vote", {}},
    };
    for (const auto& [method, path, body] : claims) {
        SCOPED_TRACE(path.toStdString());
        const int before = Player().coins;
        const int after = Send(method, path, body)["results"]["coins"].toInt();
        EXPECT_GT(after, before);
        Restart();
        EXPECT_NE(Send(method, path, body)["errorCode"].toInt(), 0);
        EXPECT_EQ(Player().coins, after);
    }
}

TEST_F(Rewarding, ACosmeticOnTheRoadNeedsItsCupsItsClaimAndItsOrder) {
    const QJsonValue prize = Send("GET", "/api/user/prize-list")["results"][1];
    const auto claim = [&] { Send("POST", "/api/user/give-prize", {{"id", QString::number(prize["id"].toInt())}}); };
    const auto order = [&] {
        return Send("POST", "/api/store/orders/add", {{"item", prize["title"]}, {"purchaseType", "PRIZE"}})["errorCode"]
            .toInt(-1);
    };
    Player().totalCups = prize["cupStep"].toInt() - 1;
    claim();
    EXPECT_EQ(order(), 103);
    EXPECT_TRUE(Player().items.empty());

    ++Player().totalCups;
    claim();
    EXPECT_TRUE(Player().items.empty()) << "the claim alone hands nothing over";
    EXPECT_TRUE(Send("GET", "/api/user/prize-list")["results"][1]["used"].toBool());
    EXPECT_EQ(order(), 0);
    EXPECT_TRUE(Player().items.contains(prize["title"].toString()));
    EXPECT_EQ(order(), 111);
}

TEST_F(Rewarding, TheDailyLadderWrapsAroundAndStartsAgainAfterAMissedDay) {
    const std::vector<int> ladder = server->CurrentEconomy().dailyPrizes;
    const auto claim = [&] {
        Player().coins = 0;
        return Send("POST", "/api/user/daily_prize")["results"]["coins"].toInt();
    };
    for (const int coins : ladder) {
        EXPECT_EQ(claim(), coins);
        now += Day;
    }
    EXPECT_EQ(claim(), ladder[0]);
    now += Hour;
    EXPECT_EQ(Send("POST", "/api/user/me/season-info")["results"]["dailyPrizeRemainingTime"].toInt(), Day - Hour);
    now += 2 * Day;
    EXPECT_EQ(claim(), ladder[0]);
}

} // namespace
} // namespace DevServer
