/*
 * Reads and writes one entry of the desktop's key store through QtKeychain jobs. The blocking
 * calls turn a local event loop until the job ends; the later ones await the same end from frame
 * to frame. Both raise KeyStoreUnavailable on an error, except that a missing entry reads as
 * nullopt.
 */
#include "platform/desktop/storage/KeyStore.h"

#include "platform/core/FrameLoop.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace Platform {
namespace {

constexpr auto ServiceName = "Tessaron";

// The jobs are locals of the callers, so one that deleted itself on finishing would be destroyed
// twice.
void Start(QKeychain::Job& job, const QString& name) {
    job.setAutoDelete(false);
    job.setKey(name);
    job.start();
}

void CheckOutcome(const QKeychain::Job& job) {
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        throw KeyStoreUnavailable(job.errorString());
}

/// Blocks, which is harmless only before the first frame.
void Complete(QKeychain::Job& job, const QString& name) {
    QEventLoop loop;
    // Connected before the start, so that the end of the job cannot be missed.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    Start(job, name);
    loop.exec();
    CheckOutcome(job);
}

// The caller must keep the job alive until this is done; ReadLater and WriteLater hold it in their
// own coroutine frames.
Task<> Finish(QKeychain::Job* job, QString name) {
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, job, [&finished] { finished = true; });
    Start(*job, name);
    co_await WaitUntil([&finished] { return finished; });
    CheckOutcome(*job);
}

std::optional<QByteArray> SecretOf(const QKeychain::ReadPasswordJob& job) {
    CheckOutcome(job);
    if (job.error() == QKeychain::EntryNotFound)
        return std::nullopt;
    // Undoes the base64 of the write calls, which turns arbitrary bytes into plain text: the bytes
    // 00 FF are stored as "AP8=".
    return QByteArray::fromBase64(job.textData().toLatin1());
}

} // namespace

std::optional<QByteArray> SystemKeyStoreEntry::Read() const {
    QKeychain::ReadPasswordJob job(ServiceName);
    Complete(job, _name);
    return SecretOf(job);
}

void SystemKeyStoreEntry::Write(const QByteArray& secret) const {
    QKeychain::WritePasswordJob job(ServiceName);
    job.setTextData(QString::fromLatin1(secret.toBase64()));
    Complete(job, _name);
}

Task<std::optional<QByteArray>> SystemKeyStoreEntry::ReadLater() const {
    QKeychain::ReadPasswordJob job(ServiceName);
    co_await Finish(&job, _name);
    co_return SecretOf(job);
}

Task<> SystemKeyStoreEntry::WriteLater(QByteArray secret) const {
    QKeychain::WritePasswordJob job(ServiceName);
    job.setTextData(QString::fromLatin1(secret.toBase64()));
    co_await Finish(&job, _name);
}

} // namespace Platform
