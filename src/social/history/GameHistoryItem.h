#pragma once

#include "platform/core/JsonRecord.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"

namespace Tessaron::UI {

/// One finished game as the server lists it.
struct PastGame {
    struct Player {
        QString userId;
        bool won = false;
        QString avatarName;
        QString display_name;
        JSON_FIELDS(userId, won, avatarName, display_name)
    };

    int id = 0;
    std::vector<Player> players;
    QString winner_cups;
    QString loser_cups;
    JSON_FIELDS(id, players, winner_cups, loser_cups)
};

/// One player's half of a row.
class GameHistoryPlayer : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Image, mAvatar)
    SCENE_REF(Text, mNameTxt)
    SCENE_REF(Button, mBtn)

    void Init(const PastGame::Player& player);
};

/// One row of the game history.
class GameHistoryItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using PlayerCLass = GameHistoryPlayer;

    /// The signed-in player, and the rival.
    SCENE_REF(Tessaron::UI::GameHistoryPlayer, mRightPlayer)
    SCENE_REF(Tessaron::UI::GameHistoryPlayer, mLeftPlayer)
    SCENE_REF(Text, mGameStat)
    SCENE_REF(Text, mCupTxt)
    SCENE_REF(Button, mWordHistoryBtn)
    SCENE_REF(Button, mAddToFriendBtn)

    /// The game must list two players.
    void Set(const PastGame& game);
};

} // namespace Tessaron::UI
