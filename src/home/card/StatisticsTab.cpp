/*
 * Lists a player's statistics, one pooled row for each member of the server's reply. Selecting the
 * tab sends a new request; OnStats replaces the rows when the reply is good, and a finishing step
 * shared by success and failure hides the overlay and decides on the empty state.
 */
#include "home/card/StatisticsTab.h"

#include "accounts/profile/Profile.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/text/StringHelper.h"
#include "foundation/text/TextOf.h"
#include "foundation/ui/UIManager.h"
#include "home/card/AchievementsPopUp.h"
#include "home/card/LenientJson.h"
#include "server/legacy/DefaultKeys.h"
#include "server/legacy/ServerManager.h"

namespace Tessaron::UI {

void StatItemController::Set(const QString& name, const QString& value) const {
    mKeytxt->SetText(name);
    // A count is grouped like money; the longest word stays as it is.
    mValueTxt->SetText(value.isEmpty() || value.contains("null") ? "-" : Helpers::StringHelper::MoneyFormat(value));
}

void StatisticsTab::Init(ITab* card) {
    BaseTab::Init(card);
    statItem = {rowTemplate, scroller->content};
}

void StatisticsTab::Select() {
    BaseTab::Select();
    PlayClick();
    UIManager::Instance()->mLoadingPopUp->Show();
    ShowStats();
}

void StatisticsTab::ShowStats() {
    // After a failed request the rows of an earlier reply are still there, so the empty state
    // appears only if there were none.
    const auto finish = [this] {
        UIManager::Instance()->HideBusyOverlay();
        AchievementsPopUp::Instance()->emptyState->SetActive(statItem.ActiveItems().empty());
    };
    const auto onReply = [this, finish](const Json& reply) {
        OnStats(reply);
        finish();
    };
    const QString id = TextOf(AchievementsPopUp::Instance()->PlayerData.id);
    Server::ServerManager::Instance()->CommandGetStats(id, {Guard(onReply), Guard(finish)});
}

void StatisticsTab::OnStats(const Json& reply) {
    // Leaving before Clear keeps the present rows when the server reports an error. A reply
    // without an error code counts as good, because Count turns missing text into 0.
    if (LenientJson::Count(reply[Server::DefaultKeys::errorCode]) != 0)
        return;
    const Json statistics = LenientJson::Table(reply[Server::DefaultKeys::results]);
    // Only the local player's statistics may go into the shared profile.
    if (AchievementsPopUp::Instance()->IsMe())
        Profile::Instance()->SetHonors(statistics);
    Clear();
    for (const auto& [name, value] : statistics.Members())
        statItem.GetActive()->Set(name, value.ToText());
    ReportVisit();
}

} // namespace Tessaron::UI
