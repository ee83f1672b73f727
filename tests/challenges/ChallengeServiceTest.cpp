/*
 * Checks the challenge manager and its client without any screen, against a server whose answers
 * are scripted by route. The manager is a singleton that keeps the fetched challenges in memory
 * and the subscription in the preferences, so a test resets it, clears its list or writes the
 * stored text to reach the state it needs. Tasks are either awaited or stepped through on the
 * virtual clock where the moment of failure matters.
 */
#include "accounts/profile/ProfileService.h"
#include "challenges/ChallengeManager.h"
#include "challenges/service/ChallengeErrors.h"
#include "support/game/ServerTest.h"

using namespace Tessaron::Server;
using namespace Tessaron::Exceptions;
using ServiceApi::Exceptions::NoAnswerException;
using Tessaron::Challenge::ChallengeManager;
using Status = ChallengeSubscriptionStatus;

namespace {

constexpr auto ListRoute = "/api/challenges";

class ChallengeServiceTest : public ServerTest {
protected:
    void SetUp() override {
        SignIn();
        Me().xp = 100;
    }

    static ChallengeManager& Manager() { return *ChallengeManager::Instance(); }

    // Makes the manager hold exactly these challenges. The reply is queued first and the held list
    // cleared next, since otherwise the call could be met from memory and leave the reply to a
    // later fetch. It counts as one request to the list route.
    void Publish(const std::vector<ChallengeData>& challenges) {
        wire.Once(ListRoute).Reply(200, ToJson(challenges).Dump());
        Manager().ClearChallenge();
        Await(Manager().GetActiveChallenges());
    }

    ChallengeData Running(int id) const { return {.id = id, .finishDate = platform.clock.Now().addDays(1)}; }

    // Turns the outcome into text, so that type and message are compared at once: a refusal reads
    // "business: max retry count exceeded", another Error just "Failed to revive challenge.".
    // Exceptions of other types pass through.
    static QString FailureOf(Task<SubscriptionData> task) {
        try {
            Await(std::move(task));
        } catch (const BusinessException& error) {
            return "business: " + error.Message();
        } catch (const Error& error) {
            return error.Message();
        }
        return "no error";
    }
};

TEST_F(ChallengeServiceTest, SubscribingTwiceFetchesTheFirstSubscriptionAndARestartFindsIt) {
    const int id = Await(Manager().RequireActiveChallenge()).id;
    const qint64 first = Await(Manager().Subscribe(id)).id;
    // The second call thus starts with a dead token, and must renew it once and still come back
    // with the first subscription.
    server.ExpireTokens();
    EXPECT_EQ(Await(Manager().Subscribe(id)).id, first);
    EXPECT_EQ(wire.Count("/oauth/token"), 1);

    // A new manager has nothing in memory, so what it finds comes from the preferences. The status
    // is stored there as a number, which ties stored subscriptions to the order of the enum.
    ChallengeManager::Reset();
    EXPECT_EQ(Manager().GetSubscriptionData()->id, first);
    EXPECT_TRUE(platform.preferences.GetString("ChallengeSubscriptionKey").contains(R"("status":0)"));
}

TEST_F(ChallengeServiceTest, ASubscriptionWhoseAnswerIsLostIsReadAgainUntilTheServiceAnswers) {
    const int id = Await(Manager().RequireActiveChallenge()).id;
    const QString reload = "/subscriptions/" + QString::number(Me().id);
    wire.Once("/subscriptions").DelayAnswer(3600);
    // The first reload gets no answer either, so only a second one can bring the subscription.
    wire.Once(reload).Hang();

    Task<SubscriptionData> subscribing = Manager().Subscribe(id);
    Advance(19);
    EXPECT_FALSE(subscribing.IsDone());
    Advance(1.5);
    ASSERT_TRUE(subscribing.IsDone());
    EXPECT_THROW(subscribing.Result(), NoAnswerException);
    // After a lost answer the app does not know whether it is subscribed, and must not claim that
    // it is.
    EXPECT_FALSE(Manager().GetSubscriptionData());

    EXPECT_TRUE(AdvanceUntil([&] { return Manager().GetSubscriptionData().has_value(); }, 60));
    EXPECT_EQ(Manager().GetSubscriptionData()->status, Status::IN_PROGRESS);
    EXPECT_EQ(wire.Count(reload), 2);
    // The shorter route also matches the reloads: three requests less two reloads leave the one
    // call that subscribes.
    EXPECT_EQ(wire.Count("/subscriptions") - wire.Count(reload), 1);
}

TEST_F(ChallengeServiceTest, AStoredSubscriptionThatIsBrokenOrAnotherUsersCountsAsNone) {
    // Text that is not JSON, JSON that is not an object, and a sound subscription of another user.
    for (const QString& stored :
         {QString("{"), QString("[1]"), ToJson(SubscriptionData{.userId = Me().id + 1}).Dump()}) {
        platform.preferences.SetString("ChallengeSubscriptionKey", stored);
        EXPECT_FALSE(Manager().GetSubscriptionData()) << stored;
    }
}

TEST_F(ChallengeServiceTest, OnlyRefusalsKeepTheirType) {
    const ChallengeClient client;
    wire.Once("/7/subscriptions/120/retry").Reply(409, R"({"detail":"max retry count exceeded"})");
    EXPECT_EQ(FailureOf(client.Retry(7, 120)), "business: max retry count exceeded");
    wire.Once("/revive").Reply(503);
    EXPECT_EQ(FailureOf(client.Revive(7, 120)), "Failed to revive challenge.");
    // A first 401 earns the call one more try, and a second one ends it; hence two requests and a
    // plain failure.
    wire.Times(2, "/claim").Reply(401);
    EXPECT_EQ(FailureOf(client.Claim(7, 120)), "Failed to claim challenge.");
    EXPECT_EQ(wire.Count("/claim"), 2);
    // A success status without a subscription in the body still counts as a failure.
    wire.Once("/subscriptions").Reply(201, "null");
    EXPECT_EQ(FailureOf(client.Subscribe(7, 120)), "Failed to Subscribe.");
    wire.Once("/subscriptions").Reply(409);
    EXPECT_THROW(Await(client.Subscribe(7, 120)), ChallengeSubscriptionException);
    // When reading, 404 means that there is no subscription: the result is empty and nothing is
    // thrown.
    wire.Once("/subscriptions").Reply(404);
    EXPECT_FALSE(Await(client.GetSubscriptionData(7, 120)));
}

TEST_F(ChallengeServiceTest, TheSubscribedChallengeBecomesActiveWithoutAnotherFetch) {
    Publish({Running(11), Running(12)});
    int announcements = 0;
    // Added after Publish, so the first fetch is not counted; the one announcement is the change
    // from 11 to 12, and asking again adds none.
    Manager().OnUpdateActiveChallengeEvent.Add(&scope, [&] { ++announcements; });
    EXPECT_EQ(Await(Manager().RequireActiveChallenge()).id, 11);

    Manager().OnUpdateSubscription(SubscriptionData{.userId = Me().id, .challengeId = 12});
    EXPECT_EQ(Await(Manager().RequireActiveChallenge()).id, 12);
    EXPECT_EQ(Await(Manager().RequireActiveChallenge()).id, 12);
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(wire.Count(ListRoute), 1);

    Manager().OnUpdateSubscription(SubscriptionData{.status = Status::CLOSED});
    EXPECT_FALSE(platform.preferences.HasKey("ChallengeSubscriptionKey"));
    EXPECT_EQ(Manager().GetEventBody().At("challenge_status"), "N/A");
}

TEST_F(ChallengeServiceTest, AFinishedChallengeThatIsStillListedIsNotFetchedForEver) {
    const ChallengeData finished{.id = 3, .finishDate = platform.clock.Now().addSecs(-1)};
    wire.Always(ListRoute).Reply(200, ToJson(std::vector{finished}).Dump());
    // Each announcement asks for the challenges again, which would go round without end if every
    // fetch of the finished challenge were announced. The count has to stand at two after 2 s.
    Manager().OnUpdateActiveChallengeEvent.Add(&scope, [&] { scope.Run(Manager().GetActiveChallenges()); });
    Await(Manager().GetActiveChallenges());
    Advance(2);
    EXPECT_EQ(wire.Count(ListRoute), 2);
}

TEST_F(ChallengeServiceTest, ProgressAndRewardsFollowTheCheckpoints) {
    ChallengeData challenge = Running(1);
    challenge.rewards = {{7}, {9}};
    challenge.checkpoints = {{.id = 1, .rewards = {{9}, {11}}},
                             {.id = 2, .rewards = {{12}}, .missions = {{5, 3, {{13}}}, {6, 4, {{14}}}}}};
    Publish({challenge});
    wire.Always("/api/products").Reply(200, "[]");
    Manager().OnUpdateSubscription(
        SubscriptionData{.status = Status::CLAIMED,
                         .checkpoints = {{1, Status::CLAIMED},
                                         {2, Status::FAILED, {{5, 3, Status::CLAIMED}, {6, 2, Status::FAILED}}},
                                         {3, Status::LOCKED}}});

    // 7 and 9 come from the challenge, and checkpoint 1 adds 11, its 9 being there already.
    // Checkpoint 2 failed, so 12 is left out, but its claimed mission 5 still gives 13; the failed
    // mission 6 gives no 14.
    EXPECT_EQ(Manager().FillRewardIds(), (std::vector{7, 9, 11, 13}));
    // Steps are summed over the missions, failed ones too: 3 + 2 done, of 3 + 4.
    EXPECT_EQ(Manager().CurrentStep(), 5);
    EXPECT_EQ(Manager().TotalStep(), 7);
}

TEST_F(ChallengeServiceTest, TheLocalCoinCheckUsesThePreviousPrice) {
    ChallengeData challenge = Running(1);
    challenge.reviveCost = challenge.retryCost = {10, 20, 30};
    Publish({challenge});
    // With every call failing at the server, "Failed" shows that the local coin check let the call
    // through.
    wire.Always("/subscriptions").Reply(500);

    // After n uses the check takes price n - 1, and stays at the last one: two uses need 20 coins,
    // so 19 are too few, and five uses need 30. Before the first use a revive already needs 10,
    // while a retry passes with 9.
    const struct {
        int uses, coins;
        bool revive, retry;
    } cases[] = {
        {0, 9, false, true}, {1, 10, true, true}, {2, 19, false, false}, {5, 29, false, false}, {5, 30, true, true}};
    for (const auto& [uses, coins, revive, retry] : cases) {
        Tessaron::Service::Profile::ProfileService::Instance()->CurrentUserData->coins = coins;
        Manager().OnUpdateSubscription(SubscriptionData{.retryCount = uses, .reviveCount = uses});
        EXPECT_EQ(FailureOf(Manager().Revive(1)).startsWith("Failed"), revive) << uses << ' ' << coins;
        EXPECT_EQ(FailureOf(Manager().Retry(1)).startsWith("Failed"), retry) << uses << ' ' << coins;
    }
}

} // namespace
