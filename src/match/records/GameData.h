#pragma once

#include "match/records/GameRunDto.h"

namespace Tessaron {

/// The known values of GameData::errorCode.
namespace ErrorReason {
constexpr int Success = 0;
constexpr int NotYourTurn = 100;
constexpr int InsufficientCoins = 101;
constexpr int NotApplicable = 103;
} // namespace ErrorReason

namespace GameCore {

/// The move inside an incoming message.
struct MoveDto {
    std::vector<int> indices;
    int gameId = 0;
    /// The move index that the sender had.
    int moveIndex = 0;
    bool ai = false;
    JSON_FIELDS(indices, gameId, moveIndex, ai)
};

/// An incoming match message: what either player said, with the server's verdict and the run after it.
struct GameData {
    QString type;
    /// The code of an emoji or a chat phrase.
    QString content;
    QString sender;
    int gameId = 0;
    MoveDto moveDto;
    GameRunDto gameRunDto;
    int senderUserId = 0;
    QString pingData;
    bool includeHistory = false;
    int errorCode = ErrorReason::Success;
    QString message;
    JSON_FIELDS(type, content, sender, gameId, moveDto, gameRunDto, senderUserId, pingData, includeHistory, errorCode,
                message)

    bool IsRefused() const { return errorCode > ErrorReason::Success; }
};

} // namespace GameCore

} // namespace Tessaron
