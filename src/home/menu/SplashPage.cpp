/*
 * Fills the loading bar on a timer while the database loads, then closes the gap to 100 and hands
 * over to the main menu. Show starts the tween, while Update changes the hints and watches the
 * loading state. Once that state is End, Update kills the tween and runs StartGame, which opens
 * the menu and later starts its music. Both stages write through ShowPercentage, so the second
 * continues where the first stopped.
 */
#include "home/menu/SplashPage.h"

#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/loading/DataBaseManager.h"
#include "foundation/text/StringHelper.h"
#include "home/menu/MainMenuPage.h"
#include "platform/animation/Animate.h"
#include "platform/core/Random.h"
#include "server/config/ConfigManager.h"

namespace Tessaron::UI {

using Config::Model::SplashHintData;
using Server::Analytics;

namespace {

constexpr int Complete = 100;
constexpr int NearlyComplete = 98;
constexpr double FillWhileLoading = 0.99;
constexpr double MenuDelay = 1;
constexpr double MusicDelay = 2;
constexpr auto LoadingFinishAttribution = "fxrjw";

bool HasLoaded() {
    return DataBaseManager::Instance()->state == DataBaseManager::LoadingState::End;
}

} // namespace

void SplashPage::Start() {
    DataBaseManager::Instance()->onChangeState.Add(this, [this] { GetMaxState(); });
}

void SplashPage::GetMaxState() {
    if (HasLoaded())
        lastStep = Complete;
}

void SplashPage::Show() {
    PageManager::Show();
    Tweener.Kill();
    // The tween ends at 99 percent, which leaves the last step to StartGame.
    Tweener = Animate::Fill(mSliderImg, FillWhileLoading, Random::Range(sliderDuration.x(), sliderDuration.y()))
                  .SetEase(Ease::OutCubic)
                  .OnUpdate([this] { ShowPercentage(std::floor(mSliderImg->FillAmount() * Complete)); });
    AnalyticsManager::Instance()->SendEvent(Analytics::LoadingBegin);
}

void SplashPage::Update() {
    if (!IsShowing() || startGame)
        return;
    mChangingTimer -= Time::Delta();
    if (mChangingTimer <= 0)
        SetHints();
    if (HasLoaded()) {
        // The tween has to stop first, or it would go on writing the same bar and percentage as
        // StartGame.
        Tweener.Kill();
        Run(StartGame());
        DataBaseManager::Instance()->onChangeState.Remove(this);
    }
}

void SplashPage::SetHints() {
    auto hints = Server::ConfigManager::Instance()->SplashHints;
    std::erase_if(hints, [](const SplashHintData& hint) { return hint.type != SplashHintData::SplashType; });
    // The timer stays expired here, so the next Update looks for hints again.
    if (hints.empty())
        return;
    mHintTxt->SetText(Random::Pick(hints).text);
    mChangingTimer = Random::Range(mChangeTipsDuration.x(), mChangeTipsDuration.y());
}

Task<> SplashPage::StartGame() {
    startGame = true;
    // With lastStep at 100, a frame covers a share of the remaining way: from 50, a frame of 0.02
    // s leads to 51. The steps keep shrinking, so the loop settles for 98. The clamp keeps a frame
    // longer than a second from overshooting.
    while (mCurrentSate < NearlyComplete) {
        ShowPercentage(mCurrentSate + (lastStep - mCurrentSate) * std::clamp(Time::Delta(), 0.0, 1.0));
        mSliderImg->SetFillAmount(mCurrentSate / Complete);
        co_await NextFrame();
    }
    ShowPercentage(Complete);
    mSliderImg->SetFillAmount(1);
    AnalyticsManager::Instance()->SendEvent(Analytics::LoadingFinish);
    AnalyticsManager::Instance()->SendMetrixEvent(LoadingFinishAttribution);

    co_await RealDelay(MenuDelay);
    PlaySFX(SFX::Intru);
    MainMenuPage::Instance()->Show();
    MainMenuPage::Instance()->UpdateHomePageNotif();
    Hide();

    co_await RealDelay(MusicDelay);
    AudioManager::Instance()->PlayMusic(Music::menu);
}

void SplashPage::ShowPercentage(double percentage) {
    // The fraction is kept, since StartGame may add less than 1 per frame. Only the text is cut:
    // 51.6 shows as 51.
    mCurrentSate = percentage;
    mNumberTxt->SetText(Helpers::StringHelper::PercentFormat(static_cast<int>(percentage)));
}

} // namespace Tessaron::UI
