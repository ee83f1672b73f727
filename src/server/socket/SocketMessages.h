#pragma once

#include "platform/core/JsonRecord.h"

/// The move inside every outgoing message.
struct MoveDto {
    int gameId = 0;
    /// Server cell numbers, in the order of selection.
    std::vector<int> indices;
    int moveIndex = 0;
    bool ai = false;
    JSON_FIELDS(gameId, indices, moveIndex, ai)
};

/// An outgoing match message.
struct MessageField_SEND {
    QString type;
    QString content;
    QString sender;
    int senderUserId = 0;
    int gameId = 0;
    MoveDto moveDto;
    bool includeHistory = false;
    JSON_FIELDS(type, content, sender, senderUserId, gameId, moveDto, includeHistory)
};

/// The envelope of an enciphered message, in both directions.
struct MessageBody {
    int gameId = 0;
    QString encryptedData;
    QString message;
    QString errorCode;
    JSON_FIELDS(gameId, encryptedData, message, errorCode)
};
