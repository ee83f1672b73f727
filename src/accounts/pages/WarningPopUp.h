#pragma once

#include "foundation/ui/PageManager.h"

namespace Tessaron::UI {

/// For support to read: the server took this player for somebody else.
class WarningPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Text, mResonTxt)
    SCENE_REF(Text, mUserIdTxt)
    SCENE_REF(Text, mNewUserIdTxt)
    SCENE_REF(Text, mTimeTxt)
    SCENE_REF(Button, mBtn)

    using PageManager::Show;
    void Show(const QString& reson, const QString& userId, const QString& newUserId);

private:
    void OnCreated() override;
};

} // namespace Tessaron::UI
