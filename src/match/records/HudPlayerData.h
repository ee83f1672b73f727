#pragma once

#include <QString>

namespace Tessaron::UI {

/// What a player's card on the in-match screen shows; also known as HudPage::PlayerData.
struct HudPlayerData {
    QString PName;
    int PLevel = 0;
    QString avatarName;
    int PTimeOutCount = 0;
    int PCupCount = 0;
};

} // namespace Tessaron::UI
