#pragma once

#include <QtGlobal>

namespace Tessaron::Server {

/// Prices are in Toman, and the payment gateway counts in Rials.
constexpr qint64 RialsPerToman = 10;

} // namespace Tessaron::Server
