#pragma once

#include "devserver/Options.h"
#include "devserver/main/Certificate.h"

namespace DevServer {

/// What is made up at the first start and then kept, so that a client's settings stay good across restarts.
struct Deployment {
    Certificate certificate;
    QString clientSecret;
    QString defaultPassword;
    quint16 apiPort = 0;
    quint16 sitePort = 0;
    quint16 outsidePort = 0;

    /// A new one when the file does not exist.
    static Deployment Load(const QString& path);
    void Save(const QString& path) const;

    /// The content of the file that a client starts with.
    QByteArray ClientSettings(const Options& options, bool showTutorial) const;
};

} // namespace DevServer
