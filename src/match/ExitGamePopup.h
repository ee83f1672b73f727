#pragma once

namespace Tessaron {

class GameManager;

/// Asks in the hub's dialog whether the player wants to give the match up.
class ExitGamePopup {
public:
    explicit ExitGamePopup(GameManager* gameManager) : _gameManager(gameManager) {}

    void Show();
    /// False too once something else has closed the dialog.
    bool IsShowing() const;

private:
    void YesAction();
    void NoAction();

    GameManager* _gameManager;
    bool _asked = false;
};

} // namespace Tessaron
