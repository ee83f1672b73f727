/*
 * Picks a tile's picture from its state and, for some states, from whose turn it is.
 */
#include "match/board/BoardItemSetting.h"

#include "match/board/Sides.h"

namespace Tessaron {

QString BoardItemSetting::GetSpr(InGame::ItemState state) const {
    using enum InGame::ItemState;
    switch (state) {
    case Base1:
    case Base2:
        return InGame::Sides::WhosTurn() == 0 ? mBaseSpr1 : mBaseSpr2;
    case Empty:
        return mEmptySpr;
    case Usable:
        return mUseable;
    case Obtained:
        return mObtainedSpr1;
    case Lost:
        return mLostSpr1;
    case Select:
        // The same state gives another picture once the turn passes, so ask while the selecting
        // player is still on turn.
        return InGame::Sides::IsMyTurn() ? mSelectSpr1 : mSelectSpr2;
    case Useless:
        return mUseless;
    }
    return mBaseSpr1;
}

} // namespace Tessaron
