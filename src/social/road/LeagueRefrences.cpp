/*
 * Loads the prizes of the trophy road and turns cup counts into positions on it. A reload replaces
 * the prize lists, measures heights and fills from them, and then finds the player's steps, in
 * that order, since each stage reads the one before. The slider and marker calculations then
 * interpolate between neighbouring prizes, with the cups as the measure. They rely on prizes that
 * come in rising order of cups.
 */
#include "social/road/LeagueRefrences.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/loading/DataBaseManager.h"
#include "foundation/log/Log.h"
#include "platform/core/Checked.h"
#include "server/legacy/ReplyTo.h"

using namespace Tessaron::Server;
using Tessaron::UI::LeagueModel;

namespace {

int TotalCups() {
    return Tessaron::Service::Profile::ProfileService::Instance()->GetTotalCups();
}

/// Two prizes may ask for the same cups. The way between them is then either all done or not begun.
double ShareOf(double progress, double span) {
    // This also avoids a division by zero. With both prizes at 200 cups the span is 0, so 200 cups
    // give progress 0 and a share of 1, while 199 give -1 and a share of 0.
    if (span <= 0)
        return progress >= span ? 1 : 0;
    return progress / span;
}

} // namespace

LeagueRefrences* LeagueRefrences::Instance() {
    return &PerProcess<LeagueRefrences>();
}

void LeagueRefrences::LoadFromServer(Action action) {
    Lifetime::Scene().Run(ReloadThen(std::move(action)));
}

Task<> LeagueRefrences::ReloadThen(Action action) {
    if (co_await Reload() && action)
        action();
}

Task<bool> LeagueRefrences::Reload() {
    // Until the reply is there, the bars and the friends' markers keep to the last road.
    const auto reply = co_await ReplyTo(&ServerManager::CommandGetLeaguePrize);
    if (!reply)
        co_return false;
    // A reply that says the server failed carries no road, though the queue counts it as an answer.
    if (const int code = ErrorCodeOf(*reply); code != 0) {
        Log::Warning("The trophy road did not load: error {Code}", code);
        co_return false;
    }

    ReadPrizes((*reply)[DefaultKeys::results]);
    MeasureRoad();
    // CalculateSteps fills CurrentStep only while it is -1, and leaves currentLeague alone when no
    // prize is reached. Without this reset, indexes of the old road could outlive it.
    CurrentStep = -1;
    currentLeague = 0;
    CalculateSteps();
    DataBaseManager::Instance()->SetLoadState(DataBaseManager::LoadingState::League);
    onLoaded.Raise();
    co_return true;
}

void LeagueRefrences::ReadPrizes(const Json& results) {
    LeagueData.clear();
    Leagues.clear();
    for (const Json& record : ListIn(results)) {
        try {
            // Read comes first because it may throw. A bad record then enters neither list, and
            // the two keep matching indexes.
            Leagues.push_back(LeagueModel::Read(record));
            LeagueData.push_back(record);
        } catch (const JsonError& error) {
            Log::Warning("Skipped a prize of the trophy road: {Error}", error);
        }
    }
}

void LeagueRefrences::MeasureRoad() {
    FriendsStep.clear();
    steps.clear();
    for (int step = 0; step <= LastStep(); ++step)
        FriendsStep.push_back(FirstPrizeHeight + PrizeSpacing * step);
    // The fills need the last height, so all heights are measured first. Three prizes stand at
    // -5582, -5182 and -4782, which gives fills of 418/1218, 818/1218 and 1, or about 0.34, 0.67
    // and 1. On an empty road neither loop runs, so back() is not reached.
    for (const double height : FriendsStep)
        steps.push_back((height - StartHeight) / (FriendsStep.back() - StartHeight));
}

int LeagueRefrences::CupsAt(int step) const {
    return At(Leagues, step).cupStep;
}

void LeagueRefrences::CalculateSteps() {
    for (int step = 0; step <= LastStep(); ++step) {
        if (!At(Leagues, step).used && CurrentStep == -1)
            CurrentStep = step;
        if (TotalCups() >= CupsAt(step))
            currentLeague = step;
    }
    // When every prize is claimed the loop finds no open one, and CurrentStep comes to rest on the
    // last prize instead of -1.
    if (!Leagues.empty() && Leagues.back().used)
        CurrentStep = LastStep();
}

double LeagueRefrences::CalculateHomePageSliderAmount() const {
    const int cups = TotalCups();
    if (cups == 0 || CurrentStep < 0 || Leagues.empty())
        return 0;
    if (CurrentStep == 0)
        return ShareOf(cups, CupsAt(0));
    if (cups >= CupsAt(LastStep()) || CurrentStep >= LastStep())
        return 1;

    // With prizes at 100, 200 and 300 cups and step 1 open, 150 cups give 50 / 100 = 0.5, and 250
    // cups give 1.5.
    const int progress = cups - CupsAt(CurrentStep - 1);
    const int span = CupsAt(CurrentStep) - CupsAt(CurrentStep - 1);
    Log::Information("{Progress}    {Span}", progress, span);
    return ShareOf(progress, span);
}

double LeagueRefrences::CalculateSliderAmount() const {
    const int cups = TotalCups();
    if (cups == 0 || Leagues.empty())
        return 0;
    // The second test also keeps currentLeague + 1 inside the lists below.
    if (cups >= CupsAt(LastStep()) || currentLeague >= LastStep())
        return 1;

    const int from = CupsAt(currentLeague);
    const int to = CupsAt(currentLeague + 1);
    // currentLeague is 0 both below the first prize and just past it, so the cups decide. With
    // prizes at 100, 200 and 300, 150 cups give 0.34 + 0.5 * 0.33, about 0.51. With 60 cups the
    // progress is -40 over a span of 100, which moves back from the first prize's fill to about
    // 0.21.
    const int span = currentLeague == 0 && cups < from ? from : to - from;
    const int progress = cups - from;
    const double fill = At(steps, currentLeague);
    const double nextFill = At(steps, currentLeague + 1);
    Log::Information("dif : {To} - {From} : {Span}", to, from, span);
    Log::Information("value : {Cups} - {From} : {Progress}", cups, from, progress);
    Log::Information("stepEpsilon : {Next} - {Fill} : {Gap}", nextFill, fill, nextFill - fill);
    return fill + ShareOf(progress, span) * (nextFill - fill);
}

int LeagueRefrences::GetFriendCurrentLeague(int totalCups) {
    FriendCurrentLeague = -1;
    for (int step = 0; step <= LastStep(); ++step) {
        if (totalCups >= CupsAt(step))
            FriendCurrentLeague = step;
    }
    Log::Information("Friends count in league : {0}", FriendCurrentLeague);
    return FriendCurrentLeague;
}

double LeagueRefrences::CalculateFriendYPosition(double totalCups) {
    // This runs before the early return, so FriendCurrentLeague is updated for a friend without
    // cups too.
    const int step = GetFriendCurrentLeague(static_cast<int>(totalCups));
    if (totalCups == 0 || Leagues.empty())
        return StartHeight;
    if (step == -1)
        return std::lerp(StartHeight, FirstPrizeHeight, ShareOf(totalCups, CupsAt(0)));
    if (step == LastStep())
        return FriendsStep.back();
    // With prizes at 100 and 200 cups, a friend with 150 stands half way between -5582 and -5182,
    // at -5382.
    const double share = ShareOf(totalCups - CupsAt(step), CupsAt(step + 1) - CupsAt(step));
    return std::lerp(At(FriendsStep, step), At(FriendsStep, step + 1), share);
}
