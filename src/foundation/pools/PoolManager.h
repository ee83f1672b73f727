#pragma once

#include "foundation/pools/Rows.h"

namespace Helpers::PoolHelper {

/// The rows of a list, reused from one refresh to the next: AllItemsOff, then one GetActive per entry.
/// Set it up in OnCreated from two scene fields: `_rows = {rowTemplate, content};`
template <class T>
class PoolManager {
public:
    PoolManager() = default;
    PoolManager(QQmlComponent* rowTemplate, QQuickItem* parent) : items(rowTemplate, parent) {}
    virtual ~PoolManager() = default;

    /// The first row that is switched off, else a new one.
    virtual T* Get() { return Take(items); }
    virtual T* GetActive() { return Rows<T>::SwitchOn(Get()); }
    virtual void AllItemsOff() { items.SwitchOff(); }

    std::vector<T*> Items() const { return items.All(); }
    std::vector<T*> ActiveItems() const { return items.Active(); }

protected:
    /// Prepares a new row.
    virtual void InitItem(T* /*row*/) {}

    T* Take(Rows<T>& rows) {
        if (T* row = rows.FindFree())
            return row;
        T* row = rows.Add();
        InitItem(row);
        return row;
    }

    Rows<T> items;
};

using PoolManagerTransform = PoolManager<Node>;

} // namespace Helpers::PoolHelper

namespace PoolHelper {

/// The same with a second kind of row and spacers. Rows keep their place among their siblings, so a list that mixes
/// the kinds calls BringToFront on each row that it takes.
template <class T>
class PoolManager : public Helpers::PoolHelper::PoolManager<T> {
public:
    PoolManager() = default;
    PoolManager(QQmlComponent* rowTemplate, QQuickItem* parent, QQmlComponent* secondTemplate = nullptr,
                QQmlComponent* spacerTemplate = nullptr)
        : Helpers::PoolHelper::PoolManager<T>(rowTemplate, parent), secondItems(secondTemplate, parent),
          emptyItems(spacerTemplate, parent) {}

    virtual T* GetSecondItem() { return this->Take(secondItems); }
    virtual T* GetActiveSecondItem() { return Rows<T>::SwitchOn(GetSecondItem()); }

    /// Always a new spacer, which therefore comes last.
    void GetActiveEmptyObject() { emptyItems.Add(); }

    void AllItemsOff() override {
        this->items.SwitchOff();
        secondItems.SwitchOff();
        emptyItems.SwitchOff();
    }

    /// Switches off every node under the parent, pooled or not.
    void AllChildOff() {
        for (QQuickItem* child : this->items.Parent()->childItems()) {
            if (auto* node = qobject_cast<Node*>(child))
                node->SetActive(false);
        }
    }

protected:
    Rows<T> secondItems;
    Rows<Node> emptyItems;
};

using PoolManagerTransform = PoolManager<Node>;

} // namespace PoolHelper
