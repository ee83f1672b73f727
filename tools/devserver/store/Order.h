#pragma once

#include <QString>

namespace DevServer {

/// An order that the store has booked.
struct Order {
    int id = 0;
    int userId = 0;
    QString reference;
    QString productCode;
    /// "COIN", "IRR", or empty for a reward.
    QString currency;
    int price = 0;
};

} // namespace DevServer
