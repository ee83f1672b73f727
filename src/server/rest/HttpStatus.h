#pragma once

/// The statuses that the clients tell apart.
namespace HttpStatus {

constexpr int NoReply = 0;
constexpr int Ok = 200;
constexpr int Created = 201;
constexpr int BadRequest = 400;
constexpr int Unauthorized = 401;
constexpr int Forbidden = 403;
constexpr int NotFound = 404;
constexpr int RequestTimeout = 408;
constexpr int Conflict = 409;
constexpr int TooManyRequests = 429;
constexpr int InternalServerError = 500;
constexpr int ServiceUnavailable = 503;

} // namespace HttpStatus
