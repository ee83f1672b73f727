#include "accounts/profile/Profile.h"

#include "accounts/AchievmentKeys.h"
#include "accounts/UserDataKeys.h"
#include "accounts/profile/ProfileService.h"
#include "foundation/loading/CosmeticCatalogues.h"
#include "foundation/log/Log.h"
#include "foundation/text/StringHelper.h"
#include "foundation/ui/UIManager.h"
#include "server/config/ConfigManager.h"
#include "server/legacy/ServerManager.h"

using namespace Tessaron::Server;
using Tessaron::Service::Profile::ProfileService;

namespace {

void RunIfGiven(const Action& action) {
    if (action)
        action();
}

} // namespace

Profile* Profile::Instance() {
    return &PerProcess<Profile>();
}

Task<> Profile::GetGameConfigs(Action endAction) {
    Achievements = Stats = Json::Object();
    co_await ConfigManager::Instance()->GetGameConfig();
    if (endAction)
        endAction();
    else
        co_await GetUserData();
}

Task<> Profile::GetUserData(Action action) {
    co_await ProfileService::Instance()->ReloadCurrentUserData();
    UpdateUI();
    if (auto* catalogues = CosmeticCatalogues::Find())
        catalogues->SetCurrentAvatar(ProfileService::Instance()->GetAvatarName());
    RunIfGiven(action);
}

Task<> Profile::TakeUserDataOrReload(Json reply) {
    if (!SetUserData(reply))
        co_await ReloadUserDataQuietly();
}

Task<> Profile::ReloadUserDataQuietly() {
    try {
        co_await GetUserData();
    } catch (const Error& error) {
        Log::Warning("Cannot reload the player: {Error}", error);
    }
}

Task<> Profile::TutorialGetUserData(Action action, bool getConfig) {
    co_await ProfileService::Instance()->ReloadCurrentUserData();
    if (getConfig)
        co_await ConfigManager::Instance()->GetGameConfig();
    RunIfGiven(action);
}

void Profile::UpdateUI() const {
    if (auto* hub = Tessaron::UI::UIManager::Instance())
        hub->UpdateMainMenu();
}

bool Profile::SetUserData(const Json& reply) const {
    const Json results = reply[DefaultKeys::results];
    const auto user = results.IsObject() ? FromJson<UserInfoDataModel>(results) : UserInfoDataModel{};
    if (user.id != 0)
        ProfileService::Instance()->UpdateCurrentUser(user);
    UpdateUI();
    return user.id != 0;
}

void Profile::GetMedalsFromServer(Action action) {
    const QString id = TextOf(ProfileService::Instance()->UserId());
    ServerManager::Instance()->CommandGetMedals(id, [this, action](const Json& reply) {
        SetMedalsData(reply.At(DefaultKeys::results).Unwrapped());
        RunIfGiven(action);
    });
}

void Profile::SetMedalsData(const Json& table) {
    MedalsMileStonesData = table.At(UserDataKeys::mileStones).Unwrapped();
    MedalsData = table;
}

int Profile::GetTotalWins() const {
    return Counter(UserDataKeys::winCounter);
}

int Profile::GetTotalLoses() const {
    return Counter(UserDataKeys::loseCounter);
}

int Profile::GetSeasonWinCount() const {
    return Counter(UserDataKeys::seasonWinCount);
}

int Profile::GetContinuesWinCounter() const {
    return Counter(UserDataKeys::continuesWinCounter);
}

int Profile::GetRareWordCounter() const {
    return Counter(UserDataKeys::longWordUsageCounter);
}

std::vector<int> Profile::GetWinGameSteps() const {
    return MileStones(AchievmentKeys::TotalWin_keys);
}

std::vector<int> Profile::GetTotalCupsSteps() const {
    return MileStones(AchievmentKeys::TotalCup_Keys);
}

std::vector<int> Profile::GetRankingSteps() const {
    return MileStones(AchievmentKeys::Ranking_keys);
}

std::vector<int> Profile::GetContinuesWinSteps() const {
    return MileStones(AchievmentKeys::ContiniousWin_keys);
}

std::vector<int> Profile::GetRareWordSteps() const {
    return MileStones(AchievmentKeys::RareWord_keys);
}

bool Profile::CanBuy(int price) const {
    return ProfileService::Instance()->GetCoins() >= price;
}

QString Profile::GetCoinFormat() const {
    return GetCoinFormat(ProfileService::Instance()->GetCoins());
}

QString Profile::GetCoinFormat(int amount) const {
    return Helpers::StringHelper::MoneyFormat(amount);
}

void Profile::SendLog(Action action) const {
    if (auto* hub = Tessaron::UI::SceneHub::Current())
        hub->SendLogSuccessFully();
    ServerManager::Instance()->CommandSendLog([action](const Json&) { RunIfGiven(action); });
}

int Profile::Counter(const QString& key) const {
    return MedalsData.Size() == 0 ? 0 : MedalsData.At(key).ToInt();
}

std::vector<int> Profile::MileStones(const QString& medalKind) const {
    return FromJson<std::vector<int>>(MedalsMileStonesData.At(medalKind).Unwrapped());
}
