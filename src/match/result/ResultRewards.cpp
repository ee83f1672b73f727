/*
 * Fills the reward texts of the result page and colours the cup count and the description by the
 * outcome: the theme's green for a win, its red for a loss.
 */
#include "match/result/ResultRewards.h"

#include "foundation/text/StringHelper.h"
#include "foundation/ui/SceneHub.h"

namespace Tessaron::UI {

using Helpers::StringHelper::MoneyFormat;

namespace {

QColor ColorOf(bool win) {
    // Looked up at each call, so the colour comes from the theme current at that moment.
    const UISettings* theme = SceneHub::Current()->UiSetting;
    return win ? theme->mGreenColor : theme->mRedColor;
}

} // namespace

void ResultRewards::Set(int cup, int coin, int xp) const {
    mCupCountTxt->SetText(MoneyFormat(cup));
    mCoinCountTxt->SetText(MoneyFormat(coin));
    mXpTxt->SetText(MoneyFormat(xp));
}

void ResultRewards::SetColor(bool win) const {
    mCupCountTxt->SetColor(ColorOf(win));
}

void ResultRewards::SetDescription(bool win, const QString& text) const {
    descriptionTxt->SetText(text);
    descriptionTxt->SetColor(ColorOf(win));
}

} // namespace Tessaron::UI
