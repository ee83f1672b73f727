#pragma once

#include "platform/core/Error.h"

namespace Tessaron::Exceptions {

/// A refusal that the player can understand. Its message is the localised text of its key.
class BusinessException : public Error {
public:
    BusinessException() = default;
    explicit BusinessException(QString key) : errorKey(std::move(key)) {}

    QString Message() const override;
    /// What the screen shows of it, which never names a type.
    virtual QString ShownText() const { return Message(); }

    QString errorKey;
};

class DuplicateRequestException : public BusinessException {
public:
    DuplicateRequestException() : BusinessException("ERROR_COMMON_DUPLICATE_REQUEST") {}
};

class InsufficientCoinException : public BusinessException {
public:
    InsufficientCoinException() : BusinessException("ERROR_COMMON_INSUFFICIENT_COIN") {}
};

/// Its text names the level as `Level`.
class InsufficientXpException : public BusinessException {
public:
    InsufficientXpException(int requiredLevel, QString messageKey)
        : BusinessException(std::move(messageKey)), _requiredLevel(requiredLevel) {}

    QString Message() const override;

private:
    int _requiredLevel;
};

/// Its text names the limit as `Count`.
class LimitExceededException : public BusinessException {
public:
    LimitExceededException(int limit, QString messageKey) : BusinessException(std::move(messageKey)), _limit(limit) {}

    QString Message() const override;

private:
    int _limit;
};

// These have a text for the player too, but a handler of business errors must not catch them.

class GeneralException : public Error {
public:
    QString Message() const override;
};

class NotApplicableException : public Error {
public:
    QString Message() const override;
};

/// Not the HTTP error of the same name: this one carries no problem body.
class ServiceUnavailableException : public Error {
public:
    QString Message() const override;
};

class SocketConnectionException : public Error {
public:
    QString Message() const override;
};

} // namespace Tessaron::Exceptions
