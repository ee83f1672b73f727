#pragma once

#include <QLocale>

namespace DevServer {

/// A number as the game writes it in its texts: Latin digits with "," between groups of three.
inline QString Grouped(qint64 number) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(number);
}

} // namespace DevServer
