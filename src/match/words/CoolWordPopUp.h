#pragma once

#include "foundation/ui/PageManager.h"
#include "match/words/CoolWordArtConfig.h"
#include "platform/animation/Animation.h"
#include "platform/widgets/ParticleSystem.h"
#include "server/config/CoolWordConfig.h"

namespace Tessaron::UI {

/// The praise for a good word: two banners slide in, the word bounces between them, and it all fades. It takes no taps.
class CoolWordPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_LIST(Tessaron::UI::CoolWordArtConfig, coolWordDesigns)
    SCENE_REF(Node, canvasGroup)
    SCENE_REF(Image, topBorderImg)
    SCENE_REF(Image, downBorderImg)
    SCENE_REF(Image, backgroundBg)
    SCENE_REF(Image, shineImg)
    SCENE_REF(Text, mainTxt)
    SCENE_REF(ParticleSystem, stars)

    SCENE_VALUE(double, transitionTime, 0.5)
    SCENE_VALUE(Ease::Kind, transitionEase, Ease::OutCubic)
    SCENE_VALUE(double, firstScaleUp, 1.2)
    SCENE_VALUE(double, secondScaleDown, 0.3)
    SCENE_VALUE(double, firstScaleUpDuration, 0.2)
    SCENE_VALUE(double, secondScaleUpDuration, 0.2)
    SCENE_VALUE(double, lastScaleUpDuration, 0.2)
    SCENE_VALUE(double, waitForHide, 1)

    /// Shows one of the grade's looks, picked at random; nothing when it has none.
    void SetCoolWordType(GameEventListner::MoveConfirm::Kudos grade);

    void Show() override;
    void Hide() override;

private:
    void UpdateUI() const;
    void Shine();
    void Rewind() const;

    CoolWordArtConfig* currentCoolWord = nullptr;
    Sequence _timeline;
    Animation _tweener;
};

} // namespace Tessaron::UI
