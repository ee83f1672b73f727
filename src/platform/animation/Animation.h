#pragma once

#include "platform/animation/Ease.h"
#include "platform/animation/LoopType.h"
#include "platform/core/FrameLoop.h"

class Track;
class SequenceTrack;

/// A handle to something that Animate started; copies refer to the same animation, and an empty handle ignores every
/// call. The animation plays from the next frame on, so it can be set up in one expression:
///
///     _pulse = Animate::Scale(icon, 1.1, 0.5).SetEase(Ease::InOutSine).SetLoops(Animation::Endless, LoopType::Yoyo);
///
/// Dropping the handle leaves it playing. It ends silently with its target, its owner or the scene.
class Animation {
public:
    static constexpr int Endless = -1;

    Animation() = default;
    explicit Animation(std::shared_ptr<Track> track) : _track(std::move(track)) {}

    Animation SetEase(Ease::Kind ease) const;
    Animation SetDelay(double seconds) const;
    /// An endless animation rests while its target is hidden.
    Animation SetLoops(int loops, LoopType::Kind type = LoopType::Restart) const;
    /// Game time unless set.
    Animation SetTime(TimeKind kind) const;
    /// For callbacks that use an object which may die before both the target and the scene.
    Animation SetOwner(Scope* owner) const;

    Animation OnUpdate(Action action) const;
    Animation OnComplete(Action action) const;

    void Pause() const;
    void Play() const;
    /// Stops it where it is; no callback runs any more.
    void Kill() const;
    /// Whether it has yet to end.
    bool IsActive() const;

protected:
    std::shared_ptr<Track> _track;

    friend class Sequence;
};

/// Animations played one after another or side by side. Set each one up before it is added: the sequence takes it
/// over, and it reads its start value when its turn comes.
class Sequence : public Animation {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceTrack> track);

    /// Plays after everything that has been added so far.
    Sequence Append(const Animation& animation) const;
    /// Plays together with what was appended last.
    Sequence Join(const Animation& animation) const;
    Sequence Insert(double atSeconds, const Animation& animation) const;
    Sequence AppendInterval(double seconds) const;
    Sequence AppendCallback(Action action) const;

private:
    SequenceTrack& Timeline() const;
};
