#include "platform/desktop/storage/KeyStore.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace Platform {
namespace {

constexpr auto ServiceName = "Tessaron";

/// Blocks, which is harmless only because the key store is asked once, before the first frame.
void Complete(QKeychain::Job& job, const QString& name) {
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.setAutoDelete(false);
    job.setKey(name);
    job.start();
    loop.exec();
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        throw KeyStoreUnavailable(job.errorString());
}

} // namespace

std::optional<QByteArray> SystemKeyStoreEntry::Read() const {
    QKeychain::ReadPasswordJob job(ServiceName);
    Complete(job, _name);
    if (job.error() == QKeychain::EntryNotFound)
        return std::nullopt;
    return QByteArray::fromBase64(job.textData().toLatin1());
}

void SystemKeyStoreEntry::Write(const QByteArray& secret) const {
    QKeychain::WritePasswordJob job(ServiceName);
    job.setTextData(QString::fromLatin1(secret.toBase64()));
    Complete(job, _name);
}

} // namespace Platform
