/*
 * Fills the result page after a match and leads back to the menu. SetPlayers comes first, as it
 * stores the outcome and the match that SetData and Show read; CanceledGame replaces the outcome
 * for a match that was not played out. SetData notes the old balances, and SetMyNewResults
 * animates to the new ones once the profile is reloaded. Show also fetches fresh data, after which
 * the prompts and the tutorial offer are decided. Hide resets the flags for the next match and
 * runs backToMenuAction, if one was set.
 */
#include "match/result/ResultPopUp.h"

#include "accounts/profile/Profile.h"
#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/animation/Tween.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/ActionScheduler.h"
#include "foundation/effects/ParticleManager.h"
#include "foundation/text/Localize.h"
#include "foundation/ui/BackManager.h"
#include "foundation/ui/UIManager.h"
#include "foundation/util/NetworkHelper.h"
#include "home/card/AchievementsPopUp.h"
#include "home/cosmetics/AvatarsRefrence.h"
#include "home/cosmetics/EmojiesRefrence.h"
#include "home/menu/MainMenuPage.h"
#include "home/news/NewsController.h"
#include "match/GameManager.h"
#include "match/OptionalConfig.h"
#include "match/words/HistoryPopUp.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "server/assets/AssetService.h"
#include "server/config/GameConfigs.h"
#include "server/config/SplashKeys.h"
#include "social/friends/FriendActions.h"
#include "social/friends/FriendsPage.h"
#include "social/road/LeagueRefrences.h"

namespace Tessaron::UI {

using Server::Analytics;
using Service::Profile::ProfileService;
namespace Configs = Server::SplashKeys::Configs;

namespace {

constexpr int QuestionSize = 50;
constexpr double BackButtonGrowSeconds = 0.3;
/// A player with no more wins than this is offered the video after so many losses.
constexpr int BeginnerWins = 2;
constexpr int LossesBeforeVideo = 2;

PopUpController* Dialog() {
    return UIManager::Instance()->popUp;
}

} // namespace

void ResultPopUp::OnCreated() {
    PageManager::OnCreated();
    // Not through the back stack, where a pop-up that was closed by its own button leaves its entry on top.
    backBtn->onClick.Set(this, [this] { BackToMainMenu(); });
    Bind(mAddToFriendBtn, [this] { AddToFriend(); });
    Bind(mHistroyBtn, [this] { History(); });
    Bind(mShowRivalInfo, [this] { Run(ShowRivalInfo()); });
}

// The right column is the player's own and the left one the rival's, whose name is kept for a
// friend request. The own column reads its level and bar from the profile, so this must run before
// the profile is reloaded.
void ResultPopUp::SetPlayers(const PlayersData& right, const PlayersData& left, bool win, const EndedMatch& match) {
    mWin = win;
    mMatch = match;
    mRivalName = left.mName;
    const auto* avatars = AvatarsRefrence::Instance();
    mRightPlayer->Set(avatars->GetAvatars(right.avatarName), right.mName, right.mLevel);
    mLeftPlayer->Set(avatars->GetAvatars(left.avatarName), left.mName, left.mLevel);
    mTitleTxt->SetText(Localize(win ? "MESSAGE_GAME_WIN" : "MESSAGE_GAME_LOSE"));
    mRightShine->SetActive(win);
    mLeftShine->SetActive(!win);
    AnalyticsManager::Instance()->SendEvent(Analytics::GameFinished, {{Analytics::Win, TextOf(win)}});
}

void ResultPopUp::CanceledGame(const char* messageKey) {
    // Stays set until Hide. It keeps SetData from overwriting the title's colour and message, and
    // makes SetMyNewResults skip the count.
    unfinishedGame = true;
    mTitleTxt->SetText(Localize("TITLE_RESULT_CANCELED"));
    mResult->SetDescription(false, Localize(messageKey));
    mResult->SetColor(false);
    mResult->Set(0, 0, 0);
}

void ResultPopUp::SetData(int cup, int coin, int xp) {
    // A player who left and lost gets no experience. The 0 is kept in xpCount, so that
    // SetMyNewResults leaves the bar alone too.
    xpCount = mExitGame && !mWin ? 0 : xp;
    mResult->Set(cup, coin, xpCount);
    if (!unfinishedGame) {
        mResult->SetColor(mWin);
        // Tests the experience as it was passed in, not xpCount, so that leaving a friendly match
        // is not by itself taken for the limit on gains.
        mResult->SetDescription(mWin, Description(cup == 0 && coin == 0 && xp == 0));
    }
    // Notes the balances from which TweenUpdate will count, so the profile must not hold the new
    // ones yet.
    mCurrency->UpdateBalances();
}

QString ResultPopUp::Description(bool nothingGained) const {
    if (nothingGained && WasFriendly())
        return Localize("MESSAGE_RESULT_FRIENDLY_LIMIT");
    return mWin ? mMatch.winMessage : mMatch.loseMessage;
}

void ResultPopUp::Show() {
    PageManager::Show();
    // The device's back action takes the same way out as the button on the page.
    BackManager::Instance()->AddBack([this] { BackToMainMenu(); });
    RevealBackButtonLater();
    mGameIDTxt->SetText(GameManager::GameAndUserLine(mMatch.gameId, mMatch.userId));
    // A match that never began names no rival to look up or befriend.
    const bool rivalKnown = FriendActions::PlayerIdOf(mRivalId).has_value();
    mShowRivalInfo->SetActive(rivalKnown);
    // The rival of a friendly match can be looked up, but no friend request is offered.
    mAddToFriendBtn->SetActive(rivalKnown && !WasFriendly());
    GetDataFromServer();
    AudioManager::Instance()->PlayMusic(Music::menu);
    UIManager::Instance()->GameFinishCounter();
    Run(Service::Asset::AssetService::Instance()->GetUserEnergy(ProfileService::Instance()->UserId()));
}

void ResultPopUp::RevealBackButtonLater() {
    // At scale 0 the button cannot be seen until the delay has passed and the tween grows it.
    backBtn->SetLocalScale(0);
    // The server keeps the delay under this unlikely name.
    const int seconds = OptionalConfig(Configs::VOTE_COIN).toInt();
    ActionScheduler::Instance()->CallAction(
        [this] { Tween::ScaleLerp(backBtn, QVector3D(1, 1, 1), BackButtonGrowSeconds, true); }, seconds, false);
}

void ResultPopUp::SetMyNewResults() {
    mRightPlayer->SetMyNewResults(xpCount);
    // An unfinished match shows the profile's balances at once, without fly-ins.
    if (unfinishedGame)
        mCurrency->UpdateBalances();
    else
        mCurrency->TweenUpdate();
}

void ResultPopUp::Hide() {
    PageManager::Hide();
    // The page is used again for the next match, which must not start as left or cancelled.
    mExitGame = false;
    unfinishedGame = false;
    // A count may still be running when the player leaves early; ended here, it cannot go on
    // writing to the hidden page.
    mRightPlayer->StopCounting();
    mCurrency->StopCounting();
    UIManager::Instance()->CheckForShowFriendsTutorial();
    ParticleManager::Instance()->ResultPageLevelUp(false);
    EmojiesRefrence::Instance()->UpdateBoughtEmojies();
    AvatarsRefrence::Instance()->UpdateBoughtAvatars();
    // Comes last, so that the tutorial question opens after the page has been torn down.
    if (backToMenuAction)
        backToMenuAction();
}

void ResultPopUp::BackToMainMenu() {
    // Drops the entry that Show added, along with whatever was stacked above it, so that a later
    // back does not lead to this page.
    BackManager::Instance()->RemoveAllBacks();
    Hide();
    auto* menu = UIManager::Instance()->mainMenuPage.get();
    menu->ShowHomePage();
    // mMatch survives Hide, so the kind of match is still known here and a friendly one returns to
    // the list of friends.
    if (WasFriendly())
        menu->ShowFriendPage(static_cast<int>(FriendsPage::FriendPageState::MyFriend));
    menu->UpdateHomePageNotif();
}

void ResultPopUp::GetDataFromServer() {
    LeagueRefrences::Instance()->CalculateSteps();
    // The win and loss totals are judged in the callback, so that the prompts and the tutorial
    // offer go by the profile as it stands after the reply.
    Profile::Instance()->GetMedalsFromServer(Guard([this] {
        Controller::NewsController::Instance()->News.GetNews(false, {}, true);
        CalculateWinLoseCount();
    }));
}

void ResultPopUp::CalculateWinLoseCount() {
    // Where both prompts are due, registering is queued ahead of rating.
    if (GameConfigs::IsIran())
        registerPopRules.Calculate(mWin);
    rateUsPopUpRules.Calculate(mWin);
    if (Profile::Instance()->GetTotalWins() > BeginnerWins)
        return;

    auto& preferences = Platform::Preferences::Get();
    // Counts losses over all matches up to the second win; a win does not reset the count. Loss,
    // win, loss gives 1, 1, 2.
    const int losses = preferences.GetInt(LoseCountKey) + (mWin ? 0 : 1);
    preferences.SetInt(LoseCountKey, losses);
    // The exact match makes the offer once, as a further loss counts 3. It is only prepared here,
    // and Hide brings it up on the way to the menu.
    if (!mWin && losses == LossesBeforeVideo)
        backToMenuAction = [this] { OfferHowToPlayVideo(); };
}

void ResultPopUp::OfferHowToPlayVideo() {
    const QString link = OptionalConfig(Configs::PROPERTY_TUTORIAL_VIDEO_LINK);
    // Without a configured link there is nothing to offer, and the player simply arrives at the
    // menu.
    if (link.isEmpty())
        return;
    const auto watch = [this, link] {
        Platform::Device::Get().OpenUrl(Helpers::NetworkHelper::GetUrl(link));
        backToMenuAction = {};
    };
    const auto close = [this] {
        Dialog()->Hide();
        // Either answer clears the action; otherwise the question would come back each time the
        // page is hidden.
        backToMenuAction = {};
    };
    Dialog()->Show(Localize("MESSAGE_RESULT_HOW_TO_PLAY"), watch, close, Localize("TITLE_RESULT_LINK"),
                   Localize("TITLE_RESULT_CLOSE"), QuestionSize);
}

void ResultPopUp::AddToFriend() {
    FriendActions::Add(mRivalId, mRivalName);
}

Task<> ResultPopUp::ShowRivalInfo() {
    auto* hub = UIManager::Instance();
    // Stays empty both when the request fails and when the rival has no usable id, so that both
    // cases end in the common error below.
    std::optional<Server::UserInfoDataModel> rival;
    try {
        // Bound to the try block, so the loading pop-up is released before the card or the error
        // appears.
        const auto busy = hub->mLoadingPopUp->ShowWhileInScope();
        if (const std::optional<int> rivalId = FriendActions::PlayerIdOf(mRivalId))
            rival = co_await ProfileService::Instance()->GetUserInfo(TextOf(*rivalId));
    } catch (const Error& error) {
        Log::Warning("The rival's card could not be loaded: {Reason}", error);
    }
    if (rival)
        hub->AchievmentsPopUp->ShowByData(*rival, Analytics::ResultPopUp);
    else
        hub->CommonError();
}

void ResultPopUp::History() const {
    PlayClick();
    UIManager::Instance()->HistoryPopUp->Show(mMatch.gameId);
}

} // namespace Tessaron::UI
