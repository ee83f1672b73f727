#pragma once

#include "foundation/ui/BackEntry.h"
#include "foundation/ui/PageManager.h"

namespace Tessaron::UI {

/// The sound switches, the social links, the support chat and a hidden way to send the support log.
class SettingPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, aparatBtn)
    SCENE_REF(Button, telegramBtn)
    SCENE_REF(Button, instaBtn)
    SCENE_REF(Button, siteBtn)
    SCENE_REF(Button, contactBtn)
    SCENE_REF(Button, musicBtn)
    SCENE_REF(Button, sfxBtn)
    SCENE_REF(Button, sendLogBtn)
    SCENE_REF(Image, musicImg)
    SCENE_REF(Image, sfxImg)
    SCENE_STATE(bool, musicOn, MusicOn, true)
    SCENE_STATE(bool, sfxOn, SfxOn, true)
    SCENE_STATE(QString, version, Version, {})

    void Show() override;
    void Hide() override;

private:
    void OnCreated() override;
    void CheckState();
    void CountLogTap();

    int counter = 0;
    BackEntry _back;
};

} // namespace Tessaron::UI
