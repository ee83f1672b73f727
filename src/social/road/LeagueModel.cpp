/*
 * Turns one JSON record into a prize, with 0 for a value that is null.
 */
#include "social/road/LeagueModel.h"

namespace Tessaron::UI {

LeagueModel LeagueModel::Read(const Json& record) {
    namespace Key = Server::LeagueKey;
    // Read first because the title depends on it: a coin prize is titled COIN whatever the record
    // says.
    const int type = record.At(Key::type).ToInt();
    return {.id = record.At(Key::id).ToInt(),
            .title = type == Coins ? "COIN" : record[Key::title].ToText(),
            .cupStep = record.At(Key::cupStep).ToInt(),
            .type = type,
            .value = record[Key::value].IsNull() ? 0 : record[Key::value].ToInt(),
            .used = record.At(Key::used).ToBool()};
}

} // namespace Tessaron::UI
