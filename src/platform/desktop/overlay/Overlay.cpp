/*
 * Creates a QML item by name and hands it to the caller, who owns it: the overlay is only its
 * visual parent.
 */
#include "platform/desktop/overlay/Overlay.h"

#include "platform/scene/Stage.h"

#include <QQmlComponent>

namespace Platform {

std::unique_ptr<QQuickItem> BuildOverlayItem(const QString& name) {
    Stage& stage = Stage::Get();
    QQmlComponent source(&stage.Engine(), QUrl("qrc:/qt/qml/Tessaron/Platform/" + name + ".qml"));
    std::unique_ptr<QObject> object;
    if (source.isReady())
        object.reset(source.createWithInitialProperties({{"parent", QVariant::fromValue(&stage.Overlay())}}));
    // The cast of a null object fails too, so this one check covers a file that did not load, a
    // failed creation and a root that is no item.
    if (!qobject_cast<QQuickItem*>(object.get()))
        throw Error(QString("Cannot build %1: %2").arg(name, source.errorString()));
    return std::unique_ptr<QQuickItem>(static_cast<QQuickItem*>(object.release()));
}

} // namespace Platform
