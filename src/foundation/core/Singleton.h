#pragma once

#include "foundation/core/TypeName.h"
#include "foundation/log/Log.h"
#include "platform/core/Lifetime.h"

/// A service that is made on first use and lives until Reset or the end of the app. T needs a public constructor.
template <class T>
class Singleton : public Scope {
public:
    static T* Instance() {
        if (!instance)
            Create();
        return static_cast<T*>(instance.get());
    }

    /// Ends the service with its tasks and callbacks; the next Instance makes a fresh one.
    static void Reset() {
        if (!instance)
            return;
        instance->OnReset();
        Stop();
        instance.reset();
    }

    virtual ~Singleton() = default;

protected:
    /// Runs before Reset drops the instance.
    virtual void OnReset() {}

private:
    static void Create() {
        Log::Information("Create instance of {Type}", ShortTypeName(typeid(T)));
        instance = std::make_unique<T>();
        Lifetime::Process().Release(instance, released);
    }

    static void Stop() {
        if (instance)
            instance->EndScope();
    }

    static inline std::unique_ptr<Singleton> instance;
    static inline bool released = false;
};
