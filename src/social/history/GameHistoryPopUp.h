#pragma once

#include "foundation/pools/PoolManager.h"
#include "foundation/ui/PageManager.h"
#include "platform/widgets/ScrollView.h"
#include "social/history/GameHistoryItem.h"

namespace Tessaron::UI {

/// The player's last games.
class GameHistoryPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(ScrollView, list)
    SCENE_REF(QQmlComponent, rowTemplate)
    SCENE_REF(Node, emptyMessage)

    using PageManager::Show;
    /// A game that cannot be read, or lacks a player, is left out.
    void Show(const Json& reply);
    void Hide() override;

private:
    void OnCreated() override;

    PoolHelper::PoolManager<GameHistoryItem> items;
};

} // namespace Tessaron::UI
