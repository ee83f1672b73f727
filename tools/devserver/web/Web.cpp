#include "devserver/web/Web.h"

#include "devserver/Options.h"

#include <QFile>

namespace DevServer {
namespace {

QByteArray Resource(const QString& path) {
    QFile file(":/devserver/" + path);
    if (path.contains("..") || !file.open(QIODevice::ReadOnly))
        throw NotFound("there is no such file");
    return file.readAll();
}

Response Picture(const Call& call) {
    return {200, "image/svg+xml", Resource("pictures/" + call.PathText())};
}

void AddFile(Router& router, const QString& root, const QString& name, const QByteArray& type) {
    router.AddOpen("GET", root + name, [name, type](const Call&) {
        return Response{200, type, Resource("pages/" + name)};
    });
}

} // namespace

void Web::AddRoutes(Router& router) {
    router.AddOpen("GET", "/pictures/{}", Picture);
    router.AddOpen("GET", "/site/pictures/{}", Picture);
    for (const QString root : {"/site/", "/outside/"}) {
        AddFile(router, root, "style.css", "text/css");
        AddFile(router, root, "font.woff2", "font/woff2");
    }
    AddFile(router, "/site/", "challenge.js", "text/javascript");
    router.AddOpen("GET", "/outside/support", [](const Call&) { return Page("support.html"); });
}

Response Page(const QString& file, const std::map<QString, QString>& values) {
    QString text = QString::fromUtf8(Resource("pages/" + file));
    for (const auto& [name, value] : values)
        text.replace("{{" + name + "}}", value.toHtmlEscaped());
    return {200, "text/html; charset=utf-8", text.toUtf8()};
}

QString PictureUrl(const Options& options, const QString& name) {
    return options.apiOrigin + "/pictures/" + name + ".svg";
}

} // namespace DevServer
