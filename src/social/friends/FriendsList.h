#pragma once

#include "foundation/pools/PoolManager.h"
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
        emptyMessage->SetActive(records.empty());
        // The inbox is refreshed every second, and switching its rows off would take a tap from under the finger.
        if (_items.ActiveItems().size() > records.size())
            _items.AllItemsOff();
        auto rows = _items.ActiveItems();
        while (rows.size() < records.size())
            rows.push_back(_items.GetActive());
        for (std::size_t index = 0; index < records.size(); ++index)
            static_cast<Row*>(rows[index])->Set(records[index]);
    }

private:
    PoolHelper::PoolManager<Node> _items;
};

} // namespace Tessaron::UI
