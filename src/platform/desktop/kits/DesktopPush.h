#pragma once

#include "platform/Push.h"

namespace Platform {

/// No push service reaches a desktop. The app gets a lasting token to register, and no message ever comes.
class DesktopPush : public Push {
public:
    Task<PushStatus> CheckAndFixDependencies() override { co_return PushStatus::Available; }
    Task<> Subscribe(QString) override { co_return; }
    Task<QString> GetToken() override;
    void SetTokenRegistrationOnInit(bool) override {}
};

} // namespace Platform
