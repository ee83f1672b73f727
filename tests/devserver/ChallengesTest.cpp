#include "ServiceTest.h"

#include <gmock/gmock.h>

namespace DevServer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Challenging : public ServiceTest {
protected:
    Challenging() { Player().xp = 10'000; }

    QJsonValue Current() { return Send("GET", "/challenge/api/challenges").json[0]; }
    QString Subscriptions(const QString& root = "/challenge") {
        return QString("%1/api/challenges/%2/subscriptions").arg(root).arg(Current()["id"].toInt());
    }
    Reply Subscribe() { return Send("POST", Subscriptions(), {{"userId", userId}}); }

    Reply Act(const QByteArray& method, const QString& action) {
        return Send(method, QString("%1/%2%3").arg(Subscriptions()).arg(userId).arg(action));
    }

    /// A subscription as its status and then each checkpoint's status and steps.
    static QString Summary(const QJsonValue& subscription) {
        QString summary = subscription["status"].toString();
        for (const QJsonValue checkpoint : subscription["checkpoints"].toArray()) {
            summary += QString(", %1 %2")
                           .arg(checkpoint["status"].toString())
                           .arg(checkpoint["userMissionData"][0]["currentStep"].toInt());
        }
        return summary;
    }

    /// Each challenge event in the feed.
    QStringList Reports() {
        QStringList reports;
        for (const Event& event : Player().events) {
            if (event.type == EventType::ChallengeSubscription)
                reports.append(Summary(QJsonDocument::fromJson(event.data.toUtf8()).object()));
        }
        return reports;
    }

    void Win(int matches) {
        for (int i = 0; i < matches; ++i)
            server->BookMatch(userId, true);
    }
};

TEST_F(Challenging, SubscribingNeedsTheLevelAndHappensOnce) {
    const int xp = std::exchange(Player().xp, 0);
    EXPECT_EQ(Subscribe().status, 409);
    EXPECT_EQ(Act("GET", "").status, 404);
    Player().xp = xp;
    EXPECT_EQ(Subscribe().status, 201);
    EXPECT_EQ(Subscribe().status, 422);
}

TEST_F(Challenging, ALossFailsItAReviveGoesOnAndTheRewardsArePaidOnce) {
    Subscribe();
    Win(3);
    EXPECT_EQ(Act("PATCH", "/claim").status, 409);
    server->BookMatch(userId, false);
    Win(1);
    EXPECT_THAT(Reports(), ElementsAre("FAILED, SUCCESS 2, FAILED 1"));

    Restart();
    Player().coins = Current()["reviveCost"][0].toInt() - 1;
    EXPECT_EQ(Act("POST", "/revive").status, 409);
    ++Player().coins;
    const Reply revived = Act("POST", "/revive");
    EXPECT_EQ(revived.status, 200);
    EXPECT_EQ(Player().coins, 0);
    // The app hears of its own call only in the answer, and the older report goes.
    EXPECT_EQ(Summary(revived.json), "IN_PROGRESS, SUCCESS 2, IN_PROGRESS 1");
    EXPECT_THAT(Reports(), IsEmpty());

    Win(1);
    Act("PATCH", "/claim");
    EXPECT_EQ(Summary(Act("PATCH", "/claim").json), "CLAIMED, CLAIMED 2, CLAIMED 2");
    EXPECT_EQ(Player().awards["AWARD_CHALLENGE"], 1);
}

TEST_F(Challenging, RevivesRunOutAndARetryStartsOver) {
    Subscribe();
    EXPECT_EQ(Act("POST", "/revive")["detail"].toString(), "cannot revive a challenge which is not failed");
    Player().coins = 10'000;
    Win(1);
    for (int i = 0; i < Current()["maxAllowedRevive"].toInt(); ++i) {
        server->BookMatch(userId, false);
        EXPECT_EQ(Act("POST", "/revive").status, 200);
    }
    server->BookMatch(userId, false);
    EXPECT_EQ(Act("POST", "/revive")["detail"].toString(), "max revive count exceeded");
    // What the player does on the site reaches the app through the feed.
    const QString site = options.siteOrigin + Subscriptions("/site") + QString("/%1/retry").arg(userId);
    EXPECT_EQ(Send({"PATCH", site, PlayerHeaders()}).status, 200);
    EXPECT_THAT(Reports(), ElementsAre("IN_PROGRESS, IN_PROGRESS 0, LOCKED 0"));
}

TEST_F(Challenging, ItsEndClosesSubscriptionsPaysWhatWasWonAndOpensTheNext) {
    Subscribe();
    Win(4);
    now += Current()["finishDateDuration"].toInt() * Second;
    server->Tick();
    EXPECT_THAT(Reports(), ElementsAre("CLOSED, SUCCESS 2, SUCCESS 2"));
    EXPECT_EQ(Player().awards["AWARD_CHALLENGE"], 1);
    EXPECT_EQ(Subscribe().status, 201);
}

} // namespace
} // namespace DevServer
