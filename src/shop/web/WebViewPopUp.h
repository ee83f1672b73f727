#pragma once

#include "foundation/ui/PageManager.h"

namespace Tessaron::UI {

/// The frame around a web page, with the buttons that reload and close it.
class WebViewPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, mRetryBtn)
    SCENE_REF(Button, mCloseBtn)

    void Show() override;

private:
    void OnCreated() override;
};

} // namespace Tessaron::UI
