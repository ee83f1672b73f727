#pragma once

#include <QStringList>

#include <vector>

namespace DevServer {

/// The cell texts of each local tutorial game, as the configuration publishes them.
std::vector<QStringList> TutorialBoards();

} // namespace DevServer
