#pragma once

#include "server/errors/BusinessException.h"
#include "server/errors/Problem.h"

namespace ServiceApi::Exceptions {

using OptionalProblem = std::optional<Tessaron::Exceptions::Problem>;

/// An HTTP error reply, with the problem body if the server sent one.
class RestClientException : public Tessaron::Exceptions::BusinessException {
public:
    explicit RestClientException(OptionalProblem problem) : _problem(std::move(problem)) {}

    const OptionalProblem& Problem() const { return _problem; }
    /// Whether there is a problem body and it names this kind.
    bool Is(Tessaron::Exceptions::BusinessErrorType kind) const { return _problem && _problem->Is(kind); }

    /// The localised text that the problem names; without one a type name, which is only fit for the log.
    QString Message() const override;
    /// The general error text where the problem names no text, or one that is unknown here.
    QString ShownText() const override;

    /// The service has not judged the request: it asks for it again later, or the sign-in before it was refused.
    bool unanswered = false;

private:
    virtual const char* TypeName() const = 0;

    OptionalProblem _problem;
};

#define HTTP_ERROR(Name, Base)                                                                                         \
    class Name : public Base {                                                                                         \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
                                                                                                                       \
    private:                                                                                                           \
        const char* TypeName() const override {                                                                        \
            return "ServiceApi.Exceptions." #Name;                                                                     \
        }                                                                                                              \
    }

HTTP_ERROR(HttpClientErrorException, RestClientException);
HTTP_ERROR(BadRequestException, HttpClientErrorException);
HTTP_ERROR(UnauthorizedException, HttpClientErrorException);
HTTP_ERROR(ForbiddenException, HttpClientErrorException);
HTTP_ERROR(NotFoundException, HttpClientErrorException);
HTTP_ERROR(ConflictException, HttpClientErrorException);

HTTP_ERROR(HttpServerErrorException, RestClientException);
HTTP_ERROR(InternalServerErrorException, HttpServerErrorException);
HTTP_ERROR(ServiceUnavailableException, HttpServerErrorException);

#undef HTTP_ERROR

/// No answer came back, so the server may have acted on the request all the same.
class NoAnswerException : public Error {
public:
    using Error::Error;
};

/// Every attempt of a request ran out of time.
class RequestTimeoutException : public NoAnswerException {
public:
    RequestTimeoutException() : NoAnswerException("ServiceApi.Exceptions.RequestTimeoutException") {}
};

} // namespace ServiceApi::Exceptions

namespace ServiceApi {

/// The problem body in a reply text; none when the text is anything else.
Exceptions::OptionalProblem ExtractProblem(const QString& replyText);

/// Raises the error that stands for a failed request. The status is 0 when no reply came.
[[noreturn]] void ThrowRestClientException(int status, const QString& replyText);

/// The plain error for a status that a caller has no meaning for.
Error UnexpectedResponse(int status);

} // namespace ServiceApi
