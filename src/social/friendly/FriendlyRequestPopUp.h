#pragma once

#include "foundation/ui/PageManager.h"

namespace Tessaron::UI {

/// The short notice of a new friend request, or of an accepted one.
class FriendlyRequestPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Text, mMsgTxt)
    SCENE_REF(Button, mBtn)

    void RecievedFriendlyRequest(const QString& message, int size);
    void FriendlyRequestConfirmation(const QString& message, const QString& friendId, int size);
    void Hide() override;

private:
    /// Without `onTap` the notice has no button.
    void Announce(const QString& message, int size, Action onTap);

    Routine _timeout;
};

} // namespace Tessaron::UI
