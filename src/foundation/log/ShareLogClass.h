#pragma once

#include <QString>

/// The support log: who is playing, and what the Console has captured.
namespace ShareLogClass {

QString CreatTextData();

/// Writes the support log to a file and offers that in the share sheet.
void Share();

} // namespace ShareLogClass
