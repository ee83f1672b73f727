#pragma once

#include "platform/core/Json.h"
#include "platform/core/Scope.h"

/// The player's data beyond the user record (medals, statistics), the chains that refresh that record, and the upload
/// of the support log. Its tables stay for the whole run, across scenes.
class Profile {
public:
    /// The object that DataBase::Profile points at.
    static Profile* Instance();

    // When one of these fails, the error reaches the caller and the action does not run.

    /// Loads the match settings, then runs the action or, without one, reloads the user record.
    Task<> GetGameConfigs(Action endAction = {});
    /// Reloads the user record and refreshes the main menu.
    Task<> GetUserData(Action action = {});
    /// Takes the user record from a granted reply or, where the reply has none, reloads it, so that the screen shows
    /// what the server booked. A failed reload is only logged: the grant stands.
    Task<> TakeUserDataOrReload(Json reply);
    /// Reloads the user record and refreshes the main menu, logging a failure, as where a refusal may hide a grant.
    Task<> ReloadUserDataQuietly();
    /// Reloads the user record without touching a page.
    Task<> TutorialGetUserData(Action action, bool getConfig);

    void UpdateUI() const;
    /// Takes the user record from a legacy reply, and answers whether there was one; a reply without one leaves the
    /// cached record as it is.
    bool SetUserData(const Json& reply) const;

    void GetMedalsFromServer(Action action = {});
    void SetMedalsData(const Json& table);
    void SetHonors(const Json& table) { Stats = table; }
    void SetAchievements(const Json& table) { Achievements = table; }

    // 0 until the medals have arrived.
    int GetTotalWins() const;
    int GetTotalLoses() const;
    int GetSeasonWinCount() const;
    int GetContinuesWinCounter() const;
    int GetRareWordCounter() const;

    // The targets of each medal's tiers; an Error until the medals have arrived.
    std::vector<int> GetWinGameSteps() const;
    std::vector<int> GetTotalCupsSteps() const;
    std::vector<int> GetRankingSteps() const;
    std::vector<int> GetContinuesWinSteps() const;
    std::vector<int> GetRareWordSteps() const;

    bool CanBuy(int price) const;
    QString GetCoinFormat() const;
    QString GetCoinFormat(int amount) const;

    /// Tells the player at once that the log is sent, and runs the action when the server has it.
    void SendLog(Action action = {}) const;

    Json MedalsData = Json::Object();
    Json MedalsMileStonesData = Json::Object();
    Json Achievements = Json::Object();
    Json Stats = Json::Object();

private:
    int Counter(const QString& key) const;
    std::vector<int> MileStones(const QString& medalKind) const;
};
