#pragma once

/// The keys of a legacy reply.
namespace Tessaron::Server::DefaultKeys {

constexpr auto errorCode = "errorCode";
constexpr auto message = "message";
constexpr auto count = "count";
constexpr auto results = "results";
constexpr auto friendId = "friendId";
constexpr auto gameId = "gameId";

namespace ResultKeys {

constexpr auto rule_text = "rule_text";
constexpr auto true_example = "true_example";
constexpr auto false_example = "false_example";

} // namespace ResultKeys

} // namespace Tessaron::Server::DefaultKeys
