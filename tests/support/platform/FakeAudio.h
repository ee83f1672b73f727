#pragma once

#include "platform/Audio.h"

#include <vector>

/// Records every clip that is started. No clip ever runs out by itself.
class FakeAudio : public Platform::Audio {
public:
    struct Sound {
        QString clip;
        /// With the one-shot's scale applied.
        double volume = 1;
        double pitch = 1;
        bool loop = false;
        bool muted = false;
        bool isOneShot = false;
    };

    class Player : public Platform::AudioPlayer {
    public:
        explicit Player(FakeAudio& audio) : _audio(audio) { _audio.players.push_back(this); }
        ~Player() override { std::erase(_audio.players, this); }

        void SetClip(const QString& value) override { clip = value; }
        void SetVolume(double value) override { volume = value; }
        void SetPitch(double value) override { pitch = value; }
        void SetLoop(bool value) override { loop = value; }
        void SetMute(bool value) override { muted = value; }

        void Play() override {
            playing = true;
            paused = false;
            _audio.played.push_back({clip, volume, pitch, loop, muted});
        }
        void PlayOneShot(const QString& shot, double volumeScale) override {
            _audio.played.push_back({shot, volume * volumeScale, pitch, false, muted, true});
        }
        void Stop() override { playing = false; }
        void Pause() override { paused = true; }
        void UnPause() override { paused = false; }

        QString clip;
        double volume = 1;
        double pitch = 1;
        bool loop = false;
        bool muted = false;
        bool playing = false;
        bool paused = false;

    private:
        FakeAudio& _audio;
    };

    std::unique_ptr<Platform::AudioPlayer> CreatePlayer() override { return std::make_unique<Player>(*this); }

    /// How often a clip whose name contains the text was started so that it could be heard.
    int TimesHeard(const QString& text) const {
        int count = 0;
        for (const Sound& sound : played)
            count += sound.clip.contains(text) && !sound.muted && sound.volume > 0;
        return count;
    }

    std::vector<Sound> played;
    /// The players that exist, oldest first.
    std::vector<Player*> players;
};
