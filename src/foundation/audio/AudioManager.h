#pragma once

#include <QString>

#include <array>
#include <memory>

namespace Platform {
class AudioPlayer;
}

namespace Tessaron {

/// Plays one music track at a time and any number of effects over it. It is made on first use and dies with the scene.
class AudioManager {
public:
    struct SoundClass {
        /// The name of a file in qrc:/sounds, without its extension.
        const char* Clip;
        double Volume = 1;
        double Pitch = 1;
        bool Loop = false;

        QString Url() const { return QString("qrc:/sounds/%1.wav").arg(Clip); }
    };

    struct MusicClass;
    struct SFXClass;
    static const MusicClass Music;
    static const SFXClass SFX;

    static constexpr auto SFXKEY = "SFXKEY";
    static constexpr auto MUSICKEY = "MUSICKEY";

    static AudioManager* Instance();

    AudioManager();
    ~AudioManager();

    /// Replaces the track that is playing, from its start.
    void PlayMusic(const SoundClass& sound);
    void StopMusic();
    /// A click that follows another within half a second is dropped.
    void PlaySFX(const SoundClass& sound);

    void PauseSounds();
    void UnPauseSounds();

    bool MuteMusic() const { return _muteMusic; }
    bool MuteSFX() const { return _muteSfx; }
    /// Each flips its setting and stores it.
    void Mute_Music();
    void Mute_SFX();

    /// For callers that only want the manager to exist.
    void CallEmpty() {}

private:
    std::unique_ptr<Platform::AudioPlayer> musicPlayer;
    std::unique_ptr<Platform::AudioPlayer> sfxPlayer;
    bool _muteMusic;
    bool _muteSfx;
    bool mBlockSFXPlayer = false;
};

struct AudioManager::MusicClass {
    static constexpr SoundClass menu{"menu", 0.4, 1, true};
    static constexpr SoundClass matchMakingSearch{"matchMakingSearch", 0.45, 1, true};
    /// By the stage of the turn timer, from calm to urgent.
    static constexpr std::array<SoundClass, 3> playerTurn{
        {{"playerTurn0", 0.3, 1, true}, {"playerTurn1", 0.35, 1, true}, {"playerTurn2", 0.42, 1, true}}};
    static constexpr std::array<SoundClass, 3> rivalTurn{
        {{"rivalTurn0", 0.28, 1, true}, {"rivalTurn1", 0.3, 1, true}, {"rivalTurn2", 0.34, 1, true}}};
};

struct AudioManager::SFXClass {
    static constexpr SoundClass Intru{"Intru", 0.8};
    static constexpr SoundClass SwitchTabs{"SwitchTabs", 0.6};
    static constexpr SoundClass TileSelect{"TileSelect", 0.7};
    static constexpr SoundClass BackSpace{"BackSpace", 0.6};
    static constexpr SoundClass WrongWord{"WrongWord", 0.8};
    static constexpr SoundClass TimeOut{"TimeOut", 0.8};
    static constexpr SoundClass CorrectWord{"CorrectWord", 0.8};
    static constexpr SoundClass Hint{"Hint", 0.7};
    static constexpr SoundClass DefenseEffectSFX{"DefenseEffectSFX", 0.8};
    static constexpr SoundClass FinishStart{"FinishStart", 0.8};
    static constexpr SoundClass WinMatch{"WinMatch", 0.9};
    static constexpr SoundClass LoseMatch{"LoseMatch", 0.8};
    static constexpr SoundClass BaseAttack{"BaseAttack", 0.9};
    static constexpr SoundClass NoGold{"NoGold", 0.6};
    static constexpr SoundClass Click{"Click", 0.6};
    static constexpr SoundClass PayCoin{"PayCoin", 0.6};
    static constexpr SoundClass CollectCoins{"CollectCoins", 0.7};
    static constexpr SoundClass WinTutorial{"WinTutorial", 0.8};
    static constexpr SoundClass LevelUp{"LevelUp", 0.8};
    static constexpr SoundClass matchMakingFirst{"matchMakingFirst", 0.8};
    static constexpr SoundClass matchMakingSecond{"matchMakingSecond", 0.8};
    static constexpr SoundClass matchMakingReady{"matchMakingReady", 0.8};
};

using Music = AudioManager::MusicClass;
using SFX = AudioManager::SFXClass;

/// `PlaySFX(SFX::PayCoin)`
inline void PlaySFX(const AudioManager::SoundClass& sound) {
    AudioManager::Instance()->PlaySFX(sound);
}

/// The sound of nearly every button.
inline void PlayClick() {
    PlaySFX(SFX::Click);
}

} // namespace Tessaron
