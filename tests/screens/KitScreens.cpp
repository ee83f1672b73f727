/*
 * Launches an empty stage and fills it with either a QML gallery page or groups of particle
 * effects, taking a named picture of each state. The clock moves only by the durations given here,
 * so they decide which moment of an animation is pictured.
 */
#include "foundation/effects/EffectManager.h"
#include "foundation/effects/ParticleManager.h"
#include "platform/scene/Stage.h"
#include "screens/LongData.h"
#include "support/game/GameTest.h"

namespace {

using KitScreens = LongData::Tour<GameTest>;

TEST_F(KitScreens, Gallery) {
    LaunchEmpty();
    QQmlComponent source(&Stage::Get().Engine(), TESSARON_SOURCE_DIR "/tests/screens/KitGallery.qml");
    // Declared after the component, the pointer destroys the gallery first when the test ends,
    // because locals die in reverse order.
    const std::unique_ptr<Node> gallery(Instantiate<Node>(&source, &Stage::Get().Canvas()));
    Advance(0.5);
    Picture("kit-page");
    EXPECT_TRUE(Player::Sees("شروع بازی"));

    gallery->setProperty("showsPopUp", true);
    Advance(0.5);
    Picture("kit-pop-up");
    EXPECT_TRUE(Player::Sees("جایزهٔ روزانه"));
}

TEST_F(KitScreens, Effects) {
    LaunchEmpty();
    const auto& particles = *Tessaron::ParticleManager::Instance();
    // Starts the given systems, pictures them after their own delay and switches them off so that
    // they stay out of the next picture. An effect that draws no image fails under its name.
    const auto show = [&](const QString& name, double seconds, const std::vector<ParticleSystem*>& effects) {
        for (ParticleSystem* effect : effects) {
            effect->SetActive(true);
            effect->Play();
        }
        Advance(seconds);
        EXPECT_FALSE(Player::Seen<Image>(&particles).empty()) << name;
        Picture("kit-effects-" + name);
        for (ParticleSystem* effect : effects)
            effect->SetActive(false);
    };

    show("win", 0.7, {particles.mWinParticleEffect[0], particles.mWinParticleEffect[1]});
    show("loss", 1.2, {particles.mLoseEffect[0], particles.mLoseEffect[1]});
    show("castles", 0.3, {particles.mRedExplosion, particles.mBlueExplosion, particles.mResetTimer});
    show("search", 1.5, {particles.redMatchMaking, particles.blueMatchMaking, particles.mLevelUpStars});
    EffectManager::Instance()->CupEffect();
    particles.ReceivedReward({0, -400});
    // The list is empty because the two calls above have already started these effects. Nothing
    // switches them off here, so a picture added after this one could still contain them.
    show("prize", 0.5, {});
}

} // namespace
