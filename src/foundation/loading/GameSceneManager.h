#pragma once

#include "foundation/core/SceneSingleton.h"
#include "platform/scene/Component.h"

#include <QDateTime>

/// Reloads the active scene when the app comes back after a long absence, since what it shows is stale by then.
class GameSceneManager : public Component, public SceneSingleton<GameSceneManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int DefaultWaitTime = 90;
    static constexpr int ForceWaitTime = 300;

    using Component::Component;

    /// With force the next absence may last longer: call it before sending the player to a video or a payment.
    void ChangeTimer(bool force) { waitTime = force ? ForceWaitTime : DefaultWaitTime; }

private:
    void OnCreated() override;
    void OnApplicationFocus(bool hasFocus);

    int waitTime = DefaultWaitTime;
    std::optional<QDateTime> unfocusTime;
};
