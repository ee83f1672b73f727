#pragma once

#include "platform/widgets/Button.h"
#include "tutorial/pages/TutorialPageManager.h"

namespace Tessaron::Tutorial {

/// Says that the device is offline. Its retry tests the line and, once it is back, starts over from the main scene,
/// since the request that failed cannot be picked up again.
class NetworkConnectionPopUp : public Tessaron::Tutorial::TutorialPageManager {
    Q_OBJECT
    QML_NAMED_ELEMENT(TutorialNetworkConnectionPopUp)

public:
    SCENE_REF(Button, mRetryBtn)
    SCENE_REF(Button, mShareBtn)

    void Show() override;
    void Hide() override;

private:
    void OnCreated() override;
    Task<> Retry();
};

} // namespace Tessaron::Tutorial
