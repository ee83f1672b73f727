#pragma once

#include "server/errors/BusinessException.h"

namespace Tessaron::Exceptions {

class ChallengeSubscriptionException : public BusinessException {
public:
    ChallengeSubscriptionException() : BusinessException("ERROR_CHALLENGE_SUBSCRIPTION") {}
};

/// A refused revive or retry. Its message is the service's own wording, not a text for the player.
class ChallengeConflictException : public BusinessException {
public:
    explicit ChallengeConflictException(QString detail) : _detail(std::move(detail)) {}
    QString Message() const override { return _detail; }

private:
    QString _detail;
};

} // namespace Tessaron::Exceptions
