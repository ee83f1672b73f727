#pragma once

#include "accounts/pages/phone/EntryPage.h"

namespace Tessaron::UI {

/// Takes the one-time code. For two minutes after a code was sent no other may be asked for; the lock and the number
/// are stored, so they hold for both flows and across a restart.
class CodeEntryPage : public Tessaron::UI::EntryPage {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_REF(Text, mTimerTxt)
    SCENE_REF(Text, phoneNumberTxt)

    /// Whether the lock has run out.
    static bool CanEditNumber();
    static void SetPhoneNumber(const QString& number);
    /// Starts the lock.
    static void UpdateTimer();

    void Show() override;
    void Hide() override;

protected:
    void OnCreated() override;

    virtual Task<> Confirm(QString number, QString code) = 0;
    virtual void BackToPhoneNumber() = 0;
    virtual void LeaveFlow() = 0;

    void RefuseCode() const;

private:
    void Accept() override;
    void GoBack() override { CanEditNumber() ? BackToPhoneNumber() : LeaveFlow(); }
    Task<> CountDown();

    Routine _countdown;
};

} // namespace Tessaron::UI
