/*
 * Turns a failed HTTP status and its reply text into a typed exception, and that exception into
 * text for the log or the screen. `ThrowRestClientException` sorts out statuses that are no HTTP
 * error, then parses the body and lets the status pick the class.
 */
#include "server/errors/RestClientException.h"

#include "foundation/text/Localize.h"
#include "server/rest/HttpStatus.h"

namespace ServiceApi {

using namespace Exceptions;

QString RestClientException::Message() const {
    if (!_problem)
        return TypeName();
    return _problem->localMessageKey ? Localize(*_problem->localMessageKey) : "Tessaron.Exceptions.Problem";
}

QString RestClientException::ShownText() const {
    // A key that this version has no text for says nothing either.
    const QString text = _problem && _problem->localMessageKey ? Message() : QString();
    return text.isEmpty() ? Localize("ERROR_COMMON_GENERAL") : text;
}

OptionalProblem ExtractProblem(const QString& replyText) {
    try {
        return ParseJson<OptionalProblem>(replyText);
    } catch (const JsonError&) {
        // An unreadable body must not hide the failure itself: the caller still throws by status,
        // only without a problem.
        return std::nullopt;
    }
}

void ThrowRestClientException(int status, const QString& replyText) {
    // Status 0 needs its own type, as the request may have taken effect; below 400 the status is
    // no error reply.
    if (status == 0)
        throw NoAnswerException(UnexpectedResponse(status).Message());
    if (status < HttpStatus::BadRequest)
        throw UnexpectedResponse(status);

    const OptionalProblem problem = ExtractProblem(replyText);
    switch (status) {
    case HttpStatus::BadRequest:
        throw BadRequestException(problem);
    case HttpStatus::Forbidden:
        throw ForbiddenException(problem);
    case HttpStatus::NotFound:
        throw NotFoundException(problem);
    case HttpStatus::Conflict:
        throw ConflictException(problem);
    case HttpStatus::InternalServerError:
        throw InternalServerErrorException(problem);
    case HttpStatus::ServiceUnavailable:
        throw ServiceUnavailableException(problem);
    case HttpStatus::RequestTimeout:
    case HttpStatus::TooManyRequests: {
        // The flag is set on a named object because the constructor takes only the problem.
        HttpClientErrorException tryLater(problem);
        tryLater.unanswered = true;
        throw tryLater;
    }
    default:
        // 500 and 503 were picked out above, so 502 lands here, while 422 becomes the client error
        // below.
        if (status > HttpStatus::InternalServerError)
            throw HttpServerErrorException(problem);
        throw HttpClientErrorException(problem);
    }
}

Error UnexpectedResponse(int status) {
    return Error(QString("Unexpected response code: %1").arg(status));
}

} // namespace ServiceApi
