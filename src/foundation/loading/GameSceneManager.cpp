/*
 * Times each absence from focus loss to return and reloads the scene once the limit has passed.
 */
#include "foundation/loading/GameSceneManager.h"

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/scene/Scenes.h"

void GameSceneManager::OnCreated() {
    Platform::Device::Get().OnFocusChanged.Add(this, [this](bool hasFocus) { OnApplicationFocus(hasFocus); });
}

void GameSceneManager::OnApplicationFocus(bool hasFocus) {
    const QDateTime now = Platform::Clock::Get().Now();
    if (!hasFocus) {
        unfocusTime = now;
        return;
    }
    // The exchange clears the mark, so a repeated focus event reloads nothing.
    if (const auto left = std::exchange(unfocusTime, std::nullopt); left && left->addSecs(waitTime) < now)
        Scenes::Get().Reload();
    waitTime = DefaultWaitTime;
}
