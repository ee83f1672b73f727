/*
 * Reaches the items of the profile tab's selected category by code and acts on them with real
 * taps. Cells gathers the list's live cells, ListedCodes and Cell read from it, and Preview and
 * PutInDeck build on Cell. The lookups follow the page's lastSelectedCat, so the wanted category
 * must be selected first, as Open does.
 */
#include "support/game/Collection.h"

#include "support/game/Player.h"
#include "support/platform/LoopTest.h"

using Items::Store::BaseShopView;

namespace Collection {

namespace {

constexpr double SettleSeconds = 0.3;

std::vector<BaseShopView*> Cells() {
    std::vector<BaseShopView*> cells;
    for (QQuickItem* child : Page().lastSelectedCat->scroller->content->childItems()) {
        if (auto* cell = qobject_cast<BaseShopView*>(child); cell && cell->ActiveSelf())
            cells.push_back(cell);
    }
    return cells;
}

} // namespace

Tessaron::UI::ProfilePage& Page() {
    return *Tessaron::UI::ProfilePage::Instance();
}

void Open(const Tessaron::UI::CollectionCategory* category) {
    Player::Tap(category->btn);
    LoopTest::Advance(SettleSeconds);
}

QStringList ListedCodes() {
    QStringList codes;
    for (const BaseShopView* cell : Cells())
        codes << cell->storeItem->code;
    return codes;
}

BaseShopView& Cell(const QString& code) {
    for (BaseShopView* cell : Cells()) {
        if (cell->storeItem->code == code) {
            // Taps land only within the screen and any clipping parent, so the cell is brought
            // into view before a caller taps its buttons.
            Page().lastSelectedCat->scroller->CenterOn(cell);
            return *cell;
        }
    }
    throw std::logic_error("The list has no " + code.toStdString());
}

void Preview(const QString& code) {
    const BaseShopView& cell = Cell(code);
    Player::Tap(cell.selectBtn);
    Player::Tap(cell.useBtn);
    LoopTest::Advance(SettleSeconds);
}

void PutInDeck(const QString& code, int slot) {
    Preview(code);
    // The selected category must be a DeckCategory, as the cast gives null for any other. Slots
    // count from 0.
    const auto* category = qobject_cast<Tessaron::UI::DeckCategory*>(Page().lastSelectedCat);
    Player::Tap(category->deck->items.at(slot)->selectBtn);
}

} // namespace Collection
