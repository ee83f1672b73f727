#pragma once

#include "platform/desktop/audio/Mixer.h"

#include <future>

namespace Platform {

/// Reads a WAV clip from the app's resources. One that cannot be read is reported and has no samples.
Recording LoadRecording(const QString& clip);

/// Feeds the mixer to the system's sound device, if there is one.
class SdlAudio : public Audio {
public:
    SdlAudio();
    ~SdlAudio() override;

    std::unique_ptr<AudioPlayer> CreatePlayer() override { return _mixer.CreatePlayer(); }
    void SetMute(bool mute) { _mixer.SetMute(mute); }

private:
    Mixer _mixer{LoadRecording};
    /// Opened on another thread, because a sound server can take seconds to answer. 0 stands for no device.
    std::future<quint32> _device;
};

} // namespace Platform
