#pragma once

#include "foundation/core/SceneSingleton.h"
#include "home/menu/MenuTab.h"
#include "home/tab/HomeHeader.h"
#include "platform/animation/Animation.h"

class Json;

namespace Tessaron::UI {

/// The main menu's home tab: who the player is, how far the trophy road has come, and the way into a random match.
class HomePage : public Tessaron::UI::MenuTab, public SceneSingleton<HomePage> {
    Q_OBJECT
    QML_ELEMENT

public:
    using HeaderClass = HomeHeader;

    explicit HomePage(QQuickItem* parent = nullptr) : MenuTab(Pagivane::Tab::Home, parent) {}

    SCENE_REF(Tessaron::UI::HomeHeader, header)
    SCENE_REF(Button, mstartBtn)
    SCENE_REF(Button, mleagueBtn)
    SCENE_REF(Button, mGiftBtn)
    SCENE_REF(Button, mProfileBtn)
    SCENE_REF(Button, mGameHistroyBtn)
    SCENE_REF(Button, mAchievmentBtn)

    SCENE_REF(Text, mCupTxt)
    SCENE_REF(Text, mNameTxt)
    SCENE_REF(Image, mAvatarImg)
    /// Has the state "shake".
    SCENE_REF(Animator, avatarAnimator)
    /// The level.
    SCENE_REF(Text, mXpTxt)
    SCENE_REF(Image, mXpSlider)
    SCENE_REF(Button, mXpStepsBtn)
    SCENE_REF(Node, mXpAnimator)
    SCENE_REF(Text, mXpStepsTxt)

    SCENE_REF(Image, mLeaguSlider)
    SCENE_REF(Image, mLeagueBg)
    SCENE_REF(Node, mLeagueShine)
    /// The background while the bar is full, and otherwise.
    SCENE_VALUE(QString, mLeagueYellow, {})
    SCENE_VALUE(QString, mLeagueDefault, {})
    SCENE_REF(Node, mPrizeRoot)
    SCENE_REF(Text, mLeaguePrizeTxt)
    SCENE_REF(Node, mLeaguePrizeIcon)
    SCENE_REF(Image, mLeaguePrizeAvatarIcon)
    SCENE_REF(Node, mLeaguePrizeChatIcon)
    SCENE_REF(Node, emojiPrizeIcon)

    SCENE_REF(Node, mGiftNotif)
    SCENE_REF(Text, mGiftTxt)
    SCENE_LIST(Node, mAchievmentNotif)

    /// While it is set, the events feed drops its replies and queued pop-ups wait.
    bool gettingStoreItem = false;

    void UpdateData();
    /// Refreshes the free-coin badge, the trophy road's bar and its next prize.
    void SetNotify();
    /// A full bar shines and pulses.
    void CheckLeagueAnimation();
    void ShowAchievmentNotif(bool active) const;
    QVector3D AchievmentBtnPosition() const { return mProfileBtn->WorldPosition(); }
    void ShakeAchievmentBtn() const { avatarAnimator->Play("shake"); }
    void Hide() const { mXpAnimator->SetActive(false); }

private:
    void OnCreated() override;
    void Start() override;
    void OnPageChosen() override { UpdateData(); }
    void ShowNextPrize() const;
    static void OnUserEnergyReceived();

    static void ShowLeaguePage();
    static void ShowGiftPopUp();
    void ShowXp() const;
    static Task<> ShowGameHistoryPopUp();
    void ShowSettingPopUp() const;
    static Task<> ShowInfoPopUp();
    static void Plus();

    // From the play button to the matchmaking page
    void StartEffect();
    void StartGame();
    void StartMatchMaking();
    Task<> ShowMatchMakingPage();
    void OnGameStarted(const Json& results);

    Animation leagueTweener;
};

} // namespace Tessaron::UI
