/*
 * Pops up a bubble for an emoji, played frame by frame, or for a phrase, held for a fixed time.
 * Both end in Reset, which schedules the hiding.
 */
#include "match/hud/chat/EmojiClass.h"

#include "foundation/core/ActionScheduler.h"

namespace Tessaron::UI::Hud {

namespace {

constexpr double PhraseSeconds = 3.3;
constexpr double LingerSeconds = 2;

} // namespace

void EmojiClass::ShowEmoji(const Cosmetic& item) {
    if (_frames.IsRunning())
        return;
    PopUp();
    icon->SetSprite(item.spr);
    _frames = Run(PlayFrames(item.sheets));
}

// Takes its own copy of the frames, since the coroutine goes on after ShowEmoji has returned.
Task<> EmojiClass::PlayFrames(QStringList frames) {
    for (const QString& frame : frames) {
        icon->SetSprite(frame);
        co_await Wait::PointPointTwoSecond();
    }
    Reset();
}

void EmojiClass::ShowPremadeText(const Cosmetic& item) {
    PopUp();
    message->SetText(item.message);
    // Reset adds its own 2 seconds, so the phrase is up for about 5.3.
    ActionScheduler::Instance()->CallAction([this] { Reset(); }, PhraseSeconds, false);
}

void EmojiClass::PopUp() const {
    root->SetActive(true);
    root->Play("Show");
}

void EmojiClass::Reset() {
    ActionScheduler::Instance()->ChangeObjState(root, false, LingerSeconds, false);
}

} // namespace Tessaron::UI::Hud
