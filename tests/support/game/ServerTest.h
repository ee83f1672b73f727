#pragma once

#include "accounts/identity/DeviceAccount.h"
#include "devserver/Server.h"
#include "server/settings/DeploymentSettings.h"
#include "support/game/LogRecorder.h"
#include "support/game/Wire.h"
#include "support/platform/FakePlatform.h"
#include "support/platform/LoopTest.h"

/// A fake device wired to a dev server in this process, without any scene.
class ServerTest : public LoopTest {
protected:
    ServerTest();

    /// Makes this device's account, signs in and loads the profile, then forgets the requests. Gives the user id.
    int SignIn();
    /// The server's side of this device's account, to read or change.
    DevServer::Account& Me();
    /// Makes an account that belongs to another device.
    DevServer::Account& AddPlayer();
    /// The one-time code that the server sent last.
    QString LastCode() const;

    /// A settings file for this server. It has the tutorial off.
    Json SettingsFile() const;

    FakePlatform platform;
    LogRecorder log;
    /// What the server printed.
    QStringList console;
    DevServer::Server server;
    Wire wire{platform, server};
    Tessaron::Server::DeploymentSettings settings{SettingsFile()};

private:
    Tessaron::DeviceAccount _account;
};
