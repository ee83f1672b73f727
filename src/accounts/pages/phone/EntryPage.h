#pragma once

#include "foundation/ui/PageManager.h"
#include "platform/widgets/InputField.h"

namespace Tessaron::UI {

/// A page of the phone flows: one number to type and send. Each fills the screen alone, so it always leaves by
/// naming what comes next.
class EntryPage : public PageManager {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_REF(InputField, inputField)
    SCENE_REF(Button, acceptBtn)
    SCENE_REF(Text, errorTxt)

    /// Opens with an empty field and takes the back key.
    void Show() override;

protected:
    void OnCreated() override;

    virtual void Accept() = 0;
    virtual void GoBack() = 0;

    /// Runs the request under the busy overlay. Until it ends, neither a key nor a timer can leave the page.
    void Submit(Task<> request);
    bool IsBusy() const { return _request.IsRunning(); }

    void ShowError(const QString& key) const;
    /// Hides this page, and opens the next one halfway through the animation.
    void LeaveFor(Action showNext);
    void LeaveForStart();
    /// The main menu opens on the home tab, or on the profile tab when asked.
    void LeaveForMenu(bool onProfileTab);

private:
    static Task<> Covered(Task<> request);
    void ListenForBack();

    Routine _request;
};

} // namespace Tessaron::UI
