/*
 * Opens a pop-up for a medal, a picture prize or a phrase prize. The public entry points fill one
 * widget and pass it to Open, which shows that one and switches the others off. Open also turns
 * LevelUpStar on and registers the back key; Hide undoes both and reports the claim.
 */
#include "home/medals/AchievmentRecievedAnimate.h"

#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/effects/ParticleManager.h"
#include "foundation/text/Localize.h"
#include "foundation/ui/UIManager.h"

namespace Tessaron::UI {

namespace {

QString MedalPicture(int kind, int tier) {
    // Kinds from 1 up to RareWord's value plus 1 are valid; others give no picture name.
    if (kind < 1 || kind - 1 > static_cast<int>(HonorsType::RareWord))
        return {};
    // Both numbers drop by one: kind 1 with tier 3 asks for enum value 0 and tier 2. Tier 0 and
    // negative tiers become -1.
    return UIManager::Instance()->UiSetting->GetAchievmentSpr(static_cast<HonorsType>(kind - 1), std::max(tier, 0) - 1);
}

} // namespace

void AchievmentRecievedAnimate::OnCreated() {
    PageManager::OnCreated();
    Bind(mHideBtn, [this] { Hide(); });
}

void AchievmentRecievedAnimate::ShowMedal(int kind, int tier, const QString& buttonText) {
    medalSpr->SetSprite(MedalPicture(kind, tier));
    Open(medalSpr, Localize("MESSAGE_ACHIEVEMENT_RECEIVED_MEDAL"), buttonText);
}

void AchievmentRecievedAnimate::ShowLeaguePrize(const QString& picture, int /*width*/, int /*height*/,
                                                const QString& kindWord, bool isAvatar) {
    Image* image = isAvatar ? avatarSpr : emojiSpr;
    image->SetSprite(picture);
    OpenPrize(image, kindWord);
}

void AchievmentRecievedAnimate::ShowLeaguePrize(const QString& phrase, const QString& kindWord) {
    chatTxt->SetText(phrase);
    OpenPrize(chatTxt, kindWord);
}

void AchievmentRecievedAnimate::OpenPrize(const Node* prize, const QString& kindWord) {
    Open(prize, LocalizePositional("MESSAGE_ACHIEVEMENT_RECEIVED_PRIZE", {kindWord}), Localize("TITLE_UI_CLAIM"));
}

void AchievmentRecievedAnimate::Open(const Node* prize, const QString& message, const QString& buttonText) {
    ParticleManager::Instance()->LevelUpStar(true);
    FinishHiding();
    Show();
    // As every pop-up, it closes on the back key, which would else ask whether to leave the app.
    _back.Push([this] { Hide(); });
    // A widget from an earlier prize may still be on, so all four are set and not just the new
    // one.
    for (Node* each : std::initializer_list<Node*>{medalSpr, avatarSpr, emojiSpr, chatTxt})
        each->SetActive(each == prize);
    msgTxt->SetText(message);
    mHideBtn->label->SetText(buttonText);
}

void AchievmentRecievedAnimate::Hide() {
    // The button and the back key both lead here; the check keeps a call on a closed pop-up from
    // sending the claim event.
    if (!IsOpen())
        return;
    _back.Withdraw();
    PageManager::Hide();
    ParticleManager::Instance()->LevelUpStar(false);
    AnalyticsManager::Instance()->SendEvent(Server::Analytics::AchievementClaim);
}

} // namespace Tessaron::UI
