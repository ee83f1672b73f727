/*
 * Runs the hint and shield buttons of a match and animates the shield that a castle receives.
 * Initialize wires the taps, hides what is not on offer and applies the checks that later calls
 * repeat. A hint locks its button through coolDowned, whereas a shield tap goes straight to
 * GameManager, which answers a refusal with an exception. DefenseEffect flies the one shared
 * shield image, so it starts and ends with RestShield.
 */
#include "match/hud/parts/BoardClass.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/ActionScheduler.h"
#include "foundation/ui/UIManager.h"
#include "match/GameManager.h"
#include "match/commands/ShieldCommand.h"
#include "platform/animation/Animate.h"
#include "server/errors/BusinessException.h"

namespace Tessaron::UI::Hud {

namespace {

// The shield rises, spins, strikes the castle and melts into it.
constexpr double RiseSeconds = 0.25;
constexpr double RisenScale = 1.5;
constexpr double SpinSeconds = 0.5;
constexpr double StrikeSeconds = 0.15;
constexpr double MeltSeconds = 0.7;

} // namespace

void BoardClass::Initialize() {
    const int level = Service::Profile::ProfileService::Instance()->GetUserLevelZeroIndex();
    const Config::Model::GameConfigData& settings = GameManager::Instance()->GameConfigData;
    hintBtn->onClick.Set(this, [this] { Hint(); });
    shieldBtn->onClick.Set(this, Shield);
    hintBtn->SetActive(GameManager::Offers(settings.hintPrices));
    shieldBtn->SetActive(level >= settings.shieldUnlockLevel && GameManager::Offers(settings.shieldPrices));
    RestShield();
    CheckHintButtonInteractable();
    CheckShieldButton();
    CheckShieldPricePanel();
}

void BoardClass::SetShieldPrice(int price) const {
    shieldBtn->SetPrice(price);
    CheckShieldPricePanel();
}

void BoardClass::CheckShieldPricePanel() const {
    shieldPricePanel->SetActive(Manager::Commands::ShieldCommand::FirstTimeUsed());
}

// During a cool-down the call does nothing, so a change of turn cannot free the button early;
// endCoolDown calls this again once coolDowned is true.
void BoardClass::CheckHintButtonInteractable() const {
    if (coolDowned)
        hintBtn->SetUsable(GameManager::Instance()->IsPlayerTurn());
}

void BoardClass::CheckShieldButton(bool forceOff) const {
    // Lit needs a price left for the next shield: with three shieldPrices, counts 0 to 2 light the
    // button and 3 does not.
    const auto* game = GameManager::Instance();
    shieldBtn->SetLit(!forceOff && game->IsPlayerTurn() &&
                      game->OwnPlayer().shieldCount < std::ssize(game->GameConfigData.shieldPrices));
}

void BoardClass::Hint() {
    auto* game = GameManager::Instance();
    // A tap held back is told, and leaves the button free for when it can go.
    if (!game->IsPlayerTurn() || game->RefusesWhileBlocked())
        return;
    hintBtn->SetUsable(false);
    coolDowned = false;
    const auto endCoolDown = [this] {
        coolDowned = true;
        CheckHintButtonInteractable();
    };
    ActionScheduler::Instance()->CallAction(endCoolDown, PowerUpButton::CoolDownSeconds);

    PlaySFX(SFX::Hint);
    try {
        game->GetHint();
    } catch (const Exceptions::InsufficientCoinException&) {
        UIManager::Instance()->NeedCoin();
    }
}

void BoardClass::Shield() {
    PlaySFX(SFX::Hint);
    try {
        GameManager::Instance()->DefenceCastle();
    } catch (const Exceptions::LimitExceededException& error) {
        UIManager::Instance()->ShowError(error.Message());
    } catch (const Exceptions::InsufficientCoinException&) {
        UIManager::Instance()->NeedCoin();
        PlaySFX(SFX::NoGold);
    }
}

void BoardClass::DefenseEffect(Action endAction) {
    const bool mine = GameManager::Instance()->IsPlayerTurn();
    const QVector3D castle = (mine ? castles->NearCastle() : castles->FarCastle())->LocalPosition();
    RestShield();
    shieldImg->SetSprite(mine ? shieldMainBlueSpr : shieldMainRedSpr);

    // With these durations the shield rises until 0.25 s and spins until 0.75 s. There the strike
    // and the melt start together: the castle is reached at 0.90 s, and the fade of 0.55 s ends
    // with the melt at 1.45 s.
    const double strike = RiseSeconds + SpinSeconds;
    Animate::NewSequence(this)
        .Append(Animate::Move(shieldImg, {}, RiseSeconds))
        .Join(Animate::Scale(shieldImg, RisenScale, RiseSeconds).SetEase(Ease::OutBack))
        .Append(Animate::RotateBy(shieldImg, {0, 180, 0}, SpinSeconds))
        .AppendCallback([] { PlaySFX(SFX::DefenseEffectSFX); })
        .Append(Animate::Scale(shieldImg, 0.0, MeltSeconds).SetEase(Ease::InQuad))
        .Insert(strike, Animate::Move(shieldImg, castle, StrikeSeconds).SetEase(Ease::InExpo))
        .Insert(strike + StrikeSeconds,
                Animate::Fade(shieldImg, 0, MeltSeconds - StrikeSeconds).SetEase(Ease::InOutCubic))
        .OnComplete([this, endAction = std::move(endAction)] {
            // Resting first leaves the image ready in case endAction starts another effect; an
            // empty endAction is skipped.
            RestShield();
            if (endAction)
                endAction();
        });
}

// Scale 0 is what hides the shield; alpha goes back to 1 because the last flight faded it out.
void BoardClass::RestShield() const {
    shieldImg->SetLocalPosition(initialShieldPos);
    shieldImg->SetLocalScale(0);
    shieldImg->SetAlpha(1);
}

} // namespace Tessaron::UI::Hud
