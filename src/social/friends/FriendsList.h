#pragma once

#include "foundation/pools/PoolManager.h"
#include "platform/core/FrameLoop.h"
#include "platform/widgets/Button.h"
#include "social/friends/FriendDataModel.h"

namespace Tessaron::UI {

/// One of the friends tab's two lists, with its tab button.
class FriendsList : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, btn)
    SCENE_REF(Node, container)
    SCENE_REF(QQuickItem, rowParent)
    SCENE_REF(QQmlComponent, rowTemplate)
    /// Shown while the list is empty.
    SCENE_REF(Node, emptyMessage)
    SCENE_STATE_THEN(bool, selected, Selected, false, container->SetActive(_selected))

    void Init() { _items = {rowTemplate, rowParent}; }

    template <class Row>
    void Refresh(const std::vector<Server::FriendDataModel>& records) {
        _making.Stop();
        emptyMessage->SetActive(records.empty());
        // The inbox is refreshed every second, and switching its rows off would take a tap from under the finger.
        if (_items.ActiveItems().size() > records.size())
            _items.AllItemsOff();
        const auto rows = _items.ActiveItems();
        for (std::size_t index = 0; index < rows.size(); ++index)
            static_cast<Row*>(rows[index])->Set(records[index]);
        if (rows.size() < records.size()) {
            const auto firstNew = records.begin() + static_cast<std::ptrdiff_t>(rows.size());
            _making = _scope.Run(MakeRows<Row>({firstNew, records.end()}));
        }
    }

private:
    /// More than a screenful. Making a hundred rows at once would hold up a frame for far longer than its budget.
    static constexpr std::size_t RowsPerFrame = 8;

    template <class Row>
    Task<> MakeRows(std::vector<Server::FriendDataModel> records) {
        for (std::size_t index = 0; index < records.size(); ++index) {
            if (index > 0 && index % RowsPerFrame == 0)
                co_await NextFrame();
            static_cast<Row*>(_items.GetActive())->Set(records[index]);
        }
    }

    PoolHelper::PoolManager<Node> _items;
    Routine _making;
    Scope _scope;
};

} // namespace Tessaron::UI
