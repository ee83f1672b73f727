#pragma once

#include "platform/core/JsonRecord.h"

namespace Server::API_s::CommonData {

/// The envelope of the game server's replies.
template <class T>
struct ApiResponse {
    /// 0 on success.
    int errorCode = 0;
    QString message;
    std::optional<int> count;
    std::optional<T> results;
    JSON_FIELDS(errorCode, message, count, results)
};

} // namespace Server::API_s::CommonData

namespace Config::Model {

/// The configuration replies come in the same envelope.
template <class T>
using CommonData = ::Server::API_s::CommonData::ApiResponse<T>;

} // namespace Config::Model

namespace Tessaron::Server {
using ::Server::API_s::CommonData::ApiResponse;
}
