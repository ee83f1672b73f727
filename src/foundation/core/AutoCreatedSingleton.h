#pragma once

#include "platform/core/Lifetime.h"

/// A manager that is made on first use and dies with its scene.
template <class T>
class AutoCreatedSingleton : public Scope {
public:
    static T* Instance() { return &PerScene<T>(); }
};
