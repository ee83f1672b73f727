#pragma once

#include "platform/core/Service.h"

namespace Tessaron::InGame {

/// What the tiles need from the tutorial. While one exists they play by its rules, and never ask for a match.
class TutorialLink : public ::Service<TutorialLink> {
public:
    /// 0 on the player's turn and 1 on the rival's.
    virtual int TurnIndex() const = 0;
    /// 0 in the first game.
    virtual int StepIndex() const = 0;
    virtual bool HasGameEnded() const = 0;
    /// False while a pop-up, a hint or the rival's turn holds taps back.
    virtual bool TakesTileTaps() const = 0;
    /// Whether a local game offers this server cell although it touches no territory.
    virtual bool IsAlwaysUsable(int cell) const = 0;

    /// The pop-up that explains how cells are taken back.
    virtual bool IsClaimPopUpAllowedOrShown() const = 0;
    virtual void AllowClaimPopUp() = 0;

    virtual void AddLetter(const QString& letter, int cell) = 0;
    virtual void RemoveLetter(const QString& letter, int cell) = 0;
};

} // namespace Tessaron::InGame
