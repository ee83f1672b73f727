#pragma once

#include "match/GameManager.h"
#include "match/hud/HudPage.h"
#include "support/game/GameTest.h"

/// The in-match screen on a board that the test draws, with no match behind it. What the screen asks of the match is
/// noted in `asked`, such as "progress 37,33".
class BoardTest : public GameTest {
protected:
    using Cells = std::vector<int>;
    using Tile = Tessaron::InGame::BoardItemController;
    using ItemState = Tessaron::InGame::ItemState;

    enum Side { Red, Blue };

    /// The board as the player sees it, row by row from the left: "o" is an own cell, "x" the rival's, "." an empty
    /// one and "#" a castle. Latin letters keep the drawing from being reordered.
    static constexpr auto Midgame = R"(
              . x # x
             . A x B C
            . . D E F .
           . . G H I . .
            . J K L M .
             N o P Q .
              o # R .  )";

    /// Launches, and opens the screen on the player's turn.
    void Open(Side side = Blue, const QString& drawing = Midgame);
    void Draw(const QString& drawing);
    void GiveTurn(bool mine);

    static Tessaron::GameManager& Game() { return *Tessaron::GameManager::Instance(); }
    static Tessaron::UI::HudPage& Hud() { return *Hub().HudPage.get(); }
    static Tessaron::InGame::Controller::BoardController& Board() { return *Hud().boardController; }

    static Tile& TileWith(QChar letter);
    static Cells CellsOf(const QString& letters);
    static void TapLetters(const QString& letters);
    /// The letters of the tiles in that state, sorted.
    static QString LettersIn(ItemState state);

    QStringList asked;

private:
    Side _side = Blue;
};
