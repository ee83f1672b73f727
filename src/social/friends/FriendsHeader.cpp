/*
 * Connects the id search, the invitation and the share hint to their controls. A search first
 * reports itself to analytics, then screens the typed text on the device, and an id that passes
 * goes on to the card lookup. The hint is a dialogue box with a blocker behind the same switch;
 * `check` remembers that it is up, so the press handler knows whether there is anything to hide.
 */
#include "social/friends/FriendsHeader.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/text/Localize.h"
#include "foundation/ui/UIManager.h"
#include "platform/Device.h"
#include "platform/animation/Animate.h"
#include "platform/scene/Input.h"
#include "shop/payment/StoreVariables.h"
#include "social/friends/FriendActions.h"
#include "social/friends/FriendsService.h"

namespace Tessaron::UI {

using Server::Analytics;
using Server::FriendsService;
using Service::Profile::ProfileService;

namespace {
constexpr double HintFadeSeconds = 0.5;
constexpr double BlockSeconds = 3;
} // namespace

void FriendsHeader::OnCreated() {
    mSearchFriendBtn->SetInteractable(false);
    // Nine digits give at most 999999999, which still fits the int that Search parses.
    mIDInputField->SetCharacterLimit(NameMaxCharacter);
    mIDInputField->onValueChanged.Add(
        this, [this](const QString& text) { mSearchFriendBtn->SetInteractable(text.size() > ActiveSearchBtn); });
    // Submitting from the keyboard obeys the same length rule as the button: "12" does nothing,
    // "123" searches.
    mIDInputField->onSubmit.Add(this, [this] {
        if (mSearchFriendBtn->Interactable())
            Search();
    });
    mSearchFriendBtn->onClick.Add(this, [this] { Search(); });
    mShareBtn->onClick.Add(this, [this] { Share(); });
    Input::Get().onPress.Add(this, [this] {
        // In the next frame, so that the blocker still takes this touch.
        if (check)
            FrameLoop::Post(Guard([this] { ShowShareTutorial(false); }));
    });
}

void FriendsHeader::OnEnable() {
    mYourCodeTxt->SetText(ProfileService::Instance()->UserId());
}

void FriendsHeader::Search() {
    PlayClick();
    const QString text = mIDInputField->GetText();
    TextMap parameters = FriendsService::Instance()->CountsForAnalytics();
    parameters.Set(Analytics::SearchedId, text);
    AnalyticsManager::Instance()->SendEvent(Analytics::SearchPlayer, parameters);

    bool isNumber = false;
    const int id = text.toInt(&isNumber);
    // Text such as "12a" ends here without a message, though the event has already been sent.
    if (!isNumber)
        return;
    // Compared by number, so "0042" matches friend 42; the card lookup below gets the text as
    // typed.
    if (FriendsService::Instance()->IsMyFriend(id))
        return UIManager::Instance()->ExistInYourFriendList();
    if (id == 0 || id == ProfileService::Instance()->UserId())
        return UIManager::Instance()->SearchingYourSelf();

    FriendActions::ShowCard(text, Analytics::Search, [this](bool found) {
        if (!found)
            UIManager::Instance()->UserNotFound();
        // Cleared whether or not the player was found, while the early returns above leave the
        // text in place.
        mIDInputField->SetText({});
    });
}

void FriendsHeader::Share() const {
    AnalyticsManager::Instance()->SendEvent(
        Analytics::InviteFriendsButtonClicked,
        {{Analytics::FriendsCount, TextOf(FriendsService::Instance()->MyFriends.size())}});
    Platform::Device::Get().Share(
        {.subject = Localize("TITILE_UI_GAME_NAME"),
         .text = Localize("MESSAGE_FRIENDS_INVITE", {{"Name", ProfileService::Instance()->GetDisplayName()}}),
         .url = StoreVariables::Instance()->GetStoreLink()});
}

void FriendsHeader::ShowShareTutorial(bool active) {
    check = active;
    mDialogueBox->SetActive(active);
    Animate::Scale(mDialogueBox, active ? 1.0 : 0.0, HintFadeSeconds);
    mBlockPage->SetActive(active);
    // The last fade may have left the blocker at zero alpha.
    mBlockPage->SetGroupAlpha(1);
    // Without this, the timer of an earlier showing would go on: shown at 0 s and again at 2 s,
    // the blocker would start to fade at 3 s instead of 5 s.
    _fading.Stop();
    if (active)
        _fading = Run(FadeBlocker());
}

Task<> FriendsHeader::FadeBlocker() {
    co_await RealDelay(BlockSeconds);
    Animate::FadeGroup(mBlockPage, 0, HintFadeSeconds).OnComplete([this] { mBlockPage->SetActive(false); });
}

} // namespace Tessaron::UI
