/*
 * Runs the rankings tab: a tap on a board or a table becomes a server command, and the reply
 * becomes a list. Choosing a board selects it and then chooses a table, which starts LoadTable as
 * a routine; that fetches the rows, fills the list and reports the visit to analytics. nowType and
 * nowTableType hold the current choice and are read again after the reply, which fits because
 * choosing a table stops the load before it.
 */
#include "social/rankings/LeaderboardPage.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/log/Log.h"
#include "foundation/text/StringHelper.h"
#include "foundation/ui/UIManager.h"
#include "server/config/GameConfigs.h"
#include "server/legacy/ReplyTo.h"
#include "social/friends/FriendActions.h"
#include "social/rankings/LeaderboardKeys.h"

namespace Tessaron::UI {

using Helpers::StringHelper::MoneyFormat;
using Server::Analytics;
using Server::ServerManager;
using Entry = LeaderboardList::Entry;
namespace Keys = Server::LeaderboardKeys;

namespace {

/// A position this near the end of the list counts as its end.
constexpr double NearBottom = 0.05;
// Sent as the player's place when no row of the list is theirs.
constexpr auto NoPlace = "-1";
// Sent as the place in a ranking other than the one on show.
constexpr auto NotApplicable = "N/A";

// Empty ends in the season's commands, just as BoardOf answers it with the season's board, so the
// two agree before anything is chosen.
auto CommandFor(LeaderboardType type, bool nearMe) {
    switch (type) {
    case LeaderboardType::Total:
        return nearMe ? &ServerManager::CommandGetTotalLeaderboardNearMe : &ServerManager::CommandGetTotalLeaderboard;
    case LeaderboardType::Xp:
        return nearMe ? &ServerManager::CommandGetXpLeaderboardNearMe : &ServerManager::CommandGetXpLeaderboard;
    default:
        return nearMe ? &ServerManager::CommandGetSeasonLeaderboardNearMe : &ServerManager::CommandGetSeasonLeaderboad;
    }
}

// If the prizes cannot be read the list is empty, and the ranking still appears, only without
// prizes.
std::vector<int> SeasonPrizes() {
    try {
        return GameConfigs::Instance()->GetSeasonPrizes();
    } catch (const Error& error) {
        Log::Warning("Cannot read the season's prizes: {Error}", error);
        return {};
    }
}

/// A top list is numbered by position, and the rows around the player name their own ranks.
std::vector<Entry> EntriesOf(const Json::List& rows, bool isTop, const std::vector<int>& prizes) {
    std::vector<Entry> entries;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // A skipped row still uses up its position: if the second of three is no object, the
        // others keep ranks 1 and 3 and the first and third prizes.
        if (!rows[index].IsObject())
            continue;
        entries.push_back({.row = rows[index],
                           .rank = isTop ? static_cast<int>(index) + 1 : LeaderboardItemController::OwnRank,
                           .reward = index < prizes.size() ? MoneyFormat(prizes[index]) : QString()});
    }
    return entries;
}

} // namespace

void LeaderboardPage::OnCreated() {
    for (const auto type : {LeaderboardType::Season, LeaderboardType::Total, LeaderboardType::Xp}) {
        CategoryClass* board = BoardOf(type);
        // The type is captured by value, since the handlers outlive the loop.
        board->btn->onClick.Add(this, [this, type] { ChooseBoard(type); });
        board->mTotalBtn->onClick.Add(this, [this, type] { ChooseTable(type, LeaderboardTableType::Total); });
        board->mNearMeBtn->onClick.Add(this, [this, type] { ChooseTable(type, LeaderboardTableType::NearMe); });
    }
}

void LeaderboardPage::Show() {
    // Raising the header's own click takes the same path as a tap. While nowType is still Empty,
    // this is the season's header, whose handler then sets the type.
    BoardOf(nowType)->btn->onClick.Raise();
}

void LeaderboardPage::SelectCat(CategoryClass* board, LeaderboardType type) {
    // Null until the first choice. The old board is cleared before the new one is selected, so
    // choosing the same board again leaves it highlighted.
    if (lastSelectedCat)
        lastSelectedCat->UnSelect();
    board->Select();
    lastSelectedCat = board;
    SetType(type);
}

void LeaderboardPage::SetScroller(double position) {
    // ShowTable never arrives at exactly 0 by itself: the last of 25 rows gives 1 - 24/25 = 0.04,
    // which is taken as the end here.
    mLeaderboardItems->ScrollTo(position <= NearBottom ? 0 : position);
}

bool LeaderboardPage::ItsMe(const Json& userId) {
    // By number, since a row may name the id with leading zeros.
    return FriendActions::PlayerIdOf(userId) == Service::Profile::ProfileService::Instance()->UserId();
}

LeaderboardBoard* LeaderboardPage::BoardOf(LeaderboardType type) const {
    if (type == LeaderboardType::Total)
        return mTotal;
    return type == LeaderboardType::Xp ? mXp : mSeason;
}

void LeaderboardPage::ChooseBoard(LeaderboardType type) {
    SelectCat(BoardOf(type), type);
    PlayClick();
    if (type == LeaderboardType::Season)
        mSeason->RefreshCountdown();
    // The choice of table carries over from one board to the next; before the first choice it is
    // Total.
    ChooseTable(type, nowTableType == LeaderboardTableType::Empty ? LeaderboardTableType::Total : nowTableType);
}

void LeaderboardPage::ChooseTable(LeaderboardType type, LeaderboardTableType table) {
    // The table buttons of all three boards are connected, but only those of the chosen board have
    // an effect. ChooseBoard therefore has to set nowType, through SelectCat, before it calls this
    // method.
    if (type != nowType)
        return;
    PlayClick();
    if (type == LeaderboardType::Season && table == LeaderboardTableType::Total)
        LeaderboardLoaded = true;
    BoardOf(type)->MarkTable(table);
    SetTableType(table);
    // Without this, a late reply to the earlier command could fill the list under the new choice.
    _loading.Stop();
    _loading = Run(LoadTable());
}

Task<> LeaderboardPage::LoadTable() {
    // The old rows and messages go before the wait, so that nothing of the previous table stands
    // under the new headers.
    mLeaderboardItems->Fill(nowType, {});
    emptyMessage->SetActive(false);
    failureMessage->SetActive(false);

    const auto busy = UIManager::Instance()->mLoadingPopUp->ShowWhileInScope();
    const auto command = CommandFor(nowType, nowTableType == LeaderboardTableType::NearMe);
    const std::optional<Json> reply = co_await Server::ReplyTo(command);
    // A missing reply becomes an empty Json, so it ends in the same null check as a reply without
    // rankings. A ranking that is there but has no rows goes on to ShowTable, which shows the
    // other message.
    const Json rankings = reply.value_or(Json())[Server::DefaultKeys::results][Keys::rankings];
    if (rankings.IsNull())
        failureMessage->SetActive(true);
    else
        ShowTable(Server::ListIn(rankings));
}

void LeaderboardPage::ShowTable(const Json::List& rows) {
    const bool isTop = nowTableType == LeaderboardTableType::Total;
    // Prizes are matched by position, which is a rank only in a top list, so the rows around the
    // player get none.
    const bool hasPrizes = isTop && nowType == LeaderboardType::Season;
    const std::vector<Entry> entries = EntriesOf(rows, isTop, hasPrizes ? SeasonPrizes() : std::vector<int>());
    // The list gets a copy, since the entries are still searched below.
    mLeaderboardItems->Fill(nowType, entries);
    emptyMessage->SetActive(entries.empty());

    const auto mine =
        std::find_if(entries.begin(), entries.end(), [](const Entry& entry) { return ItsMe(entry.row[Keys::id]); });
    const bool isListed = mine != entries.end();
    const auto rowsAbove = static_cast<double>(mine - entries.begin());
    // With the player in the fifth of 20 rows, 4 are above and the glide goes to 1 - 4/20 = 0.8.
    // An empty list has no match, so the division by its size is never reached.
    SetScroller(isTop || !isListed ? 1 : 1 - rowsAbove / static_cast<double>(entries.size()));
    ReportTable(isListed ? mine->row[Keys::rank].ToText() : NoPlace);
}

void LeaderboardPage::ReportTable(const QString& myPlace) const {
    const bool isSeason = nowType == LeaderboardType::Season;
    const bool isAllTime = nowType == LeaderboardType::Total;
    // Only the two rankings besides the season's matter here, as the season's tab is picked while
    // the event is put together.
    const auto tab = isAllTime ? Analytics::AllTime : Analytics::Xp;
    AnalyticsManager::Instance()->SendEvent(
        Analytics::LeaderBoardVisit,
        {{Analytics::Tab, isSeason ? Analytics::Weekly : tab},
         {Analytics::Placing, nowTableType == LeaderboardTableType::NearMe ? Analytics::NearMe : Analytics::Top},
         {Analytics::PositionInViewingLeaderboard, myPlace},
         {Analytics::PositionInAllTimeLeaderboard, isAllTime ? myPlace : NotApplicable},
         {Analytics::PositionInWeeklyLeaderboard, isSeason ? myPlace : NotApplicable},
         {Analytics::TimeToEndOfWeeklyLeague, mSeason->remainTimeToEndWeek()}});
}

} // namespace Tessaron::UI
