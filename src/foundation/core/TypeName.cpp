/*
 * Turns runtime type information into readable, dot-separated names.
 */
#include "foundation/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

QString FullTypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence free; on failure the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return QString(readable ? readable.get() : type.name()).replace("::", ".");
}

QString ShortTypeName(const std::type_info& type) {
    return FullTypeName(type).section('.', -1);
}
