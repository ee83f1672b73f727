/*
 * Runs the settings pop-up: sound switches, social links, support chat and the log button. The
 * audio manager holds the mute state, and CheckState() copies it to the switches and icons on
 * opening and after each change. Show() and Hide() pair the back entry, which is pushed on opening
 * and withdrawn on closing.
 */
#include "home/settings/SettingPopUp.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/log/Log.h"
#include "foundation/text/Localize.h"
#include "foundation/ui/SupportDesk.h"
#include "foundation/ui/UIManager.h"
#include "foundation/util/NetworkHelper.h"
#include "platform/Device.h"
#include "server/config/GameConfigs.h"

namespace Tessaron::UI {

namespace Social = Server::SplashKeys::GameConfigKeys::Social;

namespace {

constexpr int TapsToSendLog = 5;

// Gives an empty string for a name that the configuration does not list, which Visit() takes as
// nothing to open.
QString AddressOf(const QString& name) {
    const TextMap& addresses = GameConfigs::Instance()->SocialAddress();
    return addresses.Has(name) ? addresses.At(name) : QString();
}

void Visit(const QString& name) {
    if (const QString address = AddressOf(name); !address.isEmpty())
        Platform::Device::Get().OpenUrl(Helpers::NetworkHelper::GetUrl(address));
    // The click sounds even if there was no address.
    PlayClick();
}

} // namespace

void SettingPopUp::OnCreated() {
    PageManager::OnCreated();
    SetVersion(Localize("TITLE_SETTINGS_VERSION", {{"Name", Platform::Device::Get().AppVersion()}}));

    Bind(aparatBtn, [] { Visit(Social::Aparat); });
    Bind(telegramBtn, [] { Visit(Social::Telegram); });
    Bind(instaBtn, [] { Visit(Social::Instagram); });
    Bind(siteBtn, [] {
        Log::Information(AddressOf(Social::Website));
        Visit(Social::Website);
    });
    Bind(contactBtn, [] {
        SupportDesk::Get().OpenChat();
        PlayClick();
    });
    Bind(musicBtn, [this] {
        AudioManager::Instance()->Mute_Music();
        PlayClick();
        CheckState();
    });
    Bind(sfxBtn, [this] {
        AudioManager::Instance()->Mute_SFX();
        PlayClick();
        CheckState();
    });
    Bind(sendLogBtn, [this] { CountLogTap(); });
    backBtn->onClick.Set(this, [this] { Hide(); });
}

void SettingPopUp::Show() {
    PageManager::Show();
    _back.Push([this] { Hide(); });
    CheckState();
}

void SettingPopUp::Hide() {
    _back.Withdraw();
    PageManager::Hide();
    // Taps do not carry over: three taps, a close and two more taps send nothing.
    counter = 0;
    PlayClick();
}

void SettingPopUp::CheckState() {
    const UISettings* theme = UIManager::Instance()->UiSetting;
    // The manager stores muted, the switch shows on, hence the negation.
    SetMusicOn(!AudioManager::Instance()->MuteMusic());
    SetSfxOn(!AudioManager::Instance()->MuteSFX());
    musicImg->SetColor(MusicOn() ? theme->mGreenColor : theme->mWhiteColor);
    sfxImg->SetColor(SfxOn() ? theme->mGreenColor : theme->mWhiteColor);
}

void SettingPopUp::CountLogTap() {
    // Taps one to four only raise the counter; the fifth resets it and sends the log, so another
    // log takes five more taps.
    if (++counter < TapsToSendLog)
        return;
    counter = 0;
    SupportDesk::Get().SendLog();
}

} // namespace Tessaron::UI
