#pragma once

#include "foundation/core/TypeName.h"
#include "foundation/pools/Rows.h"

namespace Patterns {

/// The rows of a list, reused from one refresh to the next: DeactivateItems, then one GetActive per entry.
/// Set it up in OnCreated from two scene fields: `_rows = {rowTemplate, content};`
template <class T>
class Pool {
public:
    Pool() = default;
    Pool(QQmlComponent* rowTemplate, QQuickItem* parent) : _items(rowTemplate, parent) {}
    virtual ~Pool() = default;

    /// The first row that is switched off, else a new one; null when there is no template to make it from.
    T* Get() {
        T* row = _items.FindFree();
        return row ? row : AddNewItem();
    }

    T* GetActive() { return Rows<T>::SwitchOn(Get()); }

    T* AddNewItem() {
        if (!_items.HasTemplate())
            return nullptr;
        T* row = _items.Add();
        if (!IsLayout(_items.Parent()))
            row->SetWorldPosition({});
        row->SetLocalEuler({});
        Init(row);
        row->setObjectName(FullTypeName(typeid(T)) + '_' + QString::number(_items.Count()));
        return row;
    }

    std::vector<T*> ActiveItems() const { return _items.Active(); }
    void DeactivateItems() { _items.SwitchOff(); }

protected:
    /// Prepares a new row.
    virtual void Init(T* /*row*/) {}

private:
    static bool IsLayout(const QQuickItem* item) {
        return item->inherits("QQuickBasePositioner") || item->inherits("QQuickLayout");
    }

    Rows<T> _items;
};

} // namespace Patterns
