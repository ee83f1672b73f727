#pragma once

#include "platform/core/Error.h"

#include <QQuickItem>

#include <memory>

namespace Platform {

/// Builds one of this module's QML files on the stage's overlay, where it stays through scene changes.
std::unique_ptr<QQuickItem> BuildOverlayItem(const QString& name);

template <class T>
std::unique_ptr<T> BuildOverlay(const QString& name) {
    std::unique_ptr<QQuickItem> item = BuildOverlayItem(name);
    if (!qobject_cast<T*>(item.get()))
        throw Error(QString("%1 is no %2").arg(name, T::staticMetaObject.className()));
    return std::unique_ptr<T>(static_cast<T*>(item.release()));
}

} // namespace Platform
