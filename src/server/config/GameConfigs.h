#pragma once

#include "platform/core/Scope.h"
#include "server/config/CoolWordConfig.h"
#include "server/config/SplashKeys.h"

/// The configuration as the rest of the app reads it, with the start-up load and the version gate.
/// What it derives from the entries stays for the whole run, across scenes.
class GameConfigs {
public:
    /// The object that DataBase::GameConfigs points at.
    static GameConfigs* Instance();

    // Look-ups. A missing code or a value of the wrong form raises an Error.

    /// The codes are in SplashKeys::Configs.
    QString GetConfigs(const QString& code) const;
    /// An amount that is only shown: empty, with a warning, when the entry is missing.
    QString GetShownAmount(const QString& code) const;
    /// One member of a value that is a JSON object.
    QString GetConfigs(const QString& code, const QString& key) const;
    /// The value as a whole number.
    int GetNumber(const QString& code) const;
    QString GetTutorialConfig(const QString& code) const;
    std::vector<QString> GetTutorialBoard(int index) const;
    std::vector<int> GetSeasonPrizes() const;
    std::vector<int> GetRateUsConfigs() const;
    std::vector<int> GetRegisterConfigs() const;
    Tessaron::GameEventListner::MoveConfirm::CoolWordConfig GetCoolWordsConfig() const;

    const TextMap& SocialAddress() const { return socialAddress; }
    const OrderedMap<QString, bool>& AdsProviders() const { return adsProviders; }
    static bool IsIran();

    /// Counted from 0; the player sees one more.
    int GetLevel(int xp) const;
    /// The player's progress through the current level; above 1 past the last threshold.
    float GetXpSlider() const;
    /// Such as "120/300".
    QString XpStep() const;

    // Loads. A failure is logged and ends in the service-unavailable dialog, and the action does not run.

    /// Only a failure of the season information reaches the caller.
    Task<> LoadStartupData();
    Task<> GetSplashHintFromServer();
    Task<> GetGameConfigs(Action action = {});
    void GetGameConfigById(int id, Action action);
    void GetGameRulesFromServer(Action doneAction);

    /// When true, the dialog for an updating server or an outdated app has been opened.
    bool VersionIsOutOfDate() const;

    /// How many friendly matches a day earn rewards.
    int MaxFriendlyMatchCount = 0;
    /// The experience at which each level ends, ascending.
    std::vector<int> XpLevels;

private:
    Task<> LoadEntries();
    Task<> LoadTutorialEntry(int id);
    int LevelInTable(int xp) const;

    TextMap mTutorialConfigs;
    TextMap socialAddress;
    OrderedMap<QString, bool> adsProviders;
};
