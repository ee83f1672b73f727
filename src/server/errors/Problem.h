/*
 * Describes the JSON body of a failed reply and matches its type against the known error kinds.
 * The type stays text, so a kind that the enum lacks matches none of them.
 */
#pragma once

#include "platform/core/JsonRecord.h"

namespace Tessaron::Exceptions {

/// The error kinds that a server names in `Problem::type`.
enum class BusinessErrorType {
    ILLEGAL_ARGUMENT,
    DUPLICATE_REQUEST,
    INSUFFICIENT_COIN,
    NOT_FOUND,
    VALIDATION_ERROR,
    BAD_CREDENTIALS_EXCEPTION,
    DOWN_STREAM_EXCEPTION,
    ENTITY_NOT_FOUND,
    ADS_NOT_ENABLED,
    MAX_ADS_COUNT_REACHED,
    MAX_ASSET_VALUE_REACHED,
    INSUFFICIENT_ASSET_VALUE_REACHED,
    INVALID_SEGMENT_RANGE,
    PUSH_NOTIFICATION_SERVICE_CALL_ERROR,
    UNKNOWN_ERROR,
};
// The macro sees only the names it is given, so a new enumerator has to be added here as well as
// above.
JSON_ENUM(BusinessErrorType, ILLEGAL_ARGUMENT, DUPLICATE_REQUEST, INSUFFICIENT_COIN, NOT_FOUND, VALIDATION_ERROR,
          BAD_CREDENTIALS_EXCEPTION, DOWN_STREAM_EXCEPTION, ENTITY_NOT_FOUND, ADS_NOT_ENABLED, MAX_ADS_COUNT_REACHED,
          MAX_ASSET_VALUE_REACHED, INSUFFICIENT_ASSET_VALUE_REACHED, INVALID_SEGMENT_RANGE,
          PUSH_NOTIFICATION_SERVICE_CALL_ERROR, UNKNOWN_ERROR)

/// The body of a failed reply.
struct Problem {
    QString title;
    QString detail;
    int status = 0;
    QString type;
    // When this is absent, `RestClientException::ShownText` falls back to the general error text.
    std::optional<QString> localMessageKey;
    JSON_FIELDS(title, detail, status, type, localMessageKey)

    bool Is(BusinessErrorType kind) const { return type.compare(NameOf(kind), Qt::CaseInsensitive) == 0; }
};

} // namespace Tessaron::Exceptions
