#pragma once

#include "match/board/BoardItemSetting.h"
#include "match/board/LineItemController.h"
#include "platform/animation/Animation.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"

namespace Tessaron::InGame {

namespace Controller {
class BoardBase;
}

/// One tile of the board. Its cell string is "0" for an empty cell, "1" for a red one, "2" for a blue one, and else
/// the letter of a free cell.
class BoardItemController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    struct NeighboursClass {
        BoardItemController* neighbour;
        LineItemController* lineItem;
    };

    /// The `z` of tiles. An overlay that dims the rest of the board goes between the two.
    static constexpr int BackLayer = 0;
    static constexpr int FrontLayer = 10;

    using Component::Component;

    SCENE_REF(Tessaron::BoardItemSetting, mBoardSetting)
    SCENE_REF(Button, collider)
    /// With the states "BASE", "Empty" (at rest), "Selected", "OBTAINED", "Shake" and "Transition".
    SCENE_REF(Animator, animator)
    SCENE_REF(Image, spriteRenderer)
    SCENE_REF(Text, mWordTextMesh)
    /// Shows while the selection would take this cell.
    SCENE_OPTIONAL(Node, mTileMask)
    SCENE_OPTIONAL(Image, warningGo)
    SCENE_VALUE(QColor, defaultWarning, Qt::transparent)
    SCENE_VALUE(QColor, warningMode, Qt::white)
    /// The canvas units in one unit of LetterOffset.
    SCENE_VALUE(double, letterUnit, 1)

    // Castles only.
    SCENE_OPTIONAL(Image, mBaseIconSpr)
    SCENE_OPTIONAL(Node, mWinEffect)
    SCENE_LIST(Node, mBaselines)

    // The tutorial only.
    SCENE_OPTIONAL(Node, mHandGo)
    SCENE_OPTIONAL(Node, mHighligth)
    SCENE_OPTIONAL(Node, mDialougeBox)
    SCENE_OPTIONAL(Node, mArrow)

    /// Makes it part of a board, as an empty cell or as a castle.
    void Join(Controller::BoardBase* board, ItemState state);

    std::vector<NeighboursClass> NeighboursData;
    /// Joined to the red or to the blue castle's territory.
    bool IsConnectedToBase1 = false;
    bool IsConnectedToBase2 = false;

    bool IsBase() const { return mState == ItemState::Base1 || mState == ItemState::Base2; }
    bool IsSelected() const { return mState == ItemState::Select || mState == ItemState::Useless; }
    bool HoldsLetter() const { return mState == ItemState::Usable || IsSelected(); }
    ItemState TileState() const { return mState; }
    const QString& Word() const { return mWord; }
    QString currentSpr() const { return spriteRenderer->Sprite(); }
    int ServerId() const { return mServerIndexes; }
    void SetServerID(int id) { mServerIndexes = id; }
    std::vector<BoardItemController*> GetNeighborsList() const;

    // Cell strings and states. None of these changes a castle.

    /// What the cell string means to the local player.
    static ItemState SetState(const QString& cell);
    void SetInfo(const QString& cell);
    /// Leaves owned cells as they are.
    void SetInfo(ItemState state);
    void SetInfo(ItemState state, const QString& word);
    void SetInfoForWave(const QString& cell);
    /// Turns a selected tile that touches no territory into an unjoined one first.
    QString GetSprite();
    void ResetFlags();
    void ResetColor() const { spriteRenderer->SetColor(Qt::white); }
    void ResetTile();

    /// How far up a letter moves so that it looks centred.
    static double LetterOffset(const QString& letter);

    // Taps

    void OnTap();
    void Select(ItemState state);
    void SentWordToHUD() const;
    void RemoveWordFromHUD() const;

    // Joining and attacking, for the player on turn

    /// Whether it touches that player's castle or cells; sets the matching flag.
    bool IsMyNeighboursObtained();
    /// Joins it when it touches a tile that is joined.
    void ImInRoad();
    void UpdateMe();
    void UpdateSpr();
    bool IsPlayerConnectedToBase() const { return IsConnectedToBase1 || IsConnectedToBase2 || mInRoad; }
    bool HasValidNeighbours() const { return !NeighboursData.empty(); }
    /// Marks the cells and the castle that a joined tile attacks.
    void UpdateNeighbours() const;
    void TurnOnOffMask(bool on);
    bool IsMasked() const { return mTileMask && mTileMask->ActiveSelf(); }
    void UpdateLasers() const;

    // Castles and effects

    void HeartBroken(bool broken) const;
    /// The far and the near castle show whether the other side stands at their gate.
    void SetRedDefeatBaseIcon() const { ShowThreatFrom(ItemState::Obtained); }
    void SetBlueDefeatBaseIcon() const { ShowThreatFrom(ItemState::Lost); }
    void ShowCastleWarning();
    void TurnOnOffBaseLines(bool on) const;
    void TurnOnOffBaseIcon(bool on) const;
    void WinEffect(Action endAction);
    /// Gilds the connectors of a cell that the winner holds.
    void TutorialIlluminate(bool win) const;
    void DefenseEffect();
    void PlayAnimation(const QString& state) const;

    // The tutorial

    void OnTapTutorial();
    void SelectTutorial(ItemState state);
    void SentWordToTutorialHUD() const;
    void RemoveWordToTutorialHUD() const;
    void SetTutorialFirstStepInfo(const QString& cell);
    /// In a local game a letter is usable only beside the player's territory.
    ItemState SetTutorialState(const QString& cell) const;
    void SetTutorialInfoForWave(const QString& cell) { SetInfoForWave(cell); }
    void ChangeLayer(bool active, bool hand, bool dialogueBox);
    void OnlyChangeLayer(bool active);
    void TurnOnOffCollider(bool active) const { collider->SetInteractable(active); }
    void Highlight(bool active);
    void ResetTutorialTile();

private:
    void OnCreated() override;
    void OnTouched();

    void Apply(const QString& cell, ItemState state);
    void NoteClaim() const;
    void TakeFlagsFrom(const QString& cell);
    void ShowCell();
    void ShowPicture();
    void CheckPosition() const;
    void UpdateArrow() const;
    void ToggleSelection(void (BoardItemController::*report)() const, void (BoardItemController::*withdraw)() const);
    void ShowThreatFrom(ItemState attacker) const;
    /// In real time.
    void After(double seconds, Action action);

    static bool ShouldSkipNeighbour(const BoardItemController& neighbour);
    static bool IsBaseTile(const BoardItemController& neighbour) { return neighbour.IsBase(); }
    static void ActivateTile(BoardItemController& neighbour) { neighbour.TurnOnOffMask(true); }
    static void ProcessNeighbour(BoardItemController& neighbour);
    static void ActivateBaseIfTurnMatches(BoardItemController& neighbour);
    QString LaserTo(const BoardItemController& neighbour) const;

    Controller::BoardBase* _board = nullptr;
    ItemState mState = ItemState::Empty;
    QString mWord;
    int mServerIndexes = 0;
    /// Joined through other selected tiles.
    bool mInRoad = false;
    ItemState LastState = ItemState::Useless;
    QString lastWord;
    Animation _warning;
};

} // namespace Tessaron::InGame
