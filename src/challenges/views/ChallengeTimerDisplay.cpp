/*
 * Shows the time left and runs an action when it is up. Init sets the duration and the action, the
 * frame loop advances the timer, and SetTime rewrites the text after each whole second. An empty
 * text from GetTime is the sign that the time is up, and it leads to ResetData.
 */
#include "challenges/views/ChallengeTimerDisplay.h"

#include "foundation/text/TimeHelper.h"

namespace Items::Challenge {

bool CountDownTimer::Update() {
    if (_duration <= 0)
        return false;
    _timer += Time::Delta();
    if (_timer < Interval)
        return false;
    _timer = 0;
    _duration -= Interval;
    return true;
}

QString CountDownTimer::GetTime() const {
    using namespace std::chrono_literals;
    using enum Helpers::TimeHelper::TimeFormat;
    if (_duration <= 0)
        return {};
    const std::chrono::seconds left(static_cast<qint64>(_duration));
    // The first unit that fits decides: 90 seconds give minutes and seconds, 7200 give hours and
    // minutes.
    const auto format = left >= 24h ? DayHour : left >= 1h ? HourMinute : left >= 1min ? MinuteSecond : Second;
    return Helpers::TimeHelper::GetFormattedTimeString(left.count(), format, _largestUnitOnly);
}

void ChallengeTimerDisplay::OnCreated() {
    FrameLoop::OnUpdate().Add(this, [this] {
        if (_countDownTimer && _countDownTimer->Update())
            SetTime();
    });
}

void ChallengeTimerDisplay::Init(double seconds, Action onTimesUp) {
    if (seconds <= 0) {
        ResetData();
        return;
    }
    if (_countDownTimer)
        _countDownTimer->SetDuration(seconds);
    else
        _countDownTimer.emplace(seconds, largestUnitOnly);
    _onTimesUp = std::move(onTimesUp);
    SetTime();
}

void ChallengeTimerDisplay::SetTime() {
    timerTxt->SetText(_countDownTimer ? _countDownTimer->GetTime() : QString());
    if (timerTxt->GetText().isEmpty())
        ResetData();
}

void ChallengeTimerDisplay::ResetData() {
    timerTxt->SetText(QString());
    // The timer goes before the action runs, since the action may call Init and start a new one.
    _countDownTimer.reset();
    // Only once: the action refreshes the screen, which may well find that the time is still up.
    if (const Action onTimesUp = std::exchange(_onTimesUp, nullptr))
        onTimesUp();
}

} // namespace Items::Challenge
