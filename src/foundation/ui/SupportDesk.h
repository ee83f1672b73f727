#pragma once

#include "foundation/audio/AudioManager.h"
#include "platform/core/Service.h"

/// The player's way to ask for help, from any screen of either scene.
class SupportDesk : public Service<SupportDesk> {
public:
    /// Says that the support log was sent, and uploads it.
    virtual void SendLog() = 0;
    /// Opens the support chat in the scene's web view.
    virtual void OpenChat() = 0;

    /// Both, with the sound of the button that asked.
    void AskForHelp() {
        SendLog();
        OpenChat();
        Tessaron::PlayClick();
    }
};
