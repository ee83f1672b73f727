#pragma once

#include "platform/animation/Ease.h"
#include "platform/animation/LoopType.h"
#include "platform/core/FrameLoop.h"

#include <QPointer>
#include <QQuickItem>

/// The machinery behind an Animation: a stretch of time that can be shown at any moment of it.
class Track : public std::enable_shared_from_this<Track> {
public:
    struct Settings {
        Ease::Kind ease = Ease::Default;
        double delay = 0;
        /// Negative for endless.
        int loops = 1;
        LoopType::Kind loopType = LoopType::Restart;
        TimeKind time = TimeKind::Game;
        bool paused = false;
        Action onUpdate;
        Action onComplete;
    };

    explicit Track(double duration) : _duration(std::max(duration, 0.0)) {}
    virtual ~Track() = default;

    void EndWith(Scope* owner) { _owner = owner->Token(); }
    void EndWith(QQuickItem* target) { _target = target; }

    /// Lets the frame loop play it from the next frame on.
    void Start();
    /// Takes it from the frame loop, for a sequence to play.
    void Detach() const { _routine.Stop(); }
    void Kill();

    bool IsActive() const { return _routine.IsRunning() && IsAlive(); }
    /// From the start of the delay to the end of the last loop.
    double Length() const { return settings.delay + PlayTime(); }

    /// Shows the moment that lies `time` seconds after the start of the delay.
    void Seek(double time);

    Settings settings;

protected:
    /// Shows one loop at an eased progress: 0 at its start and 1 at its end.
    virtual void Show(double progress) = 0;
    /// Prepares for a loop that plays from the start again.
    virtual void Rewind() {}

    bool IsAlive() const;
    double Duration() const { return _duration; }
    void Extend(double duration) { _duration = std::max(_duration, duration); }

private:
    static constexpr double NotBegun = -1;

    static Task<> Play(std::shared_ptr<Track> track);

    bool IsEndless() const { return settings.loops < 0 && _duration > 0; }
    bool IsResting() const;
    double PlayTime() const;
    void ShowPosition(double position);
    void ShowLoop(double progress);
    void Notify(Action callback) const;

    double _duration;
    double _position = NotBegun;
    qint64 _loop = 0;
    bool _killed = false;
    std::optional<std::weak_ptr<const void>> _owner;
    std::optional<QPointer<QQuickItem>> _target;
    Routine _routine;
};

/// Changes one value along its ease.
class ValueTrack : public Track {
public:
    using Step = std::function<void(double eased)>;
    /// Reads the start value and gives the step. It is called when the track begins, which may be long after it was
    /// made.
    using Begin = std::function<Step()>;

    ValueTrack(double duration, Begin begin) : Track(duration), _begin(std::move(begin)) {}

private:
    void Show(double progress) override;

    Begin _begin;
    Step _step;
};

/// Plays other tracks, each from its own offset.
class SequenceTrack : public Track {
public:
    SequenceTrack() : Track(0) { settings.ease = Ease::Linear; }

    void Append(std::shared_ptr<Track> track);
    void Join(std::shared_ptr<Track> track);
    void Insert(double offset, std::shared_ptr<Track> track);

private:
    struct Entry {
        double offset;
        std::shared_ptr<Track> track;
    };

    void Show(double progress) override;
    void Rewind() override;
    void SeekEntries(double time);

    std::vector<Entry> _entries;
    double _lastAppendedAt = 0;
    double _time = 0;
};
