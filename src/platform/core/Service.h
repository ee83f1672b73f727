#pragma once

#include "platform/core/Error.h"

#include <typeinfo>
#include <utility>

/// Base of an interface that has one implementation at a time: constructing the implementation installs it.
/// The platform's kinds work this way, and so do the small interfaces through which a lower layer reaches a higher one.
template <class Interface>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    /// The implementation, or null when there is none.
    static Interface* Find() { return static_cast<Interface*>(installed); }

    static Interface& Get() {
        if (!installed)
            throw Error(QString("No implementation of %1 is installed").arg(typeid(Interface).name()));
        return *Find();
    }

    virtual ~Service() {
        if (installed == this)
            installed = _previous;
    }

protected:
    Service() : _previous(std::exchange(installed, this)) {}

private:
    static inline Service* installed = nullptr;
    Service* _previous;
};
