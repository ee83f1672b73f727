/*
 * Checks the audio manager against a fake player that records what is played and fake preferences
 * that hold the mute settings. Sounds are requested through the manager or the free functions, and
 * the tests then read the clips, volumes and stored numbers. The last test compares the recordings
 * themselves.
 */
#include "foundation/audio/AudioManager.h"
#include "platform/core/Lifetime.h"
#include "support/platform/FakeAudio.h"
#include "support/platform/FakeStorage.h"
#include "support/platform/LoopTest.h"

#include <QFile>

using namespace Tessaron;

namespace {

class AudioTest : public LoopTest {
protected:
    // Runs before the members are destroyed, so whatever ends here can still use the fake audio
    // and preferences.
    ~AudioTest() override { EndLifetimes(); }

    static AudioManager& Manager() { return *AudioManager::Instance(); }

    FakeAudio audio;
    FakePreferences preferences;
};

TEST_F(AudioTest, OnlyClicksAreDroppedSoonAfterAClick) {
    // Game time stands still, so the pause between clicks has to be measured in real time.
    Time::SetScale(0);
    PlayClick();
    Advance(0.3);
    PlayClick();
    PlaySFX(SFX::Hint);
    EXPECT_EQ(audio.TimesHeard("Click"), 1);
    EXPECT_EQ(audio.TimesHeard("Hint"), 1);

    Advance(0.3);
    // This is 0.6 seconds after the click that was heard but only 0.3 after the dropped one, so a
    // dropped click doesn't start the wait again.
    PlayClick();
    EXPECT_EQ(audio.TimesHeard("Click"), 2);
}

TEST_F(AudioTest, MutingMusicActsAtOnceAndOutlivesTheScene) {
    Manager().PlayMusic(Music::menu);
    EXPECT_EQ(audio.TimesHeard("menu"), 1);
    EXPECT_TRUE(audio.played.back().loop);

    Manager().Mute_Music();
    EXPECT_TRUE(audio.players.front()->muted);
    EXPECT_EQ(preferences.GetInt("MUSICKEY"), 1);

    Lifetime::Scene().End();
    Manager().PlayMusic(Music::menu);
    PlaySFX(SFX::Hint);
    // The menu music outlived the scene, so asking for it again doesn't start it a second time.
    EXPECT_EQ(audio.TimesHeard("menu"), 1);
    EXPECT_EQ(audio.TimesHeard("Hint"), 1);

    Manager().Mute_Music();
    EXPECT_FALSE(audio.players.front()->muted);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(preferences.GetInt("MUSICKEY", -1), 0);
}

TEST_F(AudioTest, AnEffectStartedMutedHasNoVolumeToComeBackWith) {
    // Only 1 means muted; another number such as 2 leaves effects on.
    preferences.SetInt("SFXKEY", 2);
    EXPECT_FALSE(Manager().MuteSFX());

    Manager().Mute_SFX();
    PlaySFX(SFX::WinMatch);
    ASSERT_EQ(audio.played.size(), 1U);
    // The effect is still started, but with volume 0.
    EXPECT_EQ(audio.played.back().volume, 0);
    EXPECT_EQ(preferences.GetInt("SFXKEY"), 1);
}

TEST_F(AudioTest, EveryEntryHasAClipOfItsOwn) {
    std::vector sounds{SFX::Intru,
                       SFX::SwitchTabs,
                       SFX::TileSelect,
                       SFX::BackSpace,
                       SFX::WrongWord,
                       SFX::TimeOut,
                       SFX::CorrectWord,
                       SFX::Hint,
                       SFX::DefenseEffectSFX,
                       SFX::FinishStart,
                       SFX::WinMatch,
                       SFX::LoseMatch,
                       SFX::BaseAttack,
                       SFX::NoGold,
                       SFX::Click,
                       SFX::PayCoin,
                       SFX::CollectCoins,
                       SFX::WinTutorial,
                       SFX::LevelUp,
                       SFX::matchMakingFirst,
                       SFX::matchMakingSecond,
                       SFX::matchMakingReady,
                       Music::menu,
                       Music::matchMakingSearch};
    sounds.insert(sounds.end(), Music::playerTurn.begin(), Music::playerTurn.end());
    sounds.insert(sounds.end(), Music::rivalTurn.begin(), Music::rivalTurn.end());

    std::set<QByteArray> recordings;
    for (const auto& sound : sounds) {
        // Turns "qrc:/" into ":/", the form in which QFile opens resources.
        QFile file(sound.Url().remove("qrc"));
        ASSERT_TRUE(file.open(QFile::ReadOnly)) << sound.Clip;
        // Inserting fails if the same bytes are already there, so two entries with copies of one
        // recording are caught even under different names.
        EXPECT_TRUE(recordings.insert(file.readAll()).second) << sound.Clip;
    }
}

} // namespace
