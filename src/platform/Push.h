/*
 * Declares push messaging as a service whose slow calls return tasks and whose tokens and messages
 * arrive as events, and gives each status a printable name.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Service.h"

namespace Platform {

enum class PushStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

inline QString NameOf(PushStatus status) {
    // Indexed by the enum's value, so both lists must keep the same order: UnavailableMissing is
    // 2.
    constexpr const char* Names[] = {"Available", "UnavailableDisabled", "UnavailableMissing", "UnavailableOther"};
    return Names[static_cast<int>(status)];
}

/// Push messaging. A task that fails throws an Error.
class Push : public Service<Push> {
public:
    virtual Task<PushStatus> CheckAndFixDependencies() = 0;
    virtual Task<> Subscribe(QString topic) = 0;
    virtual Task<QString> GetToken() = 0;
    virtual void SetTokenRegistrationOnInit(bool enabled) = 0;

    Event<const QString& /*token*/> OnTokenReceived;
    Event<const QString& /*sender*/> OnMessageReceived;
};

} // namespace Platform
