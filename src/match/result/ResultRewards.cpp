#include "match/result/ResultRewards.h"

#include "foundation/ui/SceneHub.h"

namespace Tessaron::UI {

namespace {

QColor ColorOf(bool win) {
    const UISettings* theme = SceneHub::Current()->UiSetting;
    return win ? theme->mGreenColor : theme->mRedColor;
}

} // namespace

void ResultRewards::Set(int cup, int coin, int xp) const {
    mCupCountTxt->SetText(cup);
    mCoinCountTxt->SetText(coin);
    mXpTxt->SetText(xp);
}

void ResultRewards::SetColor(bool win) const {
    mCupCountTxt->SetColor(ColorOf(win));
}

void ResultRewards::SetDescription(bool win, const QString& text) const {
    descriptionTxt->SetText(text);
    descriptionTxt->SetColor(ColorOf(win));
}

} // namespace Tessaron::UI
