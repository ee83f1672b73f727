/*
 * Fills one row of the word history and sends the player's objection to the verdict it shows. Set
 * keeps the word and the verdict, and a later click makes Report read them back.
 */
#include "match/words/HistoryItemController.h"

#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/ui/UIManager.h"
#include "home/cosmetics/AvatarsRefrence.h"
#include "server/legacy/ServerManager.h"

namespace Tessaron::UI {

using Server::Analytics;

void HistoryItemController::Set(const QString& played, bool incorrect, int counter, const QString& avatarName) {
    const auto* hub = UIManager::Instance();
    BringToFront();
    word = played;
    mIncorrect = incorrect;
    mAvatarImg->SetSprite(AvatarsRefrence::Instance()->GetAvatars(avatarName));
    mWordTxt->SetText(incorrect ? word + "  X  " : word);
    mWordTxt->SetColor(incorrect ? hub->UiSetting->mRedColor : hub->UiSetting->mWhiteColor);
    mCounterTxt->SetText(counter);
    // Rows are handed out again by the popup's pools, so one that was reported earlier must get
    // its button back.
    reportGo->SetActive(false);
    mReportBtn->SetActive(true);
    mReportBtn->onClick.Set(this, [this] { Report(); });
}

void HistoryItemController::Report() const {
    PlayClick();
    AnalyticsManager::Instance()->SendEvent(
        Analytics::ReportWord,
        {{Analytics::GameId, "N/A"}, {Analytics::Word, word}, {Analytics::IsCorrect, TextOf(mIncorrect)}});
    reportGo->SetActive(true);
    mReportBtn->SetActive(false);

    auto* hub = UIManager::Instance();
    // The word is copied, since the row may hold another one when the reply arrives.
    const auto thank = hub->Guard([hub, reported = word](const Json&) {
        if (hub->HistoryPopUp.IsShowing())
            hub->ReportWord(reported);
    });
    // The request is the reverse of the verdict shown.
    if (mIncorrect)
        Server::ServerManager::Instance()->CommandAddWord(word, thank);
    else
        Server::ServerManager::Instance()->CommandRemoveWord(word, thank);
}

} // namespace Tessaron::UI
