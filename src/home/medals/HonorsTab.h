/*
 * Declares the medals tab and its rows; the tab keeps no medal data of its own and fills the rows
 * anew at each selection.
 */
#pragma once

#include "home/card/BaseTab.h"
#include "home/medals/HonorItemController.h"

namespace Tessaron::UI {

/// The tiers of one kind of medal, lowest first.
class MedalRow : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    // The position in this list is the tier number that the item receives, so reordering the items
    // changes which target each one shows.
    SCENE_LIST(Tessaron::UI::HonorItemController, tiers)
};

/// The shown player's medals.
class HonorsTab : public Tessaron::UI::BaseTab {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Tessaron::UI::MedalRow, mWinItems)
    SCENE_REF(Tessaron::UI::MedalRow, mCupItems)
    SCENE_REF(Tessaron::UI::MedalRow, mRankingItems)
    SCENE_REF(Tessaron::UI::MedalRow, mWinInARowItems)
    SCENE_REF(Tessaron::UI::MedalRow, mRareWordItems)

    void Select() override;

private:
    void ShowMedals();
    static void ShowRow(const MedalRow& row, HonorsType kind);
    static QString GetSpr(HonorsType kind, int tier, bool earned);
};

} // namespace Tessaron::UI
