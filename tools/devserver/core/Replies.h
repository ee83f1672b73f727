#pragma once

#include "devserver/Http.h"
#include "devserver/core/Json.h"

namespace DevServer {

/// Thrown by a handler to answer with a problem body.
struct Refusal {
    int status = 400;
    QString type;
    QString detail;
    /// The key of the text that the client shows; none when empty.
    QString messageKey = {};
    ClientFault fault = ClientFault::None;
};

/// A request that no correct client sends.
Refusal Malformed(const QString& detail);
Refusal NotFound(const QString& detail);
Refusal Conflict(const QString& type, const QString& detail);

Response Problem(const Refusal& refusal);
Response JsonReply(const Json& body, int status = 200);
Response EmptyReply();
/// The game server's reply with error code 0.
Response Envelope(const Json& results = {});
/// The game server's way to say no: status 200 with an error code and no results.
Response ErrorEnvelope(int errorCode, const QString& message);

} // namespace DevServer
