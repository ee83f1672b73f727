/*
 * Shows a player on a card that may first search and is then filled. StartSearch keeps sending
 * pooled avatars across until Found stops the loop; SetInfo fills the texts and pops the
 * decorations in one after another, from the zero scale that ResetData gives them. SetInfo does
 * not end a search, so call Found before it.
 */
#include "match/matchmaking/MatchMakingCard.h"

#include "foundation/core/Wait.h"
#include "foundation/text/StringHelper.h"
#include "platform/animation/Animate.h"

namespace Tessaron::UI {

using Helpers::StringHelper::MoneyFormat;

namespace {

constexpr double PopInSeconds = 0.2;

} // namespace

void MatchMakingCard::OnCreated() {
    // The pool must be set up before ResetData, which clears it through Found; its avatars become
    // siblings of spawnPosition.
    pool = {searchItemTemplate, spawnPosition->parentItem()};
    ResetData();
}

void MatchMakingCard::SetInfo(const QString& name, const QString& level, const QString& cups,
                              const QString& avatarSprite) {
    nameTxt->SetText(name);
    levelTxt->SetText(level);
    cupTxt->SetText(MoneyFormat(cups));
    SetAvatar(avatarSprite);

    sequence.Kill();
    sequence = Animate::NewSequence(this);
    for (Node* decoration : animationGo) {
        decoration->SetActive(true);
        sequence.Append(Animate::Scale(decoration, 1, PopInSeconds).SetEase(Ease::Flash));
    }
}

void MatchMakingCard::StartSearch() {
    if (!_search.IsRunning())
        _search = Run(SpawnAvatars());
}

Task<> MatchMakingCard::SpawnAvatars() {
    for (;;) {
        pool.GetActive()->Set(spawnPosition, killPosition);
        co_await Wait::PointSixSecond();
    }
}

void MatchMakingCard::Found() {
    _search.Stop();
    pool.DeactivateItems();
}

void MatchMakingCard::ResetData() {
    Found();
    // A pop-in still running would scale the decorations up again.
    sequence.Kill();
    nameTxt->SetText(QString());
    levelTxt->SetText(QString());
    for (Node* decoration : animationGo) {
        decoration->SetLocalScale(0);
        decoration->SetActive(false);
    }
}

} // namespace Tessaron::UI
