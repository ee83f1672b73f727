/*
 * Runs the gift pop-up: it draws the cards, counts down to the daily prize and the next video, and
 * sends the requests that grant coins. Show draws the cards and starts the countdowns that are
 * needed, and Hide stops them. Pages that follow are opened through ShowNext after a short delay.
 * The time of the last rewarded video and the marks of the two join gifts are kept in the
 * preferences, while the daily card follows the season record.
 */
#include "shop/rewards/FreeCoinPopUp.h"

#include "accounts/profile/Profile.h"
#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/ActionScheduler.h"
#include "foundation/effects/ParticleManager.h"
#include "foundation/loading/GameSceneManager.h"
#include "foundation/text/StringHelper.h"
#include "foundation/text/TimeHelper.h"
#include "foundation/ui/BackManager.h"
#include "foundation/ui/UIManager.h"
#include "foundation/util/NetworkHelper.h"
#include "home/menu/MainMenuPage.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "server/config/GameConfigs.h"
#include "server/legacy/ReplyTo.h"
#include "shop/ads/AdiveryAdsManager.h"

namespace Tessaron::UI {

using Helpers::TimeHelper::GetTimeStyle;
using Platform::Preferences;
using Server::Analytics;
using Server::ReplyTo;
using Server::ServerManager;
using Service::Profile::ProfileService;
using CardState = FreeCoinCard::State;
using Helpers::StringHelper::MoneyFormat;
namespace Configs = Server::SplashKeys::Configs;
namespace Social = Server::SplashKeys::GameConfigKeys::Social;

namespace {

constexpr qint64 SecondsBetweenVideos = 3LL * 60 * 60;
constexpr double StoredTimeDelay = 2.5;
// Join takes this error code as a gift that was used up earlier: it sets the mark, but skips the
// link and the celebration.
constexpr int AlreadyGiven = 111;
constexpr double MillisecondsPerSecond = 1000;

/// None without a season record.
std::optional<double> SecondsToDailyPrize() {
    const ProfileService* player = ProfileService::Instance();
    if (!player->SeasonInfo)
        return std::nullopt;
    // The record keeps the remaining time in milliseconds and grows old, so its age in seconds is
    // taken off. 90000 ms in a record that is 30 s old leaves 60 s. The result drops below zero
    // once the prize is due.
    return player->SeasonInfo->dailyPrizeRemainingTime / MillisecondsPerSecond - player->SeasonInfoAge();
}

QString TodaysPrize() {
    const auto& season = ProfileService::Instance()->SeasonInfo;
    // The step is used as an index below, so it must lie within the list: with 7 steps, 0 to 6
    // pass, and 7 gives an empty text.
    if (!season || season->currentStep < 0 || season->currentStep >= std::ssize(season->dailyPrizeSteps))
        return {};
    return TextOf(season->dailyPrizeSteps[static_cast<std::size_t>(season->currentStep)]);
}

QString ConfiguredAmount(const QString& code) {
    return GameConfigs::Instance()->GetShownAmount(code);
}

} // namespace

void FreeCoinPopUp::Start() {
    Bind(mDaily->btn, [this] { Daily(); });
    Bind(mFreeCoin->btn, [this] { FreeCoin(); });
    Bind(mJoinInstagram->btn, [this] { JoinInstagram(); });
    Bind(mJoinTelegram->btn, [this] { JoinTelegram(); });
    Bind(mInviteFriend->btn, PlayClick);
    Bind(mSupportUs->btn, [] {
        PlayClick();
        ServerManager::Instance()->CommandIncreaseCoinVote();
    });
    // Until this runs, lastRewardTime is invalid and SecondsToNextVideo answers 0. A stored text
    // that does not parse leaves it invalid as well.
    ActionScheduler::Instance()->CallAction(
        [this] { lastRewardTime = QDateTime::fromString(Preferences::Get().GetString(TimeKey), Qt::ISODateWithMs); },
        StoredTimeDelay, false);
}

int FreeCoinPopUp::NotifCount() const {
    const auto dailyWait = SecondsToDailyPrize();
    // An unknown daily wait does not count as a gift. With a video ready, no season record,
    // Instagram joined and Telegram not, the answer is 2.
    const std::array waiting{HaveFreeVideo(), dailyWait && *dailyWait <= 0, !Preferences::Get().HasKey(InstagramKey),
                             !Preferences::Get().HasKey(TelegramKey)};
    return static_cast<int>(std::ranges::count(waiting, true));
}

void FreeCoinPopUp::Show() {
    FinishHiding();
    // The page has to be showing before the cards are drawn, because both countdowns start only
    // while IsOpen holds.
    PageManager::Show();
    UpdateData();
    UpdateButtons();
    DrawVideoCard();
    SetDailyRewardTime();
    BackManager::Instance()->AddBack([this] { BackToMainMenu(); });
}

void FreeCoinPopUp::Hide() {
    PageManager::Hide();
    MainMenuPage::Instance()->UpdateHomePageNotif();
    // The next Show starts the countdowns again, so neither needs to tick behind a closed pop-up.
    _videoTimer.Stop();
    _dailyTimer.Stop();
}

void FreeCoinPopUp::ShowNext(Action open) {
    _next.Stop();
    // The wait is half of this pop-up's own animationTime, also when the daily ladder makes the
    // call.
    _next = ActionScheduler::Instance()->CallAction(std::move(open), animationTime / 2, false);
}

void FreeCoinPopUp::BackToMainMenu() {
    Hide();
    ShowNext([] {
        MainMenuPage::Instance()->Show();
        MainMenuPage::Instance()->ShowHomePage();
    });
}

void FreeCoinPopUp::UpdateData() const {
    mFreeCoin->coinTxt->SetText(MoneyFormat(ConfiguredAmount(Configs::PLAY_VIDEO_COIN)));
    mInviteFriend->coinTxt->SetText(MoneyFormat(ConfiguredAmount(Configs::PROPERTY_INVITE_FRIENDS_COIN)));
    mSupportUs->coinTxt->SetText(MoneyFormat(ConfiguredAmount(Configs::VOTE_COIN)));
    mJoinInstagram->coinTxt->SetText(MoneyFormat(ConfiguredAmount(Configs::PROPERTY_JOIN_INSTAGRAM_COIN)));
    mJoinTelegram->coinTxt->SetText(MoneyFormat(ConfiguredAmount(Configs::PROPERTY_JOIN_TELEGRAM_COIN)));
}

void FreeCoinPopUp::UpdateButtons() const {
    // What counts is that the key exists, not its value; Join stores the key's own name under it.
    mJoinInstagram->Draw(Preferences::Get().HasKey(InstagramKey) ? CardState::Used : CardState::Offered);
    mJoinTelegram->Draw(Preferences::Get().HasKey(TelegramKey) ? CardState::Used : CardState::Offered);
}

// The daily prize

void FreeCoinPopUp::SetDailyRewardTime() {
    // The old countdown goes first, so two never write to the same card. A closed pop-up gets
    // none, because Show calls this again.
    _dailyTimer.Stop();
    if (IsOpen())
        _dailyTimer = Run(CountDownToDailyPrize());
}

Task<> FreeCoinPopUp::CountDownToDailyPrize() {
    mDaily->Draw(CardState::Waiting);
    // An empty optional compares as less than any number, so without a season record the loop is
    // skipped and the card is offered at once. The same comparison guards the dereference below.
    // The time is read anew each second, so a reloaded record takes effect on the next tick.
    while (SecondsToDailyPrize() > 0) {
        mDaily->timerTxt->SetText(GetTimeStyle(static_cast<qint64>(*SecondsToDailyPrize())));
        co_await Wait::OneSecond();
    }
    mDaily->Draw(CardState::Offered);
    mDaily->coinTxt->SetText(MoneyFormat(TodaysPrize()));
}

void FreeCoinPopUp::Daily() {
    Hide();
    PlayClick();
    ShowNext([] { UIManager::Instance()->DailyRewardPopUp.base->Show(); });
}

// The video

double FreeCoinPopUp::SecondsToNextVideo() const {
    if (!lastRewardTime.isValid())
        return 0;
    // After a reward at 12:00 the next video is due at 15:00. At 14:00 this gives 3600 seconds,
    // and after 15:00 a negative number, which HaveFreeVideo accepts as due.
    const qint64 left = Platform::Clock::Get().Now().msecsTo(lastRewardTime.addSecs(SecondsBetweenVideos));
    return static_cast<double>(left) / MillisecondsPerSecond;
}

void FreeCoinPopUp::DrawVideoCard() {
    // VideoReward comes here after it has moved lastRewardTime, so a countdown from before must
    // not run on beside the new one.
    _videoTimer.Stop();
    mFreeCoin->Draw(HaveFreeVideo() ? CardState::Offered : CardState::Waiting);
    if (!HaveFreeVideo() && IsOpen())
        _videoTimer = Run(CountDownToVideo());
}

Task<> FreeCoinPopUp::CountDownToVideo() {
    while (!HaveFreeVideo()) {
        mFreeCoin->timerTxt->SetText(GetTimeStyle(static_cast<qint64>(SecondsToNextVideo())));
        co_await Wait::OneSecond();
    }
    // The wait has just ended, so a video is requested now, ahead of the tap that shows it.
    if (AdiveryAdsManager::IsProviderActive())
        AdiveryAdsManager::Instance()->RequestVideo();
    mFreeCoin->Draw(CardState::Offered);
}

void FreeCoinPopUp::FreeCoin() {
    GameSceneManager::Instance()->ChangeTimer(true);
    PlayClick();
    // The tap itself asks for no coins. VideoReward runs from the callback that is handed to
    // ShowAds.
    if (AdiveryAdsManager::IsProviderActive())
        AdiveryAdsManager::Instance()->ShowAds(Guard([this] { Run(VideoReward()); }));
}

Task<> FreeCoinPopUp::VideoReward() {
    const auto busy = UIManager::Instance()->mLoadingPopUp->ShowWhileInScope();
    const auto reply = co_await ReplyTo(&ServerManager::CommandIncreaseCoinWatchAdd);
    if (!reply)
        co_return;
    if (Server::ErrorCodeOf(*reply) != 0) {
        UIManager::Instance()->NotApplicable();
        co_return;
    }
    // Only a granted reward starts a new wait; a lost reply or a refusal has returned above. The
    // time must be set before DrawVideoCard, which chooses the card's state from it.
    lastRewardTime = Platform::Clock::Get().Now();
    Preferences::Get().SetString(TimeKey, lastRewardTime.toString(Qt::ISODateWithMs));
    DrawVideoCard();
    ParticleManager::Instance()->ReceivedReward({});
    AnalyticsManager::Instance()->SendEvent(Analytics::ADFreeCoin);
    // The coins must be read before the reply is taken over, or the gain would be lost. 500 before
    // and 550 after shows 50; an unchanged balance shows nothing.
    const int before = ProfileService::Instance()->GetCoins();
    // The grant is the server's; the record it booked tells how many coins it came to.
    co_await Profile::Instance()->TakeUserDataOrReload(*reply);
    if (const int gain = ProfileService::Instance()->GetCoins() - before; gain > 0)
        UIManager::Instance()->CoinsReceived(gain);
}

// The two gifts that are given once

void FreeCoinPopUp::JoinInstagram() {
    Run(Join(ReplyTo(&ServerManager::CommandIncreaseCoinInstagram), InstagramKey, Social::Instagram,
             Analytics::InstagramFreeCoin));
}

void FreeCoinPopUp::JoinTelegram() {
    Run(Join(ReplyTo(&ServerManager::CommandIncreaseCoinTelegram), TelegramKey, Social::Telegram,
             Analytics::TelegramFreeCoin));
}

// The texts are taken by value because this coroutine can still be suspended after its caller has
// returned, when references to the caller's temporaries would dangle.
Task<> FreeCoinPopUp::Join(Task<std::optional<Json>> request, QString key, QString network, QString event) {
    const auto busy = UIManager::Instance()->mLoadingPopUp->ShowWhileInScope();
    const auto reply = co_await request;
    if (!reply)
        co_return;
    const int code = Server::ErrorCodeOf(*reply);
    // Both a fresh grant and an earlier one mark the gift as used. Any other code leaves the mark
    // alone, so a card that was on offer stays on offer.
    if (code == 0 || code == AlreadyGiven)
        Preferences::Get().SetString(key, key);
    UpdateButtons();
    if (code != 0)
        co_return;

    // A network without a configured address just opens no page; the gift is still booked below.
    if (const QString* address = GameConfigs::Instance()->SocialAddress().Find(network))
        Platform::Device::Get().OpenUrl(Helpers::NetworkHelper::GetUrl(*address));
    PlayClick();
    ParticleManager::Instance()->ReceivedReward({});
    // Only a reply with code 0 gets this far, so a refusal is not taken for the player's record.
    Profile::Instance()->SetUserData(*reply);
    AnalyticsManager::Instance()->SendEvent(event);
}

} // namespace Tessaron::UI
