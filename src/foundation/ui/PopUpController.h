#pragma once

#include "foundation/ui/PageManager.h"

namespace Tessaron::UI {

/// The modal dialog: a question with two answers, or a notice with one. It never hides itself; its actions decide.
class PopUpController : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, mOkBtn)
    SCENE_REF(Button, mYesBtn)
    SCENE_REF(Button, mCancellBtn)
    SCENE_REF(Button, mSendLogBtn)
    SCENE_REF(Text, mMessageTxt)
    SCENE_REF(Text, mOkTxt)
    SCENE_REF(Text, mYesTxt)
    SCENE_REF(Text, mCancellTxt)
    SCENE_REF(Node, mYesOrNoBtnRoot)
    SCENE_REF(Node, mOkRoot)

    using PageManager::Show;
    void Show(const QString& message, Action yes, Action cancel, const QString& yesCaption,
              const QString& cancelCaption, int messageSize);
    void Show(const QString& message, Action ok, const QString& okCaption, int messageSize, int okSize,
              bool showSendLog);

protected:
    void OnCreated() override;

private:
    void Open(const QString& message, int messageSize, bool asQuestion);
    void SetAnswer(Button* button, Action action);
};

} // namespace Tessaron::UI
