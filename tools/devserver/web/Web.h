#pragma once

#include "devserver/core/Router.h"
#include "devserver/core/Topic.h"

#include <map>

namespace DevServer {

struct Options;

/// Serves the pictures, what the pages share, and the support chat.
class Web : public Topic {
public:
    void AddRoutes(Router& router) override;
};

/// A file of `pages/`, with each `{{name}}` replaced by its value, escaped for HTML.
Response Page(const QString& file, const std::map<QString, QString>& values = {});
QString PictureUrl(const Options& options, const QString& name);

} // namespace DevServer
