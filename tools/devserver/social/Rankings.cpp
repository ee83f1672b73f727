/*
 * Ranks all accounts by season cups, total cups or xp, and closes one season to open the next. The
 * boards are sorted afresh for each request, while the last season is a stored table that survives
 * through Save and Load. Tick ends the season when its time is up; EndSeason first lets TurnSeason
 * freeze the standings and reset the cups, then pays prizes by the frozen table.
 */
#include "devserver/social/Rankings.h"

#include "devserver/core/Router.h"
#include "devserver/core/World.h"
#include "devserver/social/Careers.h"
#include "devserver/social/Inhabitants.h"
#include "devserver/store/Catalogue.h"

namespace DevServer {

DEVSERVER_JSON(Standing, userId, score)

namespace {

constexpr int TopRows = 100;
constexpr int RowsEitherSide = 12;
constexpr int Winners = 3;

/// Counted from one; 0 for a player who is not in the table.
int RankIn(const std::vector<Standing>& table, int userId) {
    const auto found = std::ranges::find(table, userId, &Standing::userId);
    return found == table.end() ? 0 : 1 + static_cast<int>(found - table.begin());
}

} // namespace

void Rankings::AddRoutes(Router& router) {
    AddBoard(router, "season", &Account::cups);
    AddBoard(router, "total", &Account::totalCups);
    AddBoard(router, "xp", &Account::xp);
    router.Add("GET", "/api/user/ranking/get/last-season-stats",
               [this](const Call& call) { return Envelope(LastSeasonOf(call.Player().id)); });
    router.Add("GET", "/api/user/ranking/get/last-season-winners",
               [this](const Call&) { return Envelope(Rows(_lastSeason, 0, Winners)); });
}

// The pointer to member picks the score, so one pair of handlers serves each board.
void Rankings::AddBoard(Router& router, const QString& name, int Account::*score) {
    const QString path = "/api/user/ranking/" + name + '/';
    router.Add("GET", path, [this, score](const Call&) { return Envelope(Rows(Ranked(score), 0, TopRows)); });
    router.Add("GET", path + "near-me/", [this, score](const Call& call) {
        const Table table = Ranked(score);
        const int rank = RankIn(table, call.Player().id);
        // Rank 20 asks for indices 7 to 31, which are ranks 8 to 32. Rank 3 starts at index -10,
        // which Rows raises to 0, and ends at rank 15.
        return Envelope(Rows(table, rank - 1 - RowsEitherSide, rank + RowsEitherSide));
    });
}

void Rankings::Populate() {
    // Gives a new world a finished season to show, made from the cups that the inhabitants were
    // created with. No prizes are paid and no events sent.
    TurnSeason();
}

void Rankings::Tick() {
    if (_world.Now() >= _world.seasonEndsAt)
        EndSeason();
}

void Rankings::EndSeason() {
    // Comes first, because the prizes below go by the `_lastSeason` that it fills.
    TurnSeason();
    const std::vector<int>& prizes = _world.economy.seasonPrizes;
    for (std::size_t place = 0; place < std::min(prizes.size(), _lastSeason.size()); ++place)
        _world.Get(_lastSeason[place].userId).coins += prizes[place];

    for (auto& [id, account] : _world.accounts) {
        // Only the newest season can be asked for.
        std::erase_if(account.events, [](const Event& event) { return event.type == EventType::EndSeason; });
        if (!account.IsInhabitant())
            _world.PushEvent(account, EventType::EndSeason, Json::object(), true);
    }
    // Counted from now rather than from the planned end, so after a long pause one season ends and
    // not several in a row.
    _world.seasonEndsAt = _world.Now() + _world.economy.seasonLength;
}

Rankings::Table Rankings::Ranked(int Account::*score) const {
    Table table;
    for (const auto& [id, account] : _world.accounts)
        table.push_back({id, account.*score});
    // Highest first. Equal scores keep the order in which the accounts were walked, and still get
    // different ranks.
    std::ranges::stable_sort(table, std::greater{}, &Standing::score);
    return table;
}

void Rankings::TurnSeason() {
    // Has to be taken before the loop below overwrites the cups.
    _lastSeason = Ranked(&Account::cups);
    std::erase_if(_lastSeason, [](const Standing& standing) { return standing.score == 0; });
    int rank = 0;
    for (const Standing& standing : _lastSeason) {
        _careers.NoteSeasonRank(standing.userId, ++rank);
        // FindProduct is dereferenced unchecked, so the catalogue must contain AWARD_LEAGUE_1 to
        // AWARD_LEAGUE_3.
        if (rank <= Winners)
            Grant(_world, _world.Get(standing.userId), *FindProduct("AWARD_LEAGUE_" + QString::number(rank)));
    }
    for (auto& [id, account] : _world.accounts) {
        account.cups = account.IsInhabitant() ? DrawSeasonCups(_world, account) : 0;
        _careers.BeginSeason(account);
    }
}

Json Rankings::Row(const Standing& standing, int rank) const {
    // Name, avatar and xp are today's, even in a row of the last season; only the score comes from
    // the table.
    const Account& account = _world.Get(standing.userId);
    return {{"id", account.id},       {"rank", rank},    {"display_name", account.name}, {"avatarName", account.avatar},
            {"cups", standing.score}, {"xp", account.xp}};
}

Json Rankings::Rows(const Table& table, int first, int last) const {
    Json rows = Json::array();
    for (int index = std::max(first, 0); index < last && index < std::ssize(table); ++index)
        rows.push_back(Row(table[static_cast<std::size_t>(index)], index + 1));
    return {{"rankings", std::move(rows)}};
}

Json Rankings::LastSeasonOf(int userId) const {
    const int rank = RankIn(_lastSeason, userId);
    // Who won no cups has no place in the table and gets a row with rank 0 and 0 cups.
    return Row(rank > 0 ? _lastSeason[static_cast<std::size_t>(rank - 1)] : Standing{userId, 0}, rank);
}

void Rankings::Save(Json& state) const {
    state["lastSeason"] = _lastSeason;
}

void Rankings::Load(const Json& state) {
    ReadIfPresent(state, "lastSeason", _lastSeason);
}

} // namespace DevServer
