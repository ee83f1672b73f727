/*
 * Fills one dialog page either as a question with two answers or as a notice with one. Both Show
 * overloads call Open first, which brings the page up and picks the button group, and then write
 * captions and bind answers for that group alone. The same controls serve dialog after dialog, so
 * whatever a Show leaves unset keeps its earlier value.
 */
#include "foundation/ui/PopUpController.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/ui/SupportDesk.h"

namespace Tessaron::UI {

void PopUpController::OnCreated() {
    PageManager::OnCreated();
    Bind(mSendLogBtn, [] { SupportDesk::Get().AskForHelp(); });
}

void PopUpController::Show(const QString& message, Action yes, Action cancel, const QString& yesCaption,
                           const QString& cancelCaption, int messageSize) {
    Open(message, messageSize, true);
    mYesTxt->SetText(yesCaption);
    mCancellTxt->SetText(cancelCaption);
    SetAnswer(mYesBtn, std::move(yes));
    SetAnswer(mCancellBtn, std::move(cancel));
}

void PopUpController::Show(const QString& message, Action ok, const QString& okCaption, int messageSize, int okSize,
                           bool showSendLog) {
    Open(message, messageSize, false);
    mOkTxt->SetText(okCaption);
    mOkTxt->SetFontSize(okSize);
    // OnCreated binds this button once; a notice decides just whether it can be seen.
    mSendLogBtn->SetActive(showSendLog);
    SetAnswer(mOkBtn, std::move(ok));
}

void PopUpController::Open(const QString& message, int messageSize, bool asQuestion) {
    // One answer often leads straight to the next dialog, which the fading one must not swallow.
    FinishHiding();
    PageManager::Show();
    mOkRoot->SetActive(!asQuestion);
    mYesOrNoBtnRoot->SetActive(asQuestion);
    mMessageTxt->SetText(message);
    mMessageTxt->SetFontSize(messageSize);
}

void PopUpController::SetAnswer(Button* button, Action action) {
    // The action moves into the handler because the tap comes long after Show has returned.
    button->onClick.Set(this, [action = std::move(action)] {
        action();
        PlayClick();
    });
}

} // namespace Tessaron::UI
