/*
 * Shows one line of text at a chosen anchor and lets it rise and scale until its time is up. Show
 * sets up the text and starts Rise, which moves it frame by frame and ends by hiding the page.
 */
#include "foundation/ui/GameMessagePopUp.h"

#include <QEasingCurve>

namespace Tessaron::UI {

namespace {
constexpr float RiseHeight = 100;
}

void GameMessagePopUp::Show(const QString& text, QColor color, MessagePosition position, Text::Font font, int fontSize,
                            int seconds) {
    // Still true during the hide animation, so a message that comes then is dropped too.
    if (IsShowing())
        return;
    PageManager::Show();
    mMessageTxt->SetFontSize(fontSize);
    mMessageTxt->SetFace(font);
    mMessageTxt->SetText(text);
    mMessageTxt->SetColor(color);
    mMessageTxt->SetActive(true);
    mMessageTxt->SetParent(GetPos(position));
    Run(Rise(seconds));
}

Task<> GameMessagePopUp::Rise(double seconds) {
    const QEasingCurve ease(QEasingCurve::OutQuad);
    const float startScale = mMessageTxt->LocalScale().x();
    // With 0 seconds the loop is skipped, so nothing is divided by zero and the message goes at
    // once.
    for (double elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        const auto progress = static_cast<float>(ease.valueForProgress(elapsed / seconds));
        mMessageTxt->SetLocalScale(std::lerp(startScale, 1.F, progress));
        mMessageTxt->SetLocalPosition({0, RiseHeight * progress, 0});
        co_await NextFrame();
    }
    // The last frame drawn falls short of full progress, so the scale is set exactly here.
    mMessageTxt->SetLocalScale(1);
    TurnOffMessage();
}

void GameMessagePopUp::TurnOffMessage() {
    Hide();
    mMessageTxt->SetActive(false);
}

void GameMessagePopUp::Hide() {
    PageManager::Hide();
    mMessageTxt->SetText(QString());
}

Node* GameMessagePopUp::GetPos(MessagePosition position) const {
    switch (position) {
    case MessagePosition::Top:
        return mTopPos;
    case MessagePosition::Middle:
        return mMiddlePos;
    case MessagePosition::MiddleTop:
        return mMiddleTop;
    default:
        return mBottomPos;
    }
}

} // namespace Tessaron::UI
