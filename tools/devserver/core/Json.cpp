/*
 * Turns JSON into bytes and back, and times into text.
 */
#include "devserver/core/Json.h"

#include <QDateTime>

namespace DevServer {

// Invalid UTF-8 is written as the replacement character; the default handler would throw.
QByteArray Dump(const Json& json) {
    return QByteArray::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

Json Parse(const QByteArray& text) {
    return Json::parse(text.toStdString(), nullptr, false);
}

QString IsoDate(qint64 time) {
    return QDateTime::fromMSecsSinceEpoch(time, Qt::UTC).toString(Qt::ISODate);
}

} // namespace DevServer
