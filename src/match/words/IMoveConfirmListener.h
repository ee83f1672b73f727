#pragma once

#include <QString>

namespace Tessaron::GameEventListner::MoveConfirm {

/// Hears of each word of the player's that the server accepts.
class IMoveConfirmListener {
public:
    virtual ~IMoveConfirmListener() = default;

    virtual void OnMoveConfirm(const QString& word, int moveIndex, bool isHint) = 0;
};

} // namespace Tessaron::GameEventListner::MoveConfirm
