/*
 * Builds replies in two styles: problem bodies, whose HTTP status tells the failure, and
 * envelopes, which carry an errorCode under status 200. Malformed, NotFound and Conflict only make
 * a Refusal, which the caller has to throw; Problem turns it into a response.
 */
#include "devserver/core/Replies.h"

namespace DevServer {

Refusal Malformed(const QString& detail) {
    return {.status = 400, .type = "VALIDATION_ERROR", .detail = detail, .fault = ClientFault::Malformed};
}

Refusal NotFound(const QString& detail) {
    return {404, "NOT_FOUND", detail};
}

Refusal Conflict(const QString& type, const QString& detail) {
    return {409, type, detail};
}

Response Problem(const Refusal& refusal) {
    Json problem = {
        {"title", refusal.type}, {"detail", refusal.detail}, {"status", refusal.status}, {"type", refusal.type}};
    if (!refusal.messageKey.isEmpty())
        problem["localMessageKey"] = refusal.messageKey;
    // The fault travels beside the body, not in it.
    return {refusal.status, "application/problem+json", Dump(problem), refusal.fault};
}

Response JsonReply(const Json& body, int status) {
    return {status, "application/json", Dump(body)};
}

Response EmptyReply() {
    return {200, "text/plain", {}};
}

// Without an argument the results are null: the key is still written, but no count. A list of
// three gets a count of 3.
Response Envelope(const Json& results) {
    Json envelope = {{"errorCode", 0}, {"message", "OK"}};
    if (results.is_array())
        envelope["count"] = results.size();
    envelope["results"] = results;
    return JsonReply(envelope);
}

Response ErrorEnvelope(int errorCode, const QString& message) {
    return JsonReply({{"errorCode", errorCode}, {"message", message}});
}

} // namespace DevServer
