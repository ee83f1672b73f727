/*
 * Moves a playback position forward by real elapsed time and announces the end of each pass.
 */
#include "platform/widgets/ClipPlayer.h"

void ClipPlayer::Play() {
    if (_time >= _duration)
        SetPosition(0);
    SetPlaying(true);
}

void ClipPlayer::Stop() {
    SetPlaying(false);
    SetPosition(0);
}

void ClipPlayer::Update() {
    if (!_playing)
        return;
    const double reached = _time + Time::Delta(TimeKind::Real);
    if (reached < _duration) {
        SetPosition(reached);
        return;
    }
    SetPosition(loop ? 0 : _duration);
    SetPlaying(loop);
    // Raised last, so a handler's own Play or Stop stands.
    onFinished.Raise();
}
