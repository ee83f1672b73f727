/*
 * Checks how long the kinds of singleton live and when they are made again. Small types carry a
 * counter or flag, so a new instance is told from the old by its starting values. The tests end
 * the scene's lifetime or the app's by hand and then ask for the instance again, which creates a
 * new one where the old has gone, except for the scene kind, which gives null.
 */
#include "foundation/core/Singleton.h"
#include "foundation/core/AutoCreatedSingleton.h"
#include "foundation/core/PersistentSingleton.h"
#include "foundation/core/SceneSingleton.h"
#include "foundation/core/Wait.h"
#include "support/game/LogRecorder.h"
#include "support/platform/LoopTest.h"

namespace {

struct Wallet : Singleton<Wallet> {
    int coins = 0;
    // Does nothing by default, so a reset works in tests that set no hook.
    Action onReset = [] {};

    void OnReset() override { onReset(); }

    // The pointer is written a second later, so its target must outlive the task.
    Task<> EarnLater(int* paid) {
        co_await Wait::OneSecond();
        *paid = ++coins;
    }
};

struct Hub : SceneSingleton<Hub> {};

struct Manager : PersistentSingleton<Manager> {
    int setUps = 0;
    bool fromTemplate = false;

    void Initialize() override { ++setUps; }

    static std::unique_ptr<Manager> Make() {
        auto manager = std::make_unique<Manager>();
        // Marks instances made here, which the tests tell from those Instance makes itself.
        manager->fromTemplate = true;
        return manager;
    }
};

struct Counter : AutoCreatedSingleton<Counter> {
    int count = 0;
};

using SingletonTest = LoopTest;

TEST_F(SingletonTest, ResetEndsTheServiceAndItsTasks) {
    const LogRecorder log;
    // Resetting a service that does not exist must not create one just to end it.
    Wallet::Reset();
    EXPECT_FALSE(log.Contains("Create instance of"));

    int coinsAtReset = 0;
    int paid = 0;
    Wallet* wallet = Wallet::Instance();
    wallet->coins = 7;
    // The hook still reaches the old wallet through Instance and reads 7; had the instance been
    // cleared first, it would read 0 from a new one.
    wallet->onReset = [&] { coinsAtReset = Wallet::Instance()->coins; };
    wallet->Run(wallet->EarnLater(&paid));
    Wallet::Reset();
    Advance(2);

    EXPECT_EQ(coinsAtReset, 7);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Wallet::Instance()->coins, 0);
    // One creation for the wallet that was reset, one for the line above.
    EXPECT_EQ(log.Count("Create instance of Wallet"), 2);
}

TEST_F(SingletonTest, EachKindLivesAsLongAsItPromises) {
    Wallet::Instance()->coins = 1;
    Manager::Instance()->fromTemplate = true;
    Counter::Instance()->count = 1;

    Lifetime::Scene().End();
    EXPECT_EQ(Wallet::Instance()->coins, 1);
    EXPECT_TRUE(Manager::Instance()->fromTemplate);
    EXPECT_EQ(Counter::Instance()->count, 0);

    EndLifetimes();
    EXPECT_EQ(Wallet::Instance()->coins, 0);
    EXPECT_FALSE(Manager::Instance()->fromTemplate);
}

TEST_F(SingletonTest, RemakingAnInstanceAddsNothingToTheEndOfTheApp) {
    for (int run = 0; run < 2; ++run) {
        Wallet::Instance();
        Manager::Instance();
        // Measured once both instances exist. Three remakes must leave the number unchanged, or a
        // long run would pile up work for the end.
        const std::size_t pending = Lifetime::Process().Pending();
        for (int i = 0; i < 3; ++i) {
            Wallet::Reset();
            Wallet::Instance()->coins = 1;
            Manager::CreateInstance(Manager::Make, true);
        }
        EXPECT_EQ(Lifetime::Process().Pending(), pending);

        // Each run of the app still ends the instances it made.
        EndLifetimes();
        EXPECT_EQ(Wallet::Instance()->coins, 0);
        EXPECT_FALSE(Manager::Instance()->fromTemplate);
    }
}

TEST_F(SingletonTest, SceneInstanceIsTheNewestOneAlive) {
    EXPECT_EQ(Hub::Instance(), nullptr);
    {
        Hub first;
        auto second = std::make_unique<Hub>();
        EXPECT_EQ(Hub::Instance(), second.get());
        // With the newest gone, the older hub that is still alive takes over again.
        second.reset();
        EXPECT_EQ(Hub::Instance(), &first);
    }
    EXPECT_EQ(Hub::Instance(), nullptr);
}

TEST_F(SingletonTest, PersistentInstanceIsSetUpOnceAndReplacedOnlyOnRequest) {
    EXPECT_EQ(Manager::Instance()->setUps, 1);

    Manager::CreateInstance(Manager::Make, false);
    EXPECT_FALSE(Manager::Instance()->fromTemplate);
    EXPECT_EQ(Manager::Instance()->setUps, 1);

    Manager::CreateInstance(Manager::Make, true);
    EXPECT_TRUE(Manager::Instance()->fromTemplate);
    // The replacement is another object with its own counter, so 1 means that it was set up once
    // too.
    EXPECT_EQ(Manager::Instance()->setUps, 1);
}

} // namespace
