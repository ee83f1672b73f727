/*
 * Translates message types to and from their wire names through one table, searched by either
 * column.
 */
#include "devserver/match/run/Message.h"

#include <algorithm>
#include <array>

namespace DevServer {
namespace {

using NamedType = std::pair<MessageType, const char*>;

// Every enumerator needs its row here, because `WireName` uses the search result without asking
// whether there was one.
constexpr std::array Names = std::to_array<NamedType>({
    {MessageType::Join, "JOIN"},
    {MessageType::Ready, "PLAYER_IS_READY_ACK"},
    {MessageType::StartTimer, "START_TIMER"},
    {MessageType::FetchData, "FETCH_DATA"},
    {MessageType::MoveProgress, "MOVE_PROGRESS"},
    {MessageType::MoveConfirm, "MOVE_CONFIRM"},
    {MessageType::GetHint, "GET_HINT"},
    {MessageType::ResetTime, "RESET_TIME"},
    {MessageType::Shield, "SHIELD"},
    {MessageType::TimeOut, "TIME_OUT"},
    {MessageType::CheckForTimeOut, "CHECK_FOR_TIME_OUT"},
    {MessageType::SendEmoji, "SEND_EMOJI"},
    {MessageType::SendChat, "SEND_CHAT"},
    {MessageType::FastExit, "FAST_EXIT"},
});

} // namespace

QString WireName(MessageType type) {
    return std::ranges::find(Names, type, &NamedType::first)->second;
}

// An unknown name gives nothing, which leaves the refusal to the caller; the comparison is
// case-sensitive.
std::optional<MessageType> MessageTypeNamed(const QString& name) {
    const auto found = std::ranges::find(Names, name, &NamedType::second);
    return found == Names.end() ? std::nullopt : std::optional(found->first);
}

} // namespace DevServer
