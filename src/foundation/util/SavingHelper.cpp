/*
 * Saves and loads UTF-8 text files; Save and Load add the folder and the extension, while
 * WriteFile and ReadFile take a complete path.
 */
#include "foundation/util/SavingHelper.h"

#include "platform/Device.h"

#include <QFile>
#include <QSaveFile>

namespace Tools::SavingHelper {

void Save(const QString& fileName, const QString& text) {
    WriteFile(PathOf(fileName + FileFormat), text);
}

std::optional<QString> Load(const QString& fileName) {
    return ReadFile(PathOf(fileName + FileFormat));
}

QString PathOf(const QString& fullFileName) {
    return Platform::Device::Get().DataFolder() + '/' + fullFileName;
}

void WriteFile(const QString& path, const QString& text) {
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failure
    // before that leaves the old content.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw Error(QString("Cannot write %1: %2").arg(path, file.errorString()));
}

std::optional<QString> ReadFile(const QString& path) {
    QFile file(path);
    // An empty file gives an empty string, not nullopt.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

} // namespace Tools::SavingHelper
