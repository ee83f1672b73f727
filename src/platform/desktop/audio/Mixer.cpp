/*
 * Mixes the sounds of all players into one mono buffer. A player's methods set up voices, each a
 * recording with a position, and Mix advances every unpaused voice while adding its samples to the
 * output. The two sides may run on different threads, so whatever Mix reads is changed under the
 * mixer's lock. Recordings are loaded on the player's side, before that lock is taken.
 */
#include "platform/desktop/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

constexpr double LowestPitch = 0.05;
/// Beyond this many sounds on one player the oldest gives way. It also bounds them when no device plays them.
constexpr std::size_t MaxOneShots = 16;

/// One recording on its way through the speaker.
struct Voice {
    const Recording* recording = nullptr;
    double pitch = 1;
    double volumeScale = 1;
    bool loops = false;
    double position = 0;

    // A recording without samples is over at once, which keeps Sample and the loop's fmod away
    // from an empty vector.
    bool IsOver() const { return !recording || position >= static_cast<double>(recording->samples.size()); }

    void AddTo(std::span<float> output, double volume) {
        for (float& sample : output) {
            if (IsOver())
                return;
            sample += static_cast<float>(Sample() * volume * volumeScale);
            // The step resamples and shifts the pitch together: a 44100 Hz recording at pitch 1
            // moves 2 samples per output sample, an 11025 Hz one half a sample.
            position += pitch * recording->sampleRate / Mixer::SampleRate;
            // Keeps the fraction when wrapping: 10.5 in a recording of 10 samples becomes 0.5, so
            // a loop stays in time.
            if (loops)
                position = std::fmod(position, static_cast<double>(recording->samples.size()));
        }
    }

    double Sample() const {
        const std::vector<float>& samples = recording->samples;
        const auto index = static_cast<std::size_t>(position);
        // After the last sample a loop blends into its first one, and any other sound into
        // silence.
        const float afterEnd = loops ? samples.front() : 0;
        const float next = index + 1 < samples.size() ? samples[index + 1] : afterEnd;
        // Position 3.25 gives three quarters of sample 3 and one quarter of sample 4.
        return std::lerp(samples[index], next, position - std::floor(position));
    }
};

} // namespace

class Mixer::Player : public AudioPlayer {
public:
    explicit Player(Mixer& mixer) : _mixer(mixer) {
        const std::scoped_lock lock(_mixer._lock);
        _mixer._players.push_back(this);
    }

    ~Player() override {
        const std::scoped_lock lock(_mixer._lock);
        std::erase(_mixer._players, this);
    }

    void SetClip(const QString& clip) override { _clip = clip; }
    void SetPitch(double pitch) override { _pitch = std::max(LowestPitch, pitch); }
    void SetLoop(bool loop) override { _loops = loop; }
    void SetVolume(double volume) override { Change(_volume, std::clamp(volume, 0.0, 1.0)); }
    void SetMute(bool mute) override { Change(_isMuted, mute); }
    void Pause() override { Change(_isPaused, true); }
    void UnPause() override { Change(_isPaused, false); }

    void Play() override {
        // The arguments are evaluated before Change locks, so loading a clip does not hold up Mix.
        // The new voice starts at position 0, so playing again restarts the track.
        Change(_track, Voice{.recording = &_mixer.RecordingOf(_clip), .pitch = _pitch, .loops = _loops});
        UnPause();
    }

    void PlayOneShot(const QString& clip, double volumeScale) override {
        const Voice voice{.recording = &_mixer.RecordingOf(clip), .pitch = _pitch, .volumeScale = volumeScale};
        // Taken once for all the changes below. The mutex is not recursive, so Change and UnPause
        // cannot be called while it is held.
        const std::scoped_lock lock(_mixer._lock);
        if (_oneShots.size() == MaxOneShots)
            _oneShots.erase(_oneShots.begin());
        _oneShots.push_back(voice);
        _isPaused = false;
    }

    void Stop() override {
        const std::scoped_lock lock(_mixer._lock);
        // A voice without a recording counts as over and adds nothing.
        _track = {};
        _oneShots.clear();
    }

    /// The caller holds the lock.
    void AddTo(std::span<float> output) {
        if (_isPaused)
            return;
        // Muting only zeroes the volume, so positions still advance, whereas a pause returns above
        // and freezes them.
        const double volume = _isMuted || _mixer._isMuted ? 0 : _volume;
        _track.AddTo(output, volume);
        for (Voice& voice : _oneShots)
            voice.AddTo(output, volume);
        std::erase_if(_oneShots, std::mem_fn(&Voice::IsOver));
    }

private:
    template <class T>
    void Change(T& field, T value) {
        const std::scoped_lock lock(_mixer._lock);
        field = value;
    }

    Mixer& _mixer;
    // These three are read only by the player's own methods, so they need no lock. Changing them
    // affects the next Play or PlayOneShot, not what already sounds.
    QString _clip;
    double _pitch = 1;
    bool _loops = false;

    double _volume = 1;
    bool _isMuted = false;
    bool _isPaused = false;
    Voice _track;
    std::vector<Voice> _oneShots;
};

std::unique_ptr<AudioPlayer> Mixer::CreatePlayer() {
    return std::make_unique<Player>(*this);
}

void Mixer::SetMute(bool mute) {
    const std::scoped_lock lock(_lock);
    _isMuted = mute;
}

void Mixer::Mix(std::span<float> output) {
    std::fill(output.begin(), output.end(), 0.0F);
    const std::scoped_lock lock(_lock);
    for (Player* player : _players)
        player->AddTo(output);
    // Clamped after adding up: two samples of 0.8 make 1.6 and come out as 1.
    for (float& sample : output)
        sample = std::clamp(sample, -1.0F, 1.0F);
}

const Recording& Mixer::RecordingOf(const QString& clip) {
    // A clip that failed to load is kept as an empty recording and not tried again. Voices hold
    // pointers to these entries, which stay valid because a std::map does not move its elements on
    // insertion.
    if (!_recordings.contains(clip))
        _recordings.emplace(clip, clip.isEmpty() ? Recording() : _load(clip));
    return _recordings.at(clip);
}

} // namespace Platform
