#pragma once

#include "platform/core/Lifetime.h"

/// A manager that is set up once and survives scene loads.
template <class T>
class PersistentSingleton : public Scope {
public:
    /// Makes a T that differs from the default one.
    using Template = std::function<std::unique_ptr<T>()>;

    static T* Instance() { return instance ? static_cast<T*>(instance.get()) : InitInstance(); }

    static T* InitInstance() {
        CreateInstance(nullptr, false);
        instance->Initialize();
        return Instance();
    }

    /// Keeps an existing instance unless told to recreate it. Only one made from a template is set up here.
    static void CreateInstance(const Template& make, bool recreate) {
        if (instance && !recreate)
            return;
        Stop();
        instance.reset();
        instance = make ? make() : std::make_unique<T>();
        Lifetime::Process().Release(instance, released);
        if (make)
            instance->Initialize();
    }

    virtual ~PersistentSingleton() = default;

protected:
    virtual void Initialize() {}

private:
    static void Stop() {
        if (instance)
            instance->EndScope();
    }

    static inline std::unique_ptr<PersistentSingleton> instance;
    static inline bool released = false;
};
