/*
 * Drives the energy meter: it shows the energy, the bar and the time left, and keeps them up to
 * date. A read of the energy arrives as an event, GetUserEnergy redraws the meter, and
 * TimerActivator then starts a countdown or a short poll that ends in the next read. Two further
 * loops wait for the line to answer: one reads until the energy is known, the other settles kept
 * orders. Most of the drawing needs both the config and the energy, so IsEnergyActive is asked
 * before them.
 */
#include "shop/energy/EnergySystemManager.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/core/Wait.h"
#include "foundation/loading/DataBaseManager.h"
#include "foundation/text/TimeHelper.h"
#include "foundation/ui/UIManager.h"
#include "platform/animation/Animate.h"
#include "server/assets/AssetService.h"
#include "server/config/ConfigManager.h"
#include "server/rest/LineNotice.h"
#include "shop/energy/EnergyOrders.h"
#include "shop/energy/EnergyPopUp.h"

namespace Tessaron::UI {

using Service::Asset::AssetService;

namespace {

constexpr double FlightSeconds = 0.7;
constexpr double SpendCountSeconds = 0.5;
constexpr double SpendFillSeconds = 0.4;
constexpr double CountSeconds = 1;
constexpr double FillSeconds = 0.2;

// Without settings for the normal game the cost is 0, so missing settings do not block play.
int RequiredEnergy() {
    const auto* settings = Server::ConfigManager::Instance()->GameConfigDataDictionary.Find(GameType::Normal);
    return settings ? settings->requiredEnergy : 0;
}

// These three need energy to be active.

int CurrentEnergy() {
    return AssetService::Instance()->UserEnergy->currentValue;
}

int MaxEnergy() {
    return AssetService::Instance()->EnergyConfig->maxValue;
}

// The time of unlimited mode goes before that of the next revive: with 3600 and 120 the timer
// shows 3600. Values below 1 count as no time at all.
std::optional<qint64> GetTimerDuration() {
    const auto& energy = *AssetService::Instance()->UserEnergy;
    if (energy.unlimitedDuration >= 1)
        return energy.unlimitedDuration;
    if (energy.durationToNextRevive >= 1)
        return energy.durationToNextRevive;
    return std::nullopt;
}

} // namespace

bool EnergySystemManager::IsEnergyActive() {
    return AssetService::Instance()->EnergyConfig && AssetService::Instance()->UserEnergy;
}

// Asks only whether the last read carries an end, not whether it has passed, so the mode lasts
// here until another read clears it.
bool EnergySystemManager::IsUnlimited() {
    const auto& energy = AssetService::Instance()->UserEnergy;
    return energy && energy->unlimitedUntil;
}

void EnergySystemManager::Init() {
    for (Button* button : {shopBtn, extraShopBtn, extraShopIconBtn})
        button->onClick.Add(this, ShowShop);
    AssetService::Instance()->OnEnergyConfigReceived.Add(this, [this](const auto&) { GetEnergyConfig(); });
    AssetService::Instance()->OnUserEnergyReceived.Add(this, [this](const auto&) { GetUserEnergy(); });
    HideEffect();
    // Orders kept from the last run go once the player is known.
    DataBaseManager* loading = DataBaseManager::Instance();
    // Loading may already be over, and then there is no finish left to wait for.
    if (loading->state == DataBaseManager::LoadingState::End)
        SettleKeptOrders(false);
    else
        loading->onFinished.Add(this, [this] { SettleKeptOrders(false); });
}

// Unknown energy lets the player in. The order of the checks matters, as CurrentEnergy
// dereferences the energy that the first one tests.
bool EnergySystemManager::CanPlay() const {
    return !IsEnergyActive() || IsUnlimited() || CurrentEnergy() >= RequiredEnergy();
}

void EnergySystemManager::SetColor(bool active) const {
    for (Text* text : {energyPerGameTxt, minesTxt})
        text->SetColor(active ? Qt::white : Qt::red);
}

void EnergySystemManager::ShowShop() {
    EnergyPopUp* shop = UIManager::Instance()->EnergyPopUp.get();
    shop->Show();
    shop->ShowFrom(true);
}

void EnergySystemManager::ShowEnergyAnimation(const Action& action) {
    // Captures the action by value, since the flight ends long after this call has returned.
    const auto land = [this, action] {
        if (action)
            action();
        HideEffect();
    };
    if (!IsEnergyActive() || IsUnlimited())
        return land();

    energyEffect->SetLocalScale(1);
    energyEffect->SetWorldPosition(defaultPosition->WorldPosition());
    Animate::MoveWorld(energyEffect, targetPosition->WorldPosition(), FlightSeconds)
        .SetEase(Ease::OutQuad)
        .OnComplete(land);

    // Only the display runs ahead: with 12 energy and a cost of 5 it counts from 12 to 7, while
    // UserEnergy stays as it is until the next read.
    const int left = CurrentEnergy() - RequiredEnergy();
    _counting.Kill();
    _counting = Animate::Value(this, CurrentEnergy(), left, SpendCountSeconds, [this](double shown) {
                    currentEnergyTxt->SetText(static_cast<int>(shown));
                }).SetEase(Ease::Linear);
    MoveBar(left, SpendFillSeconds);
}

void EnergySystemManager::GetEnergyConfig() const {
    SwitchRoots();
    energyPerGameTxt->SetText(RequiredEnergy());
    energyTxt->SetText('-' + TextOf(RequiredEnergy()));
}

void EnergySystemManager::GetUserEnergy() {
    // A read whose answer was lost is made again once the line answers.
    if (!AssetService::Instance()->UserEnergy)
        CatchUp();
    // UpdateUI dereferences both the config and the energy.
    if (!IsEnergyActive())
        return;
    UpdateUI();
    SetColor(CanPlay());
}

void EnergySystemManager::SwitchRoots() const {
    for (Node* part : energyRoot)
        part->SetActive(IsEnergyActive());
}

void EnergySystemManager::UpdateUI() {
    SwitchRoots();
    energyPnl->SetActive(!IsUnlimited());
    counterPnl->SetActive(!IsUnlimited());
    infinityLogo->SetActive(IsUnlimited());
    TimerActivator();

    maxEnergyTxt->SetText(MaxEnergy());
    _counting.Kill();
    // LastEnergy follows each step, so a count cut short at 7 is taken up from 7 by the next one
    // instead of jumping.
    _counting = Animate::Value(this, LastEnergy, CurrentEnergy(), CountSeconds, [this](double shown) {
                    LastEnergy = shown;
                    currentEnergyTxt->SetText(static_cast<int>(shown));
                }).SetEase(Ease::Linear);
    MoveBar(CurrentEnergy(), FillSeconds);
}

void EnergySystemManager::MoveBar(int energy, double seconds) {
    // Bought energy may exceed the maximum.
    const double fill = std::clamp(static_cast<double>(energy) / std::max(MaxEnergy(), 1), 0.0, 1.0);
    _filling.Kill();
    // The sprite changes once the bar has arrived, so it does not look full while still filling.
    _filling = Animate::Fill(energySlider, fill, seconds).SetEase(Ease::Linear).OnComplete([this, fill] {
        energySlider->SetSprite(fill >= 1 ? energyFullSpr : energyDefaultSpr);
    });
}

void EnergySystemManager::TimerActivator() {
    const auto duration = GetTimerDuration();
    timerGo->SetActive(duration.has_value());
    if (duration) {
        // Each read brings a fresh duration; an old countdown left running would write to the same
        // text.
        _countdown.Stop();
        _countdown = Run(StartTimer(*duration));
    } else if (CurrentEnergy() < MaxEnergy() && !_poll.IsRunning()) {
        // Energy is below the maximum but no time is known, so the server is asked again shortly,
        // by one poll at a time.
        _poll = Run(GetEnergyFromServer());
    }
}

Task<> EnergySystemManager::StartTimer(qint64 nextReviveTime) {
    for (qint64 left = nextReviveTime; left > 0; --left) {
        timeTxt->SetText(Helpers::TimeHelper::GetTimeStyle(left));
        // Holds what is left after this second, so it ends at 0. A duration of 3 shows 3, 2, 1,
        // and the read follows a second later.
        RemainTimeToRevive = static_cast<double>(left - 1);
        co_await Wait::OneSecond();
    }
    // Lets the server get there first.
    co_await Wait::OneSecond();
    Refetch();
}

Task<> EnergySystemManager::GetEnergyFromServer() {
    co_await Wait::FiveSecond();
    Refetch();
}

// May be called again while the loop runs, as by GetUserEnergy after another lost read; the check
// keeps it to one loop.
void EnergySystemManager::CatchUp() {
    if (!_catchingUp.IsRunning())
        _catchingUp = Run(ReadUntilKnown());
}

Task<> EnergySystemManager::ReadUntilKnown() {
    while (!AssetService::Instance()->UserEnergy) {
        // An answer that comes during the pause counts.
        Task<> answered = ServiceApi::LineNotice::Next();
        // Keeps the reads at least five seconds apart, however quickly the line answers.
        co_await Wait::FiveSecond();
        co_await answered;
        co_await AssetService::Instance()->GetUserEnergy(Service::Profile::ProfileService::Instance()->UserId());
    }
}

void EnergySystemManager::SettleKeptOrders(bool waitForLine) {
    if (!_settling.IsRunning())
        _settling = Run(KeepSettling(waitForLine));
}

Task<> EnergySystemManager::KeepSettling(bool waitForLine) {
    // After a lost answer the line has to speak first; at the start the orders are tried at once.
    if (waitForLine)
        co_await ServiceApi::LineNotice::Next();
    // Goes on while an order is unanswered or the packages cannot be loaded. A refused order does
    // not keep it going.
    while (!co_await EnergyOrders::SettleKept())
        co_await ServiceApi::LineNotice::Next();
}

// Runs apart from the calling routine. If that one awaited the read, _poll would still be running
// when the event reaches TimerActivator, and no further poll would start.
void EnergySystemManager::Refetch() {
    Run(AssetService::Instance()->GetUserEnergy(Service::Profile::ProfileService::Instance()->UserId()));
}

} // namespace Tessaron::UI
