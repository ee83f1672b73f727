/*
 * Answers questions about the configuration from what is already in memory, without waiting for
 * the server, so the loads must have run first. Most look-ups find an entry of ConfigManager by
 * its code and read its text as a number, a list or a record. The level methods work from the
 * XpLevels table instead, two of them with the signed-in player's experience.
 */
#include "server/config/GameConfigs.h"

#include "foundation/log/Log.h"
#include "foundation/text/StringHelper.h"
#include "platform/Device.h"
#include "platform/core/Checked.h"
#include "server/SignedInPlayer.h"
#include "server/config/ConfigManager.h"

using namespace Tessaron::Server;
using Helpers::StringHelper::FractionFormat;
using Helpers::StringHelper::MoneyFormat;
using Tessaron::GameEventListner::MoveConfirm::CoolWordConfig;

GameConfigs* GameConfigs::Instance() {
    return &PerProcess<GameConfigs>();
}

QString GameConfigs::GetConfigs(const QString& code) const {
    for (const auto& entry : ConfigManager::Instance()->Configs) {
        // The first entry with the code wins. Before the configuration is loaded the list is
        // empty, and each code ends in the error below.
        if (entry.code == code)
            return entry.value;
    }
    throw ArgumentError("The configuration has no entry " + code);
}

QString GameConfigs::GetShownAmount(const QString& code) const {
    try {
        return GetConfigs(code);
    } catch (const Error& error) {
        Log::Warning("No amount for {Code}: {Error}", code, error);
        return {};
    }
}

QString GameConfigs::GetConfigs(const QString& code, const QString& key) const {
    return Json::Parse(GetConfigs(code)).At(key).ToText();
}

int GameConfigs::GetNumber(const QString& code) const {
    return Json(GetConfigs(code)).ToInt();
}

QString GameConfigs::GetTutorialConfig(const QString& code) const {
    // The map holds just the entry of the latest tutorial load, so the code asked for has to
    // belong to that one.
    return mTutorialConfigs.At(code);
}

std::vector<QString> GameConfigs::GetTutorialBoard(int index) const {
    const QString boards = GetTutorialConfig(SplashKeys::Configs::PROPERTY_TUTORIAL_BOARDS);
    // The entry is a list of boards, each a list of texts, and is parsed anew on each call.
    return At(ParseJson<std::vector<std::vector<QString>>>(boards), index);
}

std::vector<int> GameConfigs::GetSeasonPrizes() const {
    // The stored value is a bare list such as 100,50,25, and the brackets make it a JSON array. An
    // empty value becomes an empty list.
    return ParseJson<std::vector<int>>("[" + GetConfigs(SplashKeys::Configs::SEASON_PRIZES) + "]");
}

std::vector<int> GameConfigs::GetRateUsConfigs() const {
    return ParseJson<std::vector<int>>(GetConfigs(SplashKeys::Configs::PROPERTY_ALARM_RATE_US));
}

std::vector<int> GameConfigs::GetRegisterConfigs() const {
    return ParseJson<std::vector<int>>(GetConfigs(SplashKeys::Configs::PROPERTY_ALARM_REGISTER));
}

CoolWordConfig GameConfigs::GetCoolWordsConfig() const {
    const QString value = GetConfigs(SplashKeys::Configs::PROPERTY_KUDOS_CONFIG);
    // An empty value gives the default record, in which praise is switched off.
    return value.isEmpty() ? CoolWordConfig() : ParseJson<CoolWordConfig>(value);
}

bool GameConfigs::IsIran() {
    const QString zone = Platform::Device::Get().TimeZoneId();
    // One zone under two names, the IANA id and the Windows one.
    return zone == "Asia/Tehran" || zone == "Iran Standard Time";
}

int GameConfigs::GetLevel(int xp) const {
    // A threshold still belongs to the level it ends. With 100, 300 and 600, an xp of 100 is level
    // 0, 101 is level 1, and 601 gives 3, one past the table.
    const auto reached = std::find_if(XpLevels.begin(), XpLevels.end(), [xp](int end) { return end >= xp; });
    return static_cast<int>(reached - XpLevels.begin());
}

float GameConfigs::GetXpSlider() const {
    if (XpLevels.empty())
        return 0;
    const int xp = SignedInPlayer::Get().Xp();
    // Without this, a first threshold of 0 would leave a span of 0 and show a full bar to a player
    // with no experience.
    if (xp == 0)
        return 0;
    const int level = LevelInTable(xp);
    const int base = level == 0 ? 0 : XpLevels[level - 1];
    const int span = XpLevels[level] - base;
    // With the thresholds 100 and 300, an xp of 150 gives 50 / 200 = 0.25, and 400 stays in the
    // last level and gives 1.5. If the last two thresholds are equal there is no span to divide
    // by, and the bar is full.
    return span > 0 ? static_cast<float>(xp - base) / static_cast<float>(span) : 1;
}

QString GameConfigs::XpStep() const {
    const int xp = SignedInPlayer::Get().Xp();
    return XpLevels.empty() ? MoneyFormat(xp) : FractionFormat(xp, XpLevels[LevelInTable(xp)]);
}

int GameConfigs::LevelInTable(int xp) const {
    // Keeps the level usable as an index once the player is past the last threshold. The table
    // must not be empty, or the result is -1; both callers test that first.
    return std::min(GetLevel(xp), static_cast<int>(XpLevels.size()) - 1);
}
