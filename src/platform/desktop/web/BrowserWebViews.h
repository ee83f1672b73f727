#pragma once

#include "platform/WebView.h"

namespace Platform {

/// Web views drawn by Qt WebEngine on the stage's overlay. They must not outlive the stage.
class BrowserWebViews : public WebViews {
public:
    std::unique_ptr<WebView> Create() override;
};

} // namespace Platform
