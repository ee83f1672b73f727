/*
 * Fetches the words of one game and lists them in the order the server gives, the player's and the
 * rival's in rows of their own kind. Show clears the old rows, puts up the loading overlay and
 * starts the request. A reply, a failure or a missing id leads to SetHistory, which takes the
 * overlay down, fills the rows and scrolls. Back and the button both end in Hide, with
 * _onBackStack telling whether an entry is still to be removed.
 */
#include "match/words/HistoryPopUp.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/animation/Tween.h"
#include "foundation/log/Log.h"
#include "foundation/ui/BackManager.h"
#include "foundation/ui/UIManager.h"
#include "match/records/StartGameKeys.h"
#include "platform/core/Checked.h"
#include "server/legacy/FetchedRun.h"
#include "server/legacy/ServerManager.h"

namespace Tessaron::UI {

namespace Keys = Server::StartGameKeys;

namespace {

constexpr double ScrollSeconds = 0.3;

} // namespace

void HistoryPopUp::OnCreated() {
    PageManager::OnCreated();
    _ownRows = {ownRowTemplate, scroller->content};
    _rivalRows = {rivalRowTemplate, scroller->content};
    backBtn->onClick.Set(this, [this] { Hide(); });
}

void HistoryPopUp::Show(int gameId) {
    FinishHiding();
    if (IsShowing())
        return;
    _ownRows.AllItemsOff();
    _rivalRows.AllItemsOff();
    emptyState->SetActive(false);
    PageManager::Show();

    auto* hub = UIManager::Instance();
    hub->mLoadingPopUp->Show();
    // Opened from the game history too, where back would otherwise close the list beneath and leave this up.
    _onBackStack = true;
    BackManager::Instance()->AddBack([this] {
        // Clearing the flag first keeps Hide from calling RemoveLastBack for the entry that is
        // being run.
        _onBackStack = false;
        Hide();
    });
    GetGameData(gameId);
}

void HistoryPopUp::Hide() {
    if (std::exchange(_onBackStack, false))
        BackManager::Instance()->RemoveLastBack();
    PageManager::Hide();
}

void HistoryPopUp::GetGameData(int gameId) {
    _request.EndScope();
    // There is nothing to ask about a game without an id, and so no answer would ever take the overlay down.
    if (gameId == 0) {
        SetHistory({});
        return;
    }
    Server::ServerManager::Instance()->CommandFetchBoard(
        gameId, true,
        {_request.Guard([this](const Json& reply) { SetHistory(reply); }), _request.Guard([this] { SetHistory({}); })});
}

void HistoryPopUp::SetHistory(const Json& reply) {
    UIManager::Instance()->mLoadingPopUp->Hide();
    try {
        if (const Json run = Server::FetchedRun(reply).value_or(Json()); run.Has(Keys::history))
            AddRows(run[Keys::history].Items(), run[Keys::players].Items());
    } catch (const Error& error) {
        Log::Warning("The word history cannot be read: {Error}", error);
    }
    // Rows added before an error stay, so the rows themselves decide whether the list counts as
    // empty.
    emptyState->SetActive(_ownRows.ActiveItems().empty() && _rivalRows.ActiveItems().empty());
    SetScroller();
}

void HistoryPopUp::AddRows(const Json::List& history, const Json::List& players) {
    const auto* profile = Service::Profile::ProfileService::Instance();
    const bool listedFirst = At(players, 0)[Keys::PlayersKeys::userId].ToInt() == profile->UserId();
    // Turns count from 1 in the order of players: with the user listed second, turn 2 is the
    // user's and the rival's avatar is read from index 0.
    const int ownTurn = listedFirst ? 1 : 2;
    const QString rivalAvatar = At(players, listedFirst ? 1 : 0)[Keys::PlayersKeys::avatarName].ToText();

    for (const Json& entry : history) {
        const bool mine = entry[Keys::HistoryKeys::turn].ToInt() == ownTurn;
        const bool incorrect = entry[Keys::HistoryKeys::incorrect].ToBool();
        const int number = entry[Keys::HistoryKeys::id].ToInt() + 1;
        // Both pools fill the same content node, so Set's BringToFront on each row in turn is what
        // mixes them in the order of history.
        HistoryItemController* row = (mine ? _ownRows : _rivalRows).GetActive();
        row->Set(entry[Keys::HistoryKeys::word].ToText(), incorrect, number,
                 mine ? profile->GetAvatarName() : rivalAvatar);
    }
}

void HistoryPopUp::SetScroller() {
    // A normalized position depends on the content's height, so the new rows are laid out first.
    scroller->LayOutNow();
    const auto scroll = [this](double position) { scroller->SetVerticalNormalizedPosition(position); };
    Tween::FloatLerp(1, 0, ScrollSeconds, true, scroll, scroll);
}

} // namespace Tessaron::UI
