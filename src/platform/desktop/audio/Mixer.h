#pragma once

#include "platform/Audio.h"

#include <map>
#include <mutex>
#include <span>
#include <vector>

namespace Platform {

/// A mono recording with samples from -1 to 1.
struct Recording {
    int sampleRate = 0;
    std::vector<float> samples;
};

/// Adds up what its players are playing. Mix may be called from another thread than the players.
class Mixer {
public:
    /// The rate at which the game's clips are made, so that most need no resampling.
    static constexpr int SampleRate = 22050;

    /// Called once per clip. A clip without samples plays as silence.
    using Loader = std::function<Recording(const QString& clip)>;

    explicit Mixer(Loader load) : _load(std::move(load)) {}

    /// The player must not outlive the mixer.
    std::unique_ptr<AudioPlayer> CreatePlayer();
    /// Everything plays on, unheard.
    void SetMute(bool mute);

    /// Fills the buffer with the next stretch of sound.
    void Mix(std::span<float> output);

private:
    class Player;

    const Recording& RecordingOf(const QString& clip);

    Loader _load;
    std::map<QString, Recording> _recordings;

    /// Guards the two fields below and whatever the players' mixing reads.
    std::mutex _lock;
    std::vector<Player*> _players;
    bool _isMuted = false;
};

} // namespace Platform
