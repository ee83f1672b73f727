/*
 * Returns the text of the newest log file, or a fixed sentence when there is no file or reading
 * yields nothing.
 */
#include "foundation/log/LogReader.h"

#include "foundation/log/Log.h"
#include "foundation/util/SavingHelper.h"

#include <QDateTime>
#include <QDir>

namespace Logger {
namespace {

// Not every file system records when a file was made.
QDateTime CreationTime(const QFileInfo& file) {
    return file.birthTime().isValid() ? file.birthTime() : file.lastModified();
}

} // namespace

QString LogReader::GetLogData() {
    // From here Log::Write drops every line until Configure is called again.
    Log::Close();
    const std::optional<QString> path = GetLastLogFile();
    const std::optional<QString> text = path ? Tools::SavingHelper::ReadFile(*path) : std::nullopt;
    return text.value_or("There is no log file");
}

std::optional<QString> LogReader::GetLastLogFile() const {
    const QFileInfoList files = QDir(Tools::SavingHelper::PathOf("Logs")).entryInfoList(QDir::Files);
    if (files.isEmpty())
        return std::nullopt;
    // The maximum of an empty range is undefined, hence the early return above.
    return std::ranges::max(files, {}, CreationTime).filePath();
}

} // namespace Logger
