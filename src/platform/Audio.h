#pragma once

#include "platform/core/Service.h"

#include <memory>

namespace Platform {

/// Plays one clip at a time, and any number of one-shots over it. A clip is named like "qrc:/sounds/click.wav".
/// Volume, mute and pause reach everything that it is playing; pitch and loop hold from the next start.
/// Destroying it silences it.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    virtual void SetClip(const QString& clip) = 0;
    /// From 0 to 1.
    virtual void SetVolume(double volume) = 0;
    /// The playback speed; 1 is the clip as recorded.
    virtual void SetPitch(double pitch) = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual void SetMute(bool mute) = 0;

    /// Plays the clip from its start, in place of the one playing.
    virtual void Play() = 0;
    virtual void PlayOneShot(const QString& clip, double volumeScale = 1) = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void UnPause() = 0;
};

class Audio : public Service<Audio> {
public:
    /// Without a sound device the players work on in silence.
    virtual std::unique_ptr<AudioPlayer> CreatePlayer() = 0;
};

} // namespace Platform
