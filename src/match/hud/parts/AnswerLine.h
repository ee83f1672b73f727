#pragma once

#include "match/board/BoardBase.h"

namespace Tessaron::UI::Hud {

/// The word that is being built from tapped tiles, with its two keys. A match and the tutorial each add their rules.
class AnswerLine : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_REF(Tessaron::InGame::Controller::BoardBase, board)
    SCENE_REF(Button, mClearBtn)
    SCENE_REF(Button, mSendBtn)
    SCENE_REF(Text, mAnswerTxt)
    /// The seconds for which the back key must be held to clear everything.
    SCENE_VALUE(int, mClearRate, 2)

    const QString& Answer() const { return mAnswer; }
    /// Server cells, in the order in which they were tapped.
    const std::vector<int>& SelectedList() const { return selectedTileList; }
    bool Holds(int cell) const;

    /// Empties the word and deselects its tiles.
    void ResetAnswer();
    /// Decides which of the two keys are usable.
    virtual void RefreshKeys() = 0;

    void OnPointerDownDelegate();
    void OnPointerUpDelegate() { mHoldBack = false; }

protected:
    /// Overrides call this first.
    void OnCreated() override;

    // These leave the keys alone, and answer whether the word changed.
    bool Append(const QString& letter, int cell);
    /// For a tile that has deselected itself.
    bool Remove(int cell);
    /// Deselects the tile as well.
    bool RemoveLast();

    /// Empties the word without touching the board.
    void Forget();
    /// Ask every frame: true once per hold of the back key, when it has lasted long enough.
    bool TakeLongHold();

private:
    void Spell();

    std::vector<int> selectedTileList;
    QString mAnswer;
    double mClickTime = 0;
    bool mHoldBack = false;
};

} // namespace Tessaron::UI::Hud
