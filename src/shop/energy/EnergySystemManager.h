#pragma once

#include "platform/animation/Animation.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"

namespace Tessaron::UI {

/// The energy meter of the home tab. The server keeps the energy; this shows it, and says whether a match may start.
class EnergySystemManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Everything that exists only while energy is active.
    SCENE_LIST(Node, energyRoot)
    SCENE_REF(Text, currentEnergyTxt)
    SCENE_REF(Text, maxEnergyTxt)
    SCENE_REF(Text, energyPerGameTxt)
    SCENE_REF(Text, minesTxt)
    SCENE_REF(Node, energyPnl)
    SCENE_REF(Node, counterPnl)
    SCENE_REF(Node, infinityLogo)
    SCENE_REF(Node, timerGo)
    SCENE_REF(Text, timeTxt)
    SCENE_REF(Image, energySlider)
    SCENE_VALUE(QString, energyFullSpr, {})
    SCENE_VALUE(QString, energyDefaultSpr, {})
    SCENE_REF(Button, shopBtn)
    SCENE_REF(Button, extraShopBtn)
    SCENE_REF(Button, extraShopIconBtn)

    // The icon that flies from the meter to the play button, with the cost on it.
    SCENE_REF(Node, energyEffect)
    SCENE_REF(Text, energyTxt)
    SCENE_REF(Node, defaultPosition)
    SCENE_REF(Node, targetPosition)

    /// What the counter shows on its way to the real value.
    double LastEnergy = 0;
    double RemainTimeToRevive = 0;

    /// Without both of its records energy gates nothing.
    static bool IsEnergyActive();
    static bool IsUnlimited();

    void Init();
    bool CanPlay() const;
    /// Runs the action when the icon lands, or at once when the match costs no energy.
    void ShowEnergyAnimation(const Action& action);
    void SetColor(bool active) const;
    void HideEffect() const { energyEffect->SetLocalScale(0); }
    static void ShowShop();
    /// Reads the energy again each time the line answers, a few seconds apart, until a read brings it.
    void CatchUp();
    /// Places the energy orders whose answer was lost again: now, or once the line answers; and again at each
    /// answer until the store has judged them.
    void SettleKeptOrders(bool waitForLine);

private:
    void GetEnergyConfig() const;
    void GetUserEnergy();
    void UpdateUI();
    void SwitchRoots() const;
    void MoveBar(int energy, double seconds);

    void TimerActivator();
    Task<> StartTimer(qint64 nextReviveTime);
    Task<> GetEnergyFromServer();
    void Refetch();
    Task<> ReadUntilKnown();
    Task<> KeepSettling(bool waitForLine);

    Animation _counting;
    Animation _filling;
    Routine _countdown;
    Routine _poll;
    Routine _catchingUp;
    Routine _settling;
};

} // namespace Tessaron::UI
