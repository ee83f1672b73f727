/*
 * Runs one server for one state folder until a termination signal arrives. The signals are turned
 * into a readable descriptor, whose notifier quits the event loop; Serve then returns normally and
 * the Host's destructor saves the world. Errors thrown on the way are printed and end in a failure
 * code, while a folder that is already in use has a code of its own.
 */
#include "devserver/main/Host.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLockFile>
#include <QSocketNotifier>

#include <csignal>
#include <iostream>
#include <sys/signalfd.h>

namespace {

constexpr int ExitAlreadyRunning = 3;

/// A descriptor that becomes readable when the process is asked to end. Call it before any thread starts.
int TerminationSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&set, number);
    // Blocked signals no longer end the process but wait to be read from the descriptor. Threads
    // inherit the mask, so one started earlier could still be struck by them.
    sigprocmask(SIG_BLOCK, &set, nullptr);
    // A console that has gone away is no reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    return signalfd(-1, &set, SFD_CLOEXEC);
}

DevServer::HostSettings ParseArguments() {
    const QCommandLineOption state("state", "Keep the world and the client's settings.json in <folder>.", "folder");
    const QCommandLineOption skipTutorial("skip-tutorial", "Write settings that turn the tutorial off.");
    const QCommandLineOption set("set", "Publish another configuration value, such as updating=1.", "code=value");
    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for Tessaron's servers, on the loopback address.");
    parser.addHelpOption();
    parser.addOptions({state, skipTutorial, set});
    // Prints the help or an error and exits by itself on --help or an unknown option.
    parser.process(QCoreApplication::arguments());
    if (parser.value(state).isEmpty())
        throw std::invalid_argument("--state is needed");

    DevServer::HostSettings settings{QDir(parser.value(state)), !parser.isSet(skipTutorial)};
    // Splits at the first "=", so "a=b=c" sets "a" to "b=c". For a code that is given twice the
    // last value wins.
    for (const QString& assignment : parser.values(set))
        settings.overrides[assignment.section('=', 0, 0)] = assignment.section('=', 1);
    return settings;
}

int Serve(const DevServer::HostSettings& settings) {
    const QString folder = settings.stateFolder.absolutePath();
    // Declared before the host and so released after it, when the last save is done.
    QLockFile lock(folder + "/server.lock");
    // A server runs for long, so the age of its lock must not make it count as abandoned. A lock
    // whose process has died can still be taken over.
    lock.setStaleLockTime(0);
    if (!QDir().mkpath(folder) || !lock.tryLock()) {
        // When mkpath fails, no lock has been tried and the error is still "none", so this case
        // throws as well.
        if (lock.error() != QLockFile::LockFailedError)
            throw std::runtime_error("cannot write in " + folder.toStdString());
        std::cerr << "tessaron-devserver: another server is using " << folder.toStdString() << '\n';
        return ExitAlreadyRunning;
    }
    const DevServer::Host host(settings);
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    // Has to come before the application object, as Qt may start threads.
    const int termination = TerminationSignals();
    QCoreApplication application(argc, argv);
    const QSocketNotifier notifier(termination, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &application, &QCoreApplication::quit);
    try {
        return Serve(ParseArguments());
    } catch (const std::exception& error) {
        std::cerr << "tessaron-devserver: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
