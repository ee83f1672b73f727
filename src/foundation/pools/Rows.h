#pragma once

#include "platform/scene/Component.h"

#include <QPointer>

/// The copies of one template under one parent, which every pool is built on. A row is free while it is switched off.
/// Rows belong to the parent and are never destroyed here; one that was destroyed elsewhere is skipped.
template <class T>
class Rows {
public:
    Rows() = default;
    Rows(QQmlComponent* source, QQuickItem* parent) : _source(source), _parent(parent) {}

    bool HasTemplate() const { return _source != nullptr; }
    QQuickItem* Parent() const { return _parent; }
    /// How many rows were ever made.
    std::size_t Count() const { return _rows.size(); }

    /// The first free row, or null.
    T* FindFree() const {
        const auto row = std::find_if(_rows.begin(), _rows.end(), [](T* each) { return each && !each->ActiveSelf(); });
        return row == _rows.end() ? nullptr : row->data();
    }

    /// A new row, switched on or off as its template is.
    T* Add() {
        if (!_source)
            throw Error("The pool has no template");
        T* row = Instantiate<T>(_source, _parent);
        _rows.emplace_back(row);
        return row;
    }

    std::vector<T*> All() const {
        std::vector<T*> living(_rows.begin(), _rows.end());
        std::erase(living, nullptr);
        return living;
    }

    std::vector<T*> Active() const {
        std::vector<T*> active = All();
        std::erase_if(active, [](T* row) { return !row->ActiveSelf(); });
        return active;
    }

    void SwitchOff() const {
        for (T* row : Active())
            row->SetActive(false);
    }

    /// Switches the row on, if there is one, and passes it through.
    static T* SwitchOn(T* row) {
        if (row)
            row->SetActive(true);
        return row;
    }

private:
    QQmlComponent* _source = nullptr;
    QQuickItem* _parent = nullptr;
    std::vector<QPointer<T>> _rows;
};
