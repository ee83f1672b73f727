/*
 * Names the words exchanged on the match socket as string constants, in two groups: STOMP frame
 * commands first, then the types of match messages. Each constant equals its text letter for
 * letter, case and odd spelling included, so changing a text changes what is sent or matched.
 */
#pragma once

/// The frame commands and the message types of the match socket.
namespace StompFrame {

// By the STOMP standard CONNECTED, MESSAGE and ERROR come from the server, and the other commands
// here from the client.
constexpr auto CONNECT = "CONNECT";
constexpr auto CONNECTED = "CONNECTED";
constexpr auto DISCONNECT = "DISCONNECT";
constexpr auto SUBSCRIBE = "SUBSCRIBE";
constexpr auto UNSUBSCRIBE = "UNSUBSCRIBE";
constexpr auto SEND = "SEND";
constexpr auto MESSAGE = "MESSAGE";
constexpr auto ERROR = "ERROR";

// From here on the values are message types, not frame commands.
constexpr auto JOIN = "JOIN";
constexpr auto LEAVE = "LEAVE";
constexpr auto PING = "PING";
constexpr auto PONG = "PONG";
constexpr auto MOVE_PROGRESS = "MOVE_PROGRESS";
constexpr auto MOVE_CONFIRM = "MOVE_CONFIRM";
constexpr auto RESET_TIME = "RESET_TIME";
constexpr auto RESET_TURN = "RESET_TURN";
constexpr auto FINISH_TURN = "FINISH_TURN";
constexpr auto TIME_OUT = "TIME_OUT";
constexpr auto FAST_EXIT = "FAST_EXIT";
constexpr auto FETCH_DATA = "FETCH_DATA";
constexpr auto GET_HINT = "GET_HINT";
constexpr auto SYNC_START_TIME_STMAP = "SYNC_START_TIME_STMAP";
constexpr auto PLAYER_IS_READY_ACK = "PLAYER_IS_READY_ACK";
constexpr auto PROPERTY_FETCH_DEAD_LINE_IN_SECOND = "PROPERTY_FETCH_DEAD_LINE_IN_SECOND";
constexpr auto START_TIMER = "START_TIMER";
constexpr auto CHECK_FOR_TIME_OUT = "CHECK_FOR_TIME_OUT";
constexpr auto SEND_EMOJI = "SEND_EMOJI";
constexpr auto SEND_CHAT = "SEND_CHAT";
constexpr auto Recieve_Emoji = "Recieve_Emoji";
constexpr auto Recieve_CHAT = "Recieve_CHAT";
constexpr auto SHIELD = "SHIELD";

} // namespace StompFrame
