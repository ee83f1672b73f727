#pragma once

#include "foundation/pools/PoolManager.h"
#include "platform/widgets/ScrollView.h"
#include "social/rankings/LeaderboardItemController.h"

#include <map>

namespace Tessaron::UI {

/// A ranking of any length, drawn with only the rows that are in view: one that scrolls out is used for the next.
class LeaderboardList : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    struct Entry {
        Json row;
        int rank = LeaderboardItemController::OwnRank;
        QString reward;
    };

    SCENE_REF(ScrollView, scroller)
    /// The parent of the rows, made as high as all entries together.
    SCENE_REF(Node, sheet)
    SCENE_REF(QQmlComponent, rowTemplate)
    /// From the top of one row to the top of the next.
    SCENE_VALUE(double, pitch, 160)

    /// Replaces the entries and goes back to the top.
    void Fill(LeaderboardType type, std::vector<Entry> entries);
    /// Glides from the top, which is 1, to a position between 1 and 0.
    void ScrollTo(double position);

private:
    void OnCreated() override;
    void PlaceRows();

    LeaderboardType _type = LeaderboardType::Empty;
    std::vector<Entry> _entries;
    PoolHelper::PoolManager<LeaderboardItemController> _pool;
    /// By the index of their entry.
    std::map<int, LeaderboardItemController*> _placed;
    Routine _glide;
};

} // namespace Tessaron::UI
