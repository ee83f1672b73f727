/*
 * Draws a long ranking with pooled rows. Fill takes in the entries and sizes the sheet, and
 * PlaceRows works out which indexes are in view and gives each a row. It runs again on every
 * scroll and height change, and _placed remembers which index has which row, so rows that stay in
 * view are left alone.
 */
#include "social/rankings/LeaderboardList.h"

#include "foundation/animation/Tween.h"
#include "platform/core/Checked.h"

#include <QtMath>

namespace Tessaron::UI {

namespace {
constexpr double GlideSeconds = 0.5;
}

void LeaderboardList::OnCreated() {
    _pool = {rowTemplate, sheet};
    scroller->onScrolled.Add(this, [this] { PlaceRows(); });
    connect(scroller, &QQuickItem::heightChanged, this, &LeaderboardList::PlaceRows);
}

void LeaderboardList::Fill(LeaderboardType type, std::vector<Entry> entries) {
    // A glide left over from the previous table would go on moving the new one.
    _glide.Stop();
    // The pool and the map are emptied together; an index left in the map would count as placed
    // and get no row.
    _pool.AllItemsOff();
    _placed.clear();
    _type = type;
    _entries = std::move(entries);
    sheet->setHeight(pitch * static_cast<double>(_entries.size()));
    scroller->SetOffset({});
    PlaceRows();
}

void LeaderboardList::ScrollTo(double position) {
    const auto scroll = Guard([this](double now) { scroller->SetVerticalNormalizedPosition(now); });
    _glide.Stop();
    _glide = Tween::FloatLerp(1, position, GlideSeconds, true, scroll, scroll);
}

void LeaderboardList::PlaceRows() {
    const double top = scroller->Offset().y() - sheet->y();
    // With a pitch of 160, a top of 400 and a height of 800, first is floor(2.5) = 2 and end is
    // ceil(7.5) = 8, so rows 2 to 7 are placed, partly visible ones included.
    const int first = std::max(0, qFloor(top / pitch));
    const int end = std::min(static_cast<int>(_entries.size()), qCeil((top + scroller->height()) / pitch));

    // Rows out of view are let go before new ones are taken, so that the pool can hand them out
    // again below.
    for (auto placed = _placed.begin(); placed != _placed.end();) {
        if (placed->first >= first && placed->first < end) {
            ++placed;
            continue;
        }
        placed->second->SetActive(false);
        placed = _placed.erase(placed);
    }
    for (int index = first; index < end; ++index) {
        if (_placed.contains(index))
            continue;
        const Entry& entry = At(_entries, index);
        LeaderboardItemController* row = _placed[index] = _pool.Get();
        row->Set(entry.row, _type, entry.rank, entry.reward);
        row->setY(pitch * index);
        row->SetActive(true);
    }
}

} // namespace Tessaron::UI
