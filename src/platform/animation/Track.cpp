#include "platform/animation/Track.h"

#include "platform/core/Lifetime.h"

#include <limits>

namespace {

// Sums of frame lengths fall a hair short of the duration that they add up to.
constexpr double Tolerance = 1e-9;

} // namespace

void Track::Start() {
    _routine = Lifetime::Scene().Run(Play(shared_from_this()));
}

void Track::Kill() {
    _killed = true;
    _routine.Stop();
}

Task<> Track::Play(std::shared_ptr<Track> track) {
    double elapsed = 0;
    do {
        co_await NextFrame();
        if (track->IsAlive() && !track->IsResting()) {
            elapsed += Time::Delta(track->settings.time);
            track->Seek(elapsed);
        }
    } while (track->IsAlive() && track->_position < track->PlayTime());
}

bool Track::IsAlive() const {
    return !_killed && !(_owner && _owner->expired()) && !(_target && _target->isNull());
}

// Nobody waits for the end of an endless animation, so it need not play while it cannot be seen.
bool Track::IsResting() const {
    return settings.paused || (IsEndless() && _target && !(*_target)->isVisible());
}

double Track::PlayTime() const {
    return IsEndless() ? std::numeric_limits<double>::infinity() : _duration * std::max(settings.loops, 1);
}

void Track::Seek(double time) {
    const double end = PlayTime();
    double position = time - settings.delay;
    if (position + Tolerance >= end)
        position = end;
    else if (position < 0)
        position = NotBegun;
    if (position == _position || !IsAlive())
        return;

    _position = position;
    ShowPosition(std::max(position, 0.0));
    if (position == NotBegun)
        Rewind();
    Notify(settings.onUpdate);
    if (position == end)
        Notify(settings.onComplete);
}

void Track::ShowPosition(double position) {
    if (_duration == 0) {
        ShowLoop(_position == NotBegun ? 0 : 1);
        return;
    }
    const double played = position / _duration;
    const qint64 loop = position == PlayTime() ? qRound64(played) - 1 : static_cast<qint64>(played);
    if (loop != _loop) {
        // A frame that crosses into the next loop must not skip what the old one still had to do.
        if (loop > _loop)
            ShowLoop(1);
        if (settings.loopType == LoopType::Restart)
            Rewind();
        _loop = loop;
    }
    ShowLoop(position == PlayTime() ? 1 : played - static_cast<double>(loop));
}

void Track::ShowLoop(double progress) {
    const bool backwards = settings.loopType == LoopType::Yoyo && _loop % 2 == 1;
    if (IsAlive())
        Show(Ease::Apply(settings.ease, backwards ? 1 - progress : progress));
}

// By value: a callback may replace itself.
void Track::Notify(Action callback) const {
    if (callback && IsAlive())
        callback();
}

void ValueTrack::Show(double progress) {
    if (!_step)
        _step = _begin();
    _step(progress);
}

void SequenceTrack::Append(std::shared_ptr<Track> track) {
    _lastAppendedAt = Duration();
    Join(std::move(track));
}

void SequenceTrack::Join(std::shared_ptr<Track> track) {
    Insert(_lastAppendedAt, std::move(track));
}

void SequenceTrack::Insert(double offset, std::shared_ptr<Track> track) {
    if (!std::isfinite(track->Length()))
        throw ArgumentError("A sequence cannot hold an endless animation");
    track->Detach();
    Extend(offset + track->Length());
    _entries.push_back({offset, std::move(track)});
}

void SequenceTrack::Show(double progress) {
    SeekEntries(progress * Duration());
}

void SequenceTrack::Rewind() {
    SeekEntries(-1);
}

// Where two entries change one value, the one nearer to the new moment has the last word.
void SequenceTrack::SeekEntries(double time) {
    const bool forwards = time >= std::exchange(_time, time);
    const std::size_t count = _entries.size();
    for (std::size_t step = 0; step < count && IsAlive(); ++step) {
        const Entry entry = _entries[forwards ? step : count - 1 - step];
        entry.track->Seek(time - entry.offset);
    }
}
