/*
 * Takes the player's name and ends the tutorial with it. Every edit is checked and decides whether
 * the button can be pressed; a submit checks again, locks the form and sends the name to the
 * server. Success records the tutorial as done and loads the main scene, while failure unlocks the
 * form for another try.
 */
#include "tutorial/pages/NamePopUp.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/text/Localize.h"
#include "foundation/text/StringHelper.h"
#include "platform/Preferences.h"
#include "platform/scene/Scenes.h"
#include "server/legacy/ServerManager.h"

namespace Tessaron::Tutorial {

namespace Names = Helpers::StringHelper;

// The first fault found decides the message, characters before length. A true result from any of
// the four helpers, the digit check included, rejects the name; one that passes them but is too
// short gets the other key.
QString NamePopUp::ProblemOf(const QString& name) {
    if (Names::HasConsecutiveSpaces(name) || Names::ContainsInvalidCharacters(name) ||
        Names::IsNumericCharacterCountWithinLimit(name, MaxNumberCount) || Names::ContainsEmoji(name))
        return "MESSAGE_PROFILE_USE_VALID_NAME";
    if (Names::IsTooShort(name, NameMinCharacter))
        return "ERROR_USER_INVALID_NAME";
    return {};
}

void NamePopUp::Show() {
    mAnimator->SetActive(true);
    mAnimator->Play("Show");
    BringToFront();
    Init();
}

void NamePopUp::Init() {
    mInputField->SetCharacterLimit(NameMaxCharacter);
    mInputField->SetInteractable(true);
    mInputField->onValueChanged.Set(this, [this](const QString& text) { OnChange(text); });
    mInputField->onSubmit.Set(this, [this] { Register(); });
    registerBtn->onClick.Set(this, [this] { Register(); });
    // Sets the button for text already in the field; an error this raises is hidden again below
    // until the next edit.
    OnChange(mInputField->GetText());
    // An empty field is no mistake yet.
    errorGo->SetActive(false);
}

void NamePopUp::OnChange(const QString& text) {
    // Two characters leave the button off and three turn it on, unless a fault found below turns
    // it off again.
    registerBtn->SetInteractable(text.size() > 2);
    const QString problem = ProblemOf(text);
    errorGo->SetActive(!problem.isEmpty());
    if (problem.isEmpty())
        return;
    errorGo->SetText(Localize(problem));
    registerBtn->SetInteractable(false);
}

void NamePopUp::Register() {
    const QString name = mInputField->GetText();
    // Submitting from the field does not go through the button, so the button's disabled state
    // alone would not stop a bad name.
    if (name.size() <= 2 || !ProblemOf(name).isEmpty())
        return;
    registerBtn->SetInteractable(false);
    PlayClick();
    AnalyticsManager::Instance()->SendEvent("Submit_Name_Button");
    mInputField->SetInteractable(false);
    Server::ServerManager::Instance()->CommandChangeName(name,
                                                         TextOf(Service::Profile::ProfileService::Instance()->UserId()),
                                                         {Guard([this](const Json&) { Finish(); }), Guard([this] {
                                                              // The network dialog says why; the name may be sent
                                                              // again.
                                                              mInputField->SetInteractable(true);
                                                              registerBtn->SetInteractable(true);
                                                          })});
}

void NamePopUp::Finish() {
    AnalyticsManager::Instance()->SendEvent("Tutorial_Finish");
    AnalyticsManager::Instance()->SendEvent("Tutorial_Submit_Name");
    AnalyticsManager::Instance()->SendMetrixEvent("Tutorial_Submit_Name");
    AudioManager::Instance()->StopMusic();
    Platform::Preferences::Get().SetInt(TutorialKey, 1);
    // Posted, so that the server callback returns before the scene changes.
    FrameLoop::Post(Guard([] { Scenes::Get().Load("Main"); }));
}

} // namespace Tessaron::Tutorial
