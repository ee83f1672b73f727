/*
 * Points new players at parts of the menu and remembers in the preferences which hints are done. A
 * hint's key doubles as its stored value, since only the key's presence is tested. The friends and
 * level-up hints also stand back while pop-ups are queued.
 */
#include "foundation/ui/UIManager.h"

#include "foundation/ui/HubLinks.h"
#include "platform/Preferences.h"

namespace Tessaron::UI {

namespace {

constexpr int MatchesBeforeFriendsHint = 10;

bool WasShown(const QString& hint) {
    return Platform::Preferences::Get().HasKey(hint);
}

void MarkShown(const QString& hint) {
    Platform::Preferences::Get().SetString(hint, hint);
}

} // namespace

void UIManager::GameFinishCounter() {
    // Incremented before storing, so the saved number matches the one in memory.
    Platform::Preferences::Get().SetInt(GameFinishCounterKey, ++gameFinishCounter);
}

void UIManager::CheckForShowFriendsTutorial() {
    // Nine finished matches are too few; the tenth lets the hint appear.
    if (WasShown(FriendsTutorialShown) || gameFinishCounter < MatchesBeforeFriendsHint || !IsEmptyList())
        return;
    inGameTutorial->PointAtFooter(*inGameTutorial->mFooterTutorialClass->mFriend);
    HubLinks::Get().OnNextFriendsTap([this] {
        inGameTutorial->DismissFooter();
        ShowFriendPageTutorial();
        // Marked on the tap, so a hint that was never followed can come back.
        MarkShown(FriendsTutorialShown);
    });
}

void UIManager::ShowFriendPageTutorial() {
    HubLinks::Get().ShowShareHint();
}

void UIManager::CheckForShowLeagueTutorial() {
    if (WasShown(LeagueTutorialShown))
        return;
    // Marked before it is shown, so this hint appears once even if the player ignores it.
    MarkShown(LeagueTutorialShown);
    inGameTutorial->mHomePageTutorial->PointAtLeague();
}

void UIManager::ShowLevelUpTutorial() {
    if (WasShown(LevelUpTutorialShown) || !IsEmptyList())
        return;
    inGameTutorial->PointAtFooter(*inGameTutorial->mFooterTutorialClass->mProfile);
    HubLinks::Get().OnNextProfileTap([this] {
        inGameTutorial->DismissFooter();
        MarkShown(LevelUpTutorialShown);
    });
}

} // namespace Tessaron::UI
