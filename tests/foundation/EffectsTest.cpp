/*
 * Starts coin, cup and XP fly-ins and particle effects in a launched game, moves the clock to a
 * chosen moment and checks what can be seen there. The fly-ins report their end through a
 * callback, while the particle effects are judged by their playing state, place and visible
 * images. Both managers are reached through their singletons, so the fixture launches the game
 * before a test touches them.
 */
#include "foundation/effects/EffectManager.h"
#include "foundation/effects/ParticleManager.h"
#include "platform/scene/Scenes.h"
#include "support/game/GameTest.h"

using Tessaron::ParticleManager;

namespace {

class EffectsTest : public GameTest {
protected:
    void SetUp() override { LaunchEmpty(); }

    static EffectManager& FlyIns() { return *EffectManager::Instance(); }
    static ParticleManager& Particles() { return *ParticleManager::Instance(); }
};

TEST_F(EffectsTest, AFlyInRightAfterLoadingLandsOnItsCounterAndThenEnds) {
    FlyIns().mCoinEffect->count = 1;
    int ended = 0;
    FlyIns().CoinEffect([&] { ++ended; });

    // The two checks bracket the landing: at 1.15 s the coin is within 1 unit of its counter with
    // the callback still pending, and by 1.15 + 0.25 = 1.4 s the callback has run once.
    Advance(1.15);
    const auto coins = Player::Seen<Image>(&FlyIns());
    ASSERT_EQ(coins.size(), 1U);
    EXPECT_LT(coins[0]->WorldPosition().distanceToPoint(FlyIns().mCoinEffect->defaultPoint->WorldPosition()), 1);
    EXPECT_EQ(ended, 0);

    Advance(0.25);
    EXPECT_EQ(ended, 1);
    // The pointer was taken in flight, so an ended fly-in has to switch its image off, not destroy
    // it.
    EXPECT_FALSE(coins[0]->ActiveSelf());
}

TEST_F(EffectsTest, OverlappingFlyInsShareTheirItemsAndEachEndsOnce) {
    std::string ended;
    FlyIns().CupEffect([&] { ended += 'a'; });
    Advance(0.5);
    // Counted while the first fly-in runs; an overlapping one that made its own items would leave
    // a larger count.
    const auto itemCount = FlyIns().childItems().size();
    FlyIns().CupEffect([&] { ended += 'b'; });
    Advance(3);

    EXPECT_EQ(ended, "ab");
    EXPECT_EQ(FlyIns().childItems().size(), itemCount);
    EXPECT_TRUE(Player::Seen<Image>(&FlyIns()).empty());
}

TEST_F(EffectsTest, LoadingASceneEndsEffectsInFlight) {
    bool ended = false;
    FlyIns().XpEffect([&] { ended = true; });
    Particles().WinGame();
    Advance(0.2);
    Scenes::Get().Reload();
    Advance(3);

    EXPECT_FALSE(ended);
    EXPECT_TRUE(Player::Seen<Image>(&Particles()).empty());
}

TEST_F(EffectsTest, AWinIsCelebratedAgainTwoSecondsLater) {
    ParticleSystem* shortEffect = Particles().spentCoin;
    // With a single short effect in the list, the replay shows: silent at 1.9 s, playing again at
    // 2.1 s.
    Particles().mWinParticleEffect = {shortEffect};
    Particles().WinGame();
    EXPECT_TRUE(shortEffect->IsPlaying());
    Advance(1.9);
    EXPECT_FALSE(shortEffect->IsPlaying());
    Advance(0.2);
    EXPECT_TRUE(shortEffect->IsPlaying());
}

TEST_F(EffectsTest, EndlessEffectsGoOnUntilStopped) {
    Particles().RedMatchMakingEffect(true);
    Particles().LevelUpStar(true);
    Advance(4);
    EXPECT_FALSE(Player::Seen<Image>(Particles().redMatchMaking).empty());
    EXPECT_FALSE(Player::Seen<Image>(Particles().mLevelUpStars).empty());

    Particles().RedMatchMakingEffect(false);
    Particles().LevelUpStar(false);
    EXPECT_FALSE(Particles().mLevelUpStars->IsPlaying());
    // Stopping ends the playing at once, but images already emitted may linger, hence the wait.
    EXPECT_TRUE(AdvanceUntil([] { return Player::Seen<Image>(&Particles()).empty(); }, 3));
}

TEST_F(EffectsTest, CoinsAppearWhereTheyWereWonOrSpent) {
    Particles().ReceivedReward({200, -300});
    EXPECT_EQ(Particles().mLeagueReward->WorldPosition(), QVector3D(200, -300, 0));
    EXPECT_EQ(platform.audio.TimesHeard("CollectCoins"), 1);

    Player::TapAt({-100, 400, 0});
    Particles().SpentCoin();
    EXPECT_LT(Particles().spentCoin->WorldPosition().distanceToPoint({-100, 400, 0}), 3);
}

} // namespace
