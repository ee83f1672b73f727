#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace DevServer {

enum class MessageType {
    Join,
    Ready,
    StartTimer,
    FetchData,
    MoveProgress,
    MoveConfirm,
    GetHint,
    ResetTime,
    Shield,
    TimeOut,
    CheckForTimeOut,
    SendEmoji,
    SendChat,
    FastExit,
};

/// The `errorCode` of an answer.
enum class Verdict { Success = 0, NotYourTurn = 100, InsufficientCoins = 101, NotApplicable = 103 };

/// What a player says in a match. The answer repeats it to both players.
struct Message {
    MessageType type = MessageType::FetchData;
    int senderUserId = 0;
    /// The move index that the sender knew.
    int moveIndex = 0;
    std::vector<int> cells = {};
    QString content = {};
};

QString WireName(MessageType type);
std::optional<MessageType> MessageTypeNamed(const QString& name);

} // namespace DevServer
