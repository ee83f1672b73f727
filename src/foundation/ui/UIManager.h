#pragma once

#include "foundation/core/SceneSingleton.h"
#include "foundation/ui/InGameTutorialClass.h"
#include "foundation/ui/MainPages.h"

#include <map>

class AvatarsRefrence;
class EmojiesRefrence;

namespace Tessaron::UI {

class FooterHandler;
class ProfilePage;

enum class PopUpType { RateUs, Register, LevelUp, Achievment, Events, Medals, EndSeason };

/// The main scene's hub: any code reaches any screen through it. It also shows the fixed messages, queues the pop-ups
/// that wait for a free screen, and points new players around the menu. There is none in the tutorial scene.
class UIManager : public Tessaron::UI::MainPages, public SceneSingleton<UIManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto GameFinishCounterKey = "GameFinishCounterKey";
    static constexpr auto FriendsTutorialShown = "FriendsTutorialShown";
    static constexpr auto LeagueTutorialShown = "LeagueTutorialShown";
    static constexpr auto LevelUpTutorialShown = "LevelUpTutorialShown";

    SCENE_REF(Tessaron::UI::InGameTutorialClass, inGameTutorial)

    ::AvatarsRefrence* AvatarsRefrence = nullptr;
    ::EmojiesRefrence* EmojiesRefrence = nullptr;
    FooterHandler* mFooter = nullptr;
    UI::ProfilePage* ProfilePage = nullptr;
    /// The page that was shown last.
    PageManager* CurrentPage = nullptr;

    // Pages

    void RegisterAllPages(PageManager* page) { _allPages.push_back(page); }
    const std::vector<PageManager*>& AllPages() const { return _allPages; }
    void ForceHide();
    void InitMainPage();
    void UpdateMainMenu();
    void ShowSettingPage();

    bool IsTutorial() const override { return false; }
    bool InMatch() const override { return HudPage.IsShowing(); }
    void HideBusyOverlay() override { mLoadingPopUp->Hide(); }
    void ShowNoConnection() override;
    bool IsNoConnectionShowing() const override { return NetworkConnectionPopUp.IsShowing(); }

    /// Whether a page shows that queued pop-ups, pop-ups of the events feed, or taps on the board must wait for.
    bool mPreventShowPopUp() const;
    bool PreventShowNewsPopUp() const;
    bool BlockingTiles() const;

    // The pop-up queue

    bool isShowingPopUp = false;

    /// The first action of a type wins.
    void AddPupUp(PopUpType type, Action action) { mPupUpsList.emplace(type, std::move(action)); }
    bool IsEmptyList() const { return mPupUpsList.empty(); }
    /// Runs the most important queued pop-up and drops the others.
    void ShowPopUps();
    void EndShow() { isShowingPopUp = false; }
    void ResetTimer();

    // Hands that point at the menu, once per device

    int gameFinishCounter = 0;

    void GameFinishCounter();
    void CheckForShowFriendsTutorial();
    void CheckForShowLeagueTutorial();
    void ShowLevelUpTutorial();
    void ShowFriendPageTutorial();

    // Short messages

    /// The general error when the text is empty.
    void CommonError(const QString& text = {});
    void ShowError(const QString& text);
    void ShopNetworkError();
    void ShopServerError();
    void OnAdsErrorAction();
    void UnlockWithXp(int level, const QString& typeName);
    void RivalLeftMatch(const QString& text);
    void NeedCoin();
    void IllegalRequest();
    /// A purchase asked for while the match's line is down.
    void LineIsDown();
    /// The player's word waited for the line, and the turn ended before it could go.
    void TurnPassedOffline();
    /// A command asked for while the last one still waits for its answer.
    void WaitForAnswer();
    /// A chat line or an emoji that was lost with the line.
    void ChatNotSent();
    void YourCastleIsSafe();
    void EnergyIsFull(const QString& text);
    void NotYourTurn();
    void ReportWord(const QString& word);
    void YouAreMuteChat();
    void SearchingYourSelf();
    void UserNotFound();
    void FriendsError(const QString& text);
    void ExistInYourFriendList();
    void PreviouslyAdded();
    void AcceptFriendRequest();
    void FriendRequestSent();
    void RejectFriendRequest();
    void GameLocked();
    void NotApplicable();
    void PurchaseSuccess();
    /// An order whose answer was lost: it is settled once the line answers.
    void PaymentChecking();
    void PurchaseChecking();
    void CoinsReceived(int coins);
    void RequestBeforeYou();
    void TooManyRequest();
    void YouAreBan();
    void PlayerIsBusy();
    void GameCancelled();

protected:
    void OnCreated() override;
    void Update() override;
    void RetryAfterNetworkError() override;
    void ContactSupport() override;

private:
    void CheckForShowPopUp();
    void BuildAhead();
    void Refuse(const QString& key, int size = MessageSize);

    std::vector<PageManager*> _allPages;
    std::map<PopUpType, Action> mPupUpsList;
    double mLastCheck = 1;
    /// Pages that take longer to build than an opening may, built one a frame once the menu has come in.
    std::vector<const PageSlot*> _buildAhead;
    bool _menuCameIn = false;
};

} // namespace Tessaron::UI
