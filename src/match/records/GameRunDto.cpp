/*
 * Checks an incoming run, merges partial updates into a held one, and answers questions about its
 * players and cells. UpdatedBy overlays fresh fields on this run's own JSON, player by player, and
 * builds a new run from the result, leaving this one unchanged. GetPlayerByUserId and GetUserIndex
 * search through FindPlayer and turn its null into an Error.
 */
#include "match/records/GameRunDto.h"

#include "server/ServerUtilities.h"

namespace Tessaron::GameCore {

void GameRunDto::CheckRead() const {
    // Runs without a key come before the match has started.
    if (!encryption_key.isEmpty() && !ServerUtilities::IsUsableKey(encryption_key))
        throw JsonError("The match key is not a usable key");
}

namespace {

// A null counts as left out, while a 0 or an empty list does replace the held value. Nested values
// are replaced whole, which is why UpdatedBy treats the players separately.
Json Overlaid(Json held, const Json& fresh) {
    for (const auto& [key, value] : fresh.Members()) {
        if (!value.IsNull())
            held.Set(key, value);
    }
    return held;
}

} // namespace

GameRunDto GameRunDto::UpdatedBy(const Json& fresh) const {
    // Another id means another match, which must not inherit fields from this one. A reply without
    // an id is taken for this match.
    if (const Json freshId = fresh["id"]; !freshId.IsNull() && freshId.ToInt() != id)
        return FromJson<GameRunDto>(fresh);
    Json updated = Overlaid(ToJson(*this), fresh);
    // The fresh list decides who is listed and in which order; a held player it leaves out is
    // dropped, and one not held yet is taken as it came.
    if (const Json freshPlayers = fresh["players"]; freshPlayers.IsArray()) {
        Json::List players;
        for (const Json& player : freshPlayers.Items()) {
            const PlayerData* held = player.IsObject() ? FindPlayer(player["userId"].ToInt()) : nullptr;
            players.push_back(held ? Overlaid(ToJson(*held), player) : player);
        }
        updated.Set("players", Json::Array(std::move(players)));
    }
    // An empty key is one left out, as much as a null one.
    auto run = FromJson<GameRunDto>(updated);
    run.KeepKeyOf(*this);
    return run;
}

void GameRunDto::KeepKeyOf(const GameRunDto& held) {
    if (encryption_key.isEmpty() && id == held.id)
        encryption_key = held.encryption_key;
}

int GameRunDto::RivalOf(int userId) const {
    if (players.size() < 2)
        return 0;
    // With players 7 and 9 listed, 7 gets 9 and 9 gets 7. A negative id is reported as 0.
    return std::max(players[players[0].userId == userId ? 1 : 0].userId, 0);
}

const PlayerData* GameRunDto::FindPlayer(int userId) const {
    const auto player = std::ranges::find(players, userId, &PlayerData::userId);
    return player == players.end() ? nullptr : &*player;
}

const PlayerData& GameRunDto::GetPlayerByUserId(int userId) const {
    if (const PlayerData* player = FindPlayer(userId))
        return *player;
    throw Error(QString(" GetPlayerByUserId | player with %1 id doesnt exist ").arg(userId));
}

int GameRunDto::GetUserIndex(int userId) const {
    if (const PlayerData* player = FindPlayer(userId))
        return player->SideIndex();
    throw Error(QString(" GetUserIndex| player with %1 id doesnt exist ").arg(userId));
}

int GameRunDto::GetWhoIsTurn() const {
    const auto player = std::ranges::find(players, true, &PlayerData::turn);
    if (player == players.end())
        throw Error("i dont know who is turn ");
    return player->SideIndex();
}

int GameRunDto::GetNumberOfTile(int side) const {
    return static_cast<int>(std::ranges::count(clientState, QString::number(side)));
}

} // namespace Tessaron::GameCore
