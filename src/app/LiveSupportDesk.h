#pragma once

#include "foundation/ui/SupportDesk.h"

namespace Tessaron {

/// Uploads the support log to the game server and opens the outside live chat.
class LiveSupportDesk : public SupportDesk {
public:
    void SendLog() override;
    void OpenChat() override;
};

} // namespace Tessaron
