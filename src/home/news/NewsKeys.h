#pragma once

/// The keys of an item of the events feed, and of its data.
namespace Tessaron::Server::NewsKeys {

constexpr auto id = "id";
constexpr auto type = "type";
constexpr auto userId = "userId";
constexpr auto data = "data";
constexpr auto expireDate = "expireDate";
constexpr auto publicEvent = "publicEvent";
constexpr auto title = "title";
constexpr auto message = "message";
constexpr auto url = "url";
constexpr auto medalType = "medalType";
constexpr auto newLevel = "newLevel";

} // namespace Tessaron::Server::NewsKeys
