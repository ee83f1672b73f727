/*
 * Keeps the home tab in step with the player's data and the trophy road. User updates and choosing
 * the tab lead to UpdateData(), which fills in the name, coins, cups, level and avatar.
 * SetNotify() handles the gift badge and the road: it sets the bar first, since
 * CheckLeagueAnimation() reads the fill back from it, and then shows the next prize.
 */
#include "home/tab/HomePage.h"

#include "accounts/profile/Profile.h"
#include "accounts/profile/ProfileService.h"
#include "foundation/text/StringHelper.h"
#include "foundation/ui/UIManager.h"
#include "home/cosmetics/AvatarsRefrence.h"
#include "home/menu/MainMenuPage.h"
#include "platform/animation/Animate.h"
#include "platform/core/Checked.h"
#include "server/assets/AssetService.h"
#include "server/config/GameConfigs.h"
#include "shop/energy/EnergySystemManager.h"
#include "shop/rewards/FreeCoinPopUp.h"
#include "social/road/LeagueRefrences.h"

namespace Tessaron::UI {

using Helpers::StringHelper::MoneyFormat;
using Service::Asset::AssetService;
using Service::Profile::ProfileService;

namespace {
// The button shrinks a little more in height than in width, and the yoyo loop brings it back.
constexpr QVector3D PulseScale{0.98F, 0.96F, 1};
constexpr double PulseSeconds = 0.75;
} // namespace

void HomePage::Start() {
    AssetService::Instance()->OnUserEnergyReceived.Add(this, [](const auto&) { OnUserEnergyReceived(); });
    ProfileService::Instance()->OnUserUpdate.Add(this, [this](const auto&) { UpdateData(); });
    // Loading does not wait for the road, which may therefore arrive when the menu is already open.
    LeagueRefrences::Instance()->onLoaded.Add(this, [this] {
        // A road that arrives while the page is inactive is not drawn here.
        if (ActiveInHierarchy())
            SetNotify();
    });
}

void HomePage::OnUserEnergyReceived() {
    EnergySystemManager* meter = MainMenuPage::Instance()->energySystemManager;
    meter->SetColor(meter->CanPlay());
}

void HomePage::UpdateData() {
    const ProfileService* player = ProfileService::Instance();
    header->mCoinTxt->SetText(Profile::Instance()->GetCoinFormat());
    mCupTxt->SetText(MoneyFormat(player->GetTotalCups()));
    mNameTxt->SetText(player->GetDisplayName());
    mXpTxt->SetText(player->GetUserLevel());
    mXpSlider->SetFillAmount(GameConfigs::Instance()->GetXpSlider());
    mAvatarImg->SetSprite(AvatarsRefrence::Instance()->GetAvatars(player->GetAvatarName()));
    ReportVisit();
}

void HomePage::SetNotify() {
    const int gifts = UIManager::Instance()->FreeCoinPopUp->NotifCount();
    mGiftNotif->SetActive(gifts > 0);
    mGiftTxt->SetText(gifts);

    // Clamping keeps the bar within its range: 1.2 becomes 1, which still counts as full below.
    mLeaguSlider->SetFillAmount(std::clamp(LeagueRefrences::Instance()->CalculateHomePageSliderAmount(), 0.0, 1.0));
    CheckLeagueAnimation();
    ShowNextPrize();
}

void HomePage::ShowNextPrize() const {
    const LeagueRefrences* road = LeagueRefrences::Instance();
    // The last entry counts as no next prize: with five leagues, steps 0 to 3 show one and step 4
    // hides it. The signed size matters for an empty list, where the limit is -1 and no step
    // passes, so At() is not reached.
    const bool hasNext = road->CurrentStep >= 0 && road->CurrentStep < std::ssize(road->Leagues) - 1;
    mPrizeRoot->SetActive(hasNext);
    if (!hasNext)
        return;

    const LeagueModel& prize = At(road->Leagues, road->CurrentStep);
    const bool isCoins = prize.type == LeagueModel::Coins;
    const bool isEmoji = prize.title.startsWith("EMOJI_");
    const bool isChat = prize.title.startsWith("CHAT_");
    // Whatever is neither coins nor has a known title prefix is treated as an avatar, so a new
    // kind of prize needs its own test here.
    const bool isAvatar = !isCoins && !isEmoji && !isChat;
    mLeaguePrizeIcon->SetActive(isCoins);
    mLeaguePrizeTxt->SetActive(isCoins);
    emojiPrizeIcon->SetActive(isEmoji);
    mLeaguePrizeChatIcon->SetActive(isChat);
    mLeaguePrizeAvatarIcon->SetActive(isAvatar);
    if (isCoins)
        mLeaguePrizeTxt->SetText(MoneyFormat(prize.value));
    // The title is lowered before the lookup, so its case does not matter to the avatar list.
    if (isAvatar)
        mLeaguePrizeAvatarIcon->SetSprite(AvatarsRefrence::Instance()->GetAvatars(prize.title.toLower()));
}

void HomePage::CheckLeagueAnimation() {
    const bool isFull = mLeaguSlider->FillAmount() >= 1;
    mLeagueShine->SetActive(isFull);
    mLeagueBg->SetSprite(isFull ? mLeagueYellow : mLeagueDefault);
    // This runs on each refresh, so the old pulse is ended first and the scale put back to 1;
    // otherwise pulses could pile up or leave the button shrunken.
    leagueTweener.Kill();
    mleagueBtn->SetLocalScale(1);
    if (!isFull)
        return;

    UIManager::Instance()->CheckForShowLeagueTutorial();
    leagueTweener = Animate::Scale(mleagueBtn, PulseScale, PulseSeconds)
                        .SetEase(Ease::InOutSine)
                        .SetLoops(Animation::Endless, LoopType::Yoyo);
}

void HomePage::ShowAchievmentNotif(bool active) const {
    for (Node* badge : mAchievmentNotif)
        badge->SetActive(active);
}

} // namespace Tessaron::UI
