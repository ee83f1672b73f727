/*
 * Starts the desktop game: main prepares the process and the Qt application, ParseArguments reads
 * the command line, and Play builds the run and stays in the event loop until the game quits. A
 * standard exception on the way is printed and becomes a failure exit code.
 */
#include "app/Application.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/log/SystemLog.h"
#include "platform/scene/Stage.h"
#include "server/settings/DeploymentSettings.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>

#include <iostream>

namespace {

using Tessaron::Server::DeploymentSettings;

struct Arguments {
    QString settingsFile;
    QString dataFolder;
    QString profile;
};

Arguments ParseArguments() {
    const QCommandLineOption settings("settings", "Read the deployment's settings from <file>.", "file");
    const QCommandLineOption data("data", "Keep the profiles in <folder>.", "folder");
    const QCommandLineOption profile("profile", "Play as the player <name> of this machine.", "name",
                                     Platform::DesktopOptions::DefaultProfile);
    QCommandLineParser parser;
    parser.setApplicationDescription("A Persian word game for two, on a hexagonal board.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({settings, data, profile});
    // For --help, --version or an unknown option this call ends the process itself, so the lines
    // below see only arguments that parsed.
    parser.process(QCoreApplication::arguments());
    if (!parser.isSet(settings))
        throw Error("--settings FILE is needed. To play against the dev server, start the game with ./run.sh.");
    // The data option has no default, so its value is empty when it is not given.
    return {parser.value(settings), parser.value(data), parser.value(profile)};
}

QString TitleOf(const QString& profile) {
    // The default profile gives "Tessaron", a profile called "second" gives "Tessaron (second)",
    // which tells two windows apart.
    return profile == Platform::DesktopOptions::DefaultProfile ? "Tessaron" : QString("Tessaron (%1)").arg(profile);
}

int Play(const Arguments& arguments) {
    // The order of these locals matters: they are destroyed in reverse, so the game ends first,
    // while the platform, the stage and the settings still exist.
    const DeploymentSettings settings(DeploymentSettings::ReadFile(arguments.settingsFile));
    Stage stage;
    const Platform::DesktopPlatform platform({.dataFolder = arguments.dataFolder,
                                              .profile = arguments.profile,
                                              .trustedCertificate = settings.trustedCertificate.toUtf8(),
                                              .isEditor = settings.editor});
    const Tessaron::Application game(stage, Tessaron::Application::Opening::BehindStandIn);
    stage.Window().setTitle(TitleOf(arguments.profile));
    stage.Window().setIcon(QIcon(":/icons/castle.svg"));
    stage.Window().show();
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    Platform::SystemLog::Install();
    // Must precede the QGuiApplication, since some process-wide Qt settings count only when made
    // before it.
    Stage::PrepareProcess();
    const QGuiApplication process(argc, argv);
    // Set before the arguments are parsed, because --version prints it.
    QGuiApplication::setApplicationVersion(TESSARON_VERSION);
    try {
        return Play(ParseArguments());
    } catch (const std::exception& error) {
        std::cerr << "tessaron: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
