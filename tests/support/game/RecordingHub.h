#pragma once

#include "foundation/ui/SceneHub.h"

/// Stands in for a scene's hub in tests without a scene, and notes what the player would have seen.
class RecordingHub : public Tessaron::UI::SceneHub {
public:
    bool IsTutorial() const override { return isTutorial; }
    bool InMatch() const override { return inMatch; }
    bool IsNoConnectionShowing() const override { return false; }

    void HideBusyOverlay() override { isBusy = false; }
    void ShowNoConnection() override { shown << "NoConnection"; }
    void ShowForceUpdate() override { shown << "ForceUpdate"; }
    void NetworkError() override { shown << "NetworkError"; }
    void UnavailableServer() override { shown << "UnavailableServer"; }
    void ServerIsUpdating() override { shown << "ServerIsUpdating"; }
    void SendLogSuccessFully() override { shown << "LogSent"; }

    bool isTutorial = false;
    bool inMatch = false;
    bool isBusy = false;
    QStringList shown;

protected:
    void RetryAfterNetworkError() override {}
    void ContactSupport() override {}
};
