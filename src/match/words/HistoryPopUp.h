#pragma once

#include "foundation/pools/PoolManager.h"
#include "foundation/ui/PageManager.h"
#include "match/words/HistoryItemController.h"
#include "platform/core/Json.h"
#include "platform/widgets/ScrollView.h"

namespace Tessaron::UI {

/// The words of one match, in the order in which they were played.
class HistoryPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(QQmlComponent, ownRowTemplate)
    SCENE_REF(QQmlComponent, rivalRowTemplate)
    SCENE_REF(ScrollView, scroller)
    /// Shows when the server lists no words.
    SCENE_REF(Node, emptyState)

    using PageManager::Show;
    void Show(int gameId);
    /// Takes its entry off the back stack as well.
    void Hide() override;

private:
    void OnCreated() override;
    void GetGameData(int gameId);
    void SetHistory(const Json& reply);
    void AddRows(const Json::List& history, const Json::List& players);
    void SetScroller();

    Helpers::PoolHelper::PoolManager<HistoryItemController> _ownRows;
    Helpers::PoolHelper::PoolManager<HistoryItemController> _rivalRows;
    bool _onBackStack = false;
    /// Owns the request of one showing, so that a late reply cannot fill the next.
    Scope _request;
};

} // namespace Tessaron::UI
