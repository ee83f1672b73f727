#pragma once

#include "match/hud/parts/AnswerLine.h"

namespace Tessaron::UI::Hud {

/// The answer line of a match. It tells the rival of every change.
class AnswerClass : public Tessaron::UI::Hud::AnswerLine {
    Q_OBJECT
    QML_NAMED_ELEMENT(HudAnswer)

public:
    void Initialize();
    void CheckHold();

    void SetAnswer(const QString& letter, int cell);
    void RemoveWord(int cell);
    /// Empties only the text that shows.
    void Reset() const { mAnswerTxt->SetText(QString()); }

    void RefreshKeys() override;
    void TurnOnOffSendBtn(bool forceOff = false) const;
    void TurnOnOffClearBtn(bool forceOff = false) const;

private:
    void Send();
    void Clear();
    void OnWordChanged();
};

} // namespace Tessaron::UI::Hud
