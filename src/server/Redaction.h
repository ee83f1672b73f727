#pragma once

#include <QString>

namespace Tessaron::Server {

/// The text as the log may keep it: tokens, passwords, one-time codes, match keys, the device's uuid and phone numbers
/// become "***", and past a few thousand characters the rest is left out, with a note of how much.
/// Every body, reply, address, transport error and page message passes through here on its way to the log. JSON is
/// read and walked, JSON texts inside it too; any other text is searched, and JSON is found there however deeply it is
/// quoted or however short it was cut. The device's own uuid and phone number go wherever they stand, named or not and
/// in whatever form they are written.
QString Redact(const QString& text);

/// Masks only this device's own uuid and phone number, wherever they stand, named or not.
QString MaskOwn(const QString& text);

} // namespace Tessaron::Server
