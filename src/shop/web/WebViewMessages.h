#pragma once

#include "platform/core/JsonRecord.h"

namespace Tessaron::WebView {

/// The keys of the messages between the game and its web pages.
namespace WebViewKey {

// From a page
constexpr auto CLOSE = "close";
constexpr auto LOADING_COMPLETE = "LoadingComplete";
constexpr auto Unauthorized = "Unauthorized";

// To a page
constexpr auto USER_INIT_DATA = "initData";
constexpr auto ACCES_TOKEN = "accessToken";

} // namespace WebViewKey

struct WebViewRequest {
    QString key;
    Json data;
    JSON_FIELDS(key, data)
};

struct UserInitData {
    int userId = 0;
    QString platform;
    QString language;
    JSON_FIELDS(userId, platform, language)
};

struct AccessTokenModel {
    QString token;
    JSON_FIELDS(token)
};

} // namespace Tessaron::WebView
