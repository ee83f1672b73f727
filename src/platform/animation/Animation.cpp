/*
 * Implements the handles through which callers set up and control a track. The setters write into
 * the settings of the shared track and return another handle to it, so calls can be chained and a
 * change through one copy holds for all. A Sequence passes the tracks of other handles to its own
 * SequenceTrack, which stops them from playing by themselves.
 */
#include "platform/animation/Animation.h"

#include "platform/animation/Track.h"

namespace {

// Not started here, as the sequence that takes it plays it. The step does nothing; only the length
// matters.
Animation Interval(double seconds) {
    return Animation(std::make_shared<ValueTrack>(seconds, [] { return [](double) {}; }));
}

} // namespace

Animation Animation::SetEase(Ease::Kind ease) const {
    if (_track)
        _track->settings.ease = ease;
    return *this;
}

Animation Animation::SetDelay(double seconds) const {
    if (_track)
        _track->settings.delay = seconds;
    return *this;
}

Animation Animation::SetLoops(int loops, LoopType::Kind type) const {
    if (_track) {
        _track->settings.loops = loops;
        _track->settings.loopType = type;
    }
    return *this;
}

Animation Animation::SetTime(TimeKind kind) const {
    if (_track)
        _track->settings.time = kind;
    return *this;
}

Animation Animation::SetOwner(Scope* owner) const {
    // Replaces an earlier owner but keeps the target, so the animation ends with whichever goes
    // first.
    if (_track)
        _track->EndWith(owner);
    return *this;
}

Animation Animation::OnUpdate(Action action) const {
    if (_track)
        _track->settings.onUpdate = std::move(action);
    return *this;
}

Animation Animation::OnComplete(Action action) const {
    if (_track)
        _track->settings.onComplete = std::move(action);
    return *this;
}

void Animation::Pause() const {
    // Time does not add up while paused, so Play goes on from the same moment.
    if (_track)
        _track->settings.paused = true;
}

void Animation::Play() const {
    if (_track)
        _track->settings.paused = false;
}

void Animation::Kill() const {
    if (_track)
        _track->Kill();
}

bool Animation::IsActive() const {
    return _track && _track->IsActive();
}

Sequence::Sequence(std::shared_ptr<SequenceTrack> track) : Animation(std::move(track)) {}

Sequence Sequence::Append(const Animation& animation) const {
    if (_track && animation._track)
        Timeline().Append(animation._track);
    return *this;
}

Sequence Sequence::Join(const Animation& animation) const {
    if (_track && animation._track)
        Timeline().Join(animation._track);
    return *this;
}

Sequence Sequence::Insert(double atSeconds, const Animation& animation) const {
    if (_track && animation._track)
        Timeline().Insert(atSeconds, animation._track);
    return *this;
}

Sequence Sequence::AppendInterval(double seconds) const {
    return Append(Interval(seconds));
}

Sequence Sequence::AppendCallback(Action action) const {
    // A track of no length completes as soon as its turn comes: after 2 seconds of entries, the
    // action runs at 2 seconds.
    return Append(Interval(0).OnComplete(std::move(action)));
}

SequenceTrack& Sequence::Timeline() const {
    // The constructors admit only a SequenceTrack or nothing, so the cast holds once the caller
    // has checked for null.
    return static_cast<SequenceTrack&>(*_track);
}
