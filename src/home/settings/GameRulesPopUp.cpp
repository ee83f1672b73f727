/*
 * Fills a scrolling list with one pooled row per configured rule, and replaces the stack of back
 * actions with a single one that leads to the main menu.
 */
#include "home/settings/GameRulesPopUp.h"

#include "foundation/core/ActionScheduler.h"
#include "foundation/ui/BackManager.h"
#include "home/menu/MainMenuPage.h"
#include "server/config/ConfigManager.h"

namespace Tessaron::UI {

void GameRulesItemController::Set(const QString& tip, const QString& correct, const QString& wrong) const {
    mTipsTxt->SetText(tip);
    mCorrectTxt->SetText(correct);
    mWrongTxt->SetText(wrong);
}

void GameRulesPopUp::OnCreated() {
    PageManager::OnCreated();
    item = {rowTemplate, mScroller->content};
}

void GameRulesPopUp::Show() {
    FinishHiding();
    PageManager::Show();
    // Rows are reused between openings, so all go off first; otherwise a shorter list would leave
    // old rules showing.
    item.AllItemsOff();
    for (const auto& rule : Server::ConfigManager::Instance()->Rules)
        item.GetActive()->Set(rule.rule_text, rule.true_example, rule.false_example);
    mScroller->SetVerticalNormalizedPosition(1);

    BackManager::Instance()->RemoveAllBacks();
    BackManager::Instance()->AddBack([this] { BackToMenu(); });
}

void GameRulesPopUp::BackToMenu() {
    Hide();
    // The menu follows after half of the animation time.
    ActionScheduler::Instance()->CallAction([] { MainMenuPage::Instance()->Show(); }, animationTime / 2, false);
}

} // namespace Tessaron::UI
