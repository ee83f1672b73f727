/*
 * Produces the player's text for refusals and failures by looking up a key at each call. Business
 * errors carry their key in `errorKey`, while the plain errors have theirs fixed here.
 */
#include "server/errors/BusinessException.h"

#include "foundation/text/Localize.h"

namespace Tessaron::Exceptions {

QString BusinessException::Message() const {
    return Localize(errorKey);
}

QString InsufficientXpException::Message() const {
    // A required level of 7 fills the `Level` placeholder with "7".
    return Localize(errorKey, {{"Level", QString::number(_requiredLevel)}});
}

QString LimitExceededException::Message() const {
    return Localize(errorKey, {{"Count", QString::number(_limit)}});
}

QString GeneralException::Message() const {
    return Localize("ERROR_COMMON_GENERAL");
}

QString NotApplicableException::Message() const {
    return Localize("ERROR_COMMON_NOT_APPLICABLE");
}

QString ServiceUnavailableException::Message() const {
    return Localize("ERROR_COMMON_SERVICE_UNAVAILABLE");
}

QString SocketConnectionException::Message() const {
    return Localize("ERROR_GAME_SOCKET_CONNECTION");
}

} // namespace Tessaron::Exceptions
