#pragma once

#include "platform/core/Event.h"
#include "social/road/LeagueModel.h"

/// The trophy road: the prizes that total cups unlock, and where on the road the player and the friends stand.
class LeagueRefrences {
public:
    // Heights on the road's page, with y up.
    static constexpr double StartHeight = -6000;
    static constexpr double FirstPrizeHeight = StartHeight + 418;
    static constexpr double PrizeSpacing = 400;

    /// The object that DataBase::LeagueRefrences points at.
    static LeagueRefrences* Instance();

    /// The last road that came stays until a reply brings another. The action does not run when none comes.
    void LoadFromServer(Action action = {});
    /// The same to await; gives whether a road came.
    Task<bool> Reload();
    /// Follows the player's cups. A current step that is set stays.
    void CalculateSteps();

    /// The fill of the road page's bar.
    double CalculateSliderAmount() const;
    /// The way from the last claimed prize to the next; above 1 once that is passed.
    double CalculateHomePageSliderAmount() const;
    /// The last prize that these cups reach; -1 below the first.
    int GetFriendCurrentLeague(int totalCups);
    double CalculateFriendYPosition(double totalCups);

    /// The records of the last reply that could be read. They, and all that follows from them, outlast a reload
    /// that fails.
    Json::List LeagueData;
    std::vector<Tessaron::UI::LeagueModel> Leagues;
    /// At each prize, the fill of the page's bar and the height of a friend's marker.
    std::vector<double> steps;
    std::vector<double> FriendsStep;
    /// The first prize that is not claimed; -1 while the road is not loaded or is empty.
    int CurrentStep = -1;
    /// The last prize that the player's cups reach; 0 also when they reach none.
    int currentLeague = 0;
    int FriendCurrentLeague = 0;

    Event<> onLoaded;

private:
    Task<> ReloadThen(Action action);
    void ReadPrizes(const Json& results);
    void MeasureRoad();
    int LastStep() const { return static_cast<int>(Leagues.size()) - 1; }
    int CupsAt(int step) const;
};
