/*
 * Plays music and effects through two separate players, each with its own mute flag that is read
 * from the preferences at construction. Every sound is loaded with its own volume and pitch and
 * the current flag, and toggling a flag updates the player and the stored value together.
 */
#include "foundation/audio/AudioManager.h"

#include "foundation/core/ActionScheduler.h"
#include "platform/Audio.h"
#include "platform/Preferences.h"
#include "platform/core/Lifetime.h"

namespace Tessaron {

namespace {

constexpr double ClickBlockSeconds = 0.5;

bool IsStoredAsMuted(const QString& key) {
    return Platform::Preferences::Get().GetInt(key) == 1;
}

// Takes the flag by reference, so the manager's own field flips. The 1 written here is the value
// that IsStoredAsMuted looks for.
void ToggleMute(bool& muted, Platform::AudioPlayer& player, const QString& key) {
    muted = !muted;
    player.SetMute(muted);
    Platform::Preferences::Get().SetInt(key, muted ? 1 : 0);
}

void Load(Platform::AudioPlayer& player, const AudioManager::SoundClass& sound, bool muted) {
    player.SetClip(sound.Url());
    player.SetMute(muted);
    player.SetVolume(sound.Volume);
    player.SetPitch(sound.Pitch);
}

} // namespace

const AudioManager::MusicClass AudioManager::Music{};
const AudioManager::SFXClass AudioManager::SFX{};

AudioManager* AudioManager::Instance() {
    return &PerScene<AudioManager>();
}

AudioManager::AudioManager()
    : musicPlayer(Platform::Audio::Get().CreatePlayer()), sfxPlayer(Platform::Audio::Get().CreatePlayer()),
      _muteMusic(IsStoredAsMuted(MUSICKEY)), _muteSfx(IsStoredAsMuted(SFXKEY)) {}

// Defined here because the header only forward-declares AudioPlayer, and unique_ptr needs the
// complete type to delete it.
AudioManager::~AudioManager() = default;

void AudioManager::PlayMusic(const SoundClass& sound) {
    Load(*musicPlayer, sound, _muteMusic);
    // Looping is set here and not in Load, so the Loop field has no effect on a sound passed to
    // PlaySFX.
    musicPlayer->SetLoop(sound.Loop);
    musicPlayer->Play();
}

void AudioManager::StopMusic() {
    musicPlayer->Stop();
}

void AudioManager::PlaySFX(const SoundClass& sound) {
    if (sound.Url() == SFXClass::Click.Url()) {
        // Dropped clicks do not extend the block: of clicks at 0, 0.3 and 0.6 seconds, the first
        // and last play. The delay is unscaled, so slowed game time does not lengthen it.
        if (std::exchange(mBlockSFXPlayer, true))
            return;
        ActionScheduler::Instance()->CallAction([this] { mBlockSFXPlayer = false; }, ClickBlockSeconds, false);
    }
    Load(*sfxPlayer, sound, _muteSfx);
    // An effect that starts muted stays silent even if the mute is lifted while it plays.
    sfxPlayer->PlayOneShot(sound.Url(), _muteSfx ? 0 : 1);
}

void AudioManager::PauseSounds() {
    sfxPlayer->Pause();
    musicPlayer->Pause();
}

void AudioManager::UnPauseSounds() {
    sfxPlayer->UnPause();
    musicPlayer->UnPause();
}

void AudioManager::Mute_Music() {
    ToggleMute(_muteMusic, *musicPlayer, MUSICKEY);
}

void AudioManager::Mute_SFX() {
    ToggleMute(_muteSfx, *sfxPlayer, SFXKEY);
}

} // namespace Tessaron
