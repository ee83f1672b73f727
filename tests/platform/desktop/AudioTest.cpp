/*
 * Mixes short made-up recordings and compares the output sample by sample, then checks that the
 * bundled sounds can be decoded. Each call of Next moves the playing sounds on, so the order of
 * calls decides which samples are heard.
 */
#include "platform/desktop/audio/SdlAudio.h"

#include <QDirIterator>

#include <gmock/gmock.h>

using namespace Platform;
using testing::ElementsAre;

namespace {

class Mixing : public testing::Test {
protected:
    std::vector<float> Next(int count) {
        // Filled with 9 so that samples the mixer fails to overwrite would show, even where
        // silence is expected.
        std::vector<float> output(count, 9);
        mixer.Mix(output);
        return output;
    }

    // The clip already has the mixer's rate, so its three samples come out unchanged at pitch 1.
    // Other names give an empty recording.
    Mixer mixer{[](const QString& clip) {
        return clip == "ramp" ? Recording{Mixer::SampleRate, {0.25, 0.5, 0.75}} : Recording{};
    }};
    std::unique_ptr<AudioPlayer> player = mixer.CreatePlayer();
};

TEST_F(Mixing, ATrackFollowsVolumePitchAndLoop) {
    player->SetClip("ramp");
    player->SetVolume(0.5);
    player->Play();
    EXPECT_THAT(Next(4), ElementsAre(0.125, 0.25, 0.375, 0));

    player->SetVolume(1);
    player->SetPitch(1.5);
    player->SetLoop(true);
    player->Play();
    // The positions are 0, 1.5, then 3, which wraps to 0. Position 1.5 lies halfway between 0.5
    // and 0.75, giving 0.625.
    EXPECT_THAT(Next(4), ElementsAre(0.25, 0.625, 0.25, 0.625));

    player->SetClip("missing");
    player->Play();
    EXPECT_THAT(Next(2), ElementsAre(0, 0));
}

TEST_F(Mixing, OneShotsOverlapWithoutOverflowing) {
    player->PlayOneShot("ramp");
    Next(1);
    player->PlayOneShot("ramp");
    player->PlayOneShot("ramp", 0);
    // The first sound is one sample ahead: 0.5 + 0.25, then 0.75 + 0.5 = 1.25 held at 1, then 0.75
    // alone. The one with volume 0 adds nothing.
    EXPECT_THAT(Next(4), ElementsAre(0.75, 1, 0.75, 0));
}

TEST_F(Mixing, APausedSoundWaitsAndAMutedOneGoesOn) {
    player->PlayOneShot("ramp");
    player->Pause();
    EXPECT_THAT(Next(2), ElementsAre(0, 0));
    player->UnPause();
    player->SetMute(true);
    EXPECT_THAT(Next(1), ElementsAre(0));
    player->SetMute(false);
    // The muted sound moved past 0.25 unheard, while the pause before it used up no samples.
    EXPECT_THAT(Next(1), ElementsAre(0.5));

    player.reset();
    // One sample, 0.75, was still to come, but it ends with its player.
    EXPECT_THAT(Next(1), ElementsAre(0));
}

TEST(Sounds, EveryClipDecodesToSomethingAudible) {
    QDirIterator clips(":/sounds", QDir::Files);
    ASSERT_TRUE(clips.hasNext());
    while (clips.hasNext()) {
        const QString clip = "qrc" + clips.next();
        const Recording recording = LoadRecording(clip);
        EXPECT_EQ(recording.sampleRate, Mixer::SampleRate) << clip;
        EXPECT_TRUE(std::ranges::any_of(recording.samples, [](float sample) { return sample > 0.02; })) << clip;
    }
}

} // namespace
