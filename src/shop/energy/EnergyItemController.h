#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"

namespace UI::Pages::EnergySystem {

/// One package of the energy shop.
class EnergyItemController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_OPTIONAL(Text, energyCountTxt)
    SCENE_REF(Text, energyPriceTxt)
    SCENE_OPTIONAL(Text, descriptionTxt)
    SCENE_REF(Button, btn)
    /// The currency beside the price, and what stands there while unlimited mode is on.
    SCENE_OPTIONAL(Node, priceGo)
    SCENE_OPTIONAL(Node, extraPriceGo)
    SCENE_VALUE(QString, defaultSpr, {})
    SCENE_VALUE(QString, deactivateSpr, {})

    void SetCoinItem(const QString& count, const QString& price, const QString& description, Action action);
    void SetUnlimitedItem(const QString& count, const QString& price, const QString& description, bool activeToBuy,
                          Action action);
    /// With a wait, in seconds, the description counts it down and the shop then fills the row anew.
    void SetAdsItem(const QString& count, const QString& price, const QString& description, qint64 waitTime,
                    Action action);
    void Activate(bool active) const;

private:
    void BaseSet(const QString& count, const QString& price, const QString& description, Action action);
    Task<> FreeVideoTimer(qint64 waitTime);
    static Task<> FinishWaiting();

    Routine _countdown;
};

} // namespace UI::Pages::EnergySystem
