#pragma once

#include "foundation/ui/PageManager.h"

namespace Tessaron::UI {

/// Says that the device is offline, and tests the line again on request.
class NetworkConnectionPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, mRetryBtn)
    SCENE_REF(Button, mShareBtn)

    void Show() override;
    void Hide() override;

private:
    void OnCreated() override;
    Task<> Retry();
};

} // namespace Tessaron::UI
