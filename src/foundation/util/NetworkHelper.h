#pragma once

#include <QString>

namespace Helpers::NetworkHelper {

/// Every outside link passes through here before it is opened.
inline QString GetUrl(const QString& address) {
    return address;
}

} // namespace Helpers::NetworkHelper
