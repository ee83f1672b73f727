// The least that a Qt Quick program can be: one window of the game's size that shows one Persian text. The bench
// holds the game's start and memory against it.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

int main(int argc, char** argv) {
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication process(argc, argv);
    QQmlEngine engine;
    QQmlComponent text(&engine);
    text.setData(R"(import QtQuick
                    Text { anchors.centerIn: parent; text: "سلام، بازی کنیم؟"; font.pixelSize: 48 })",
                 QUrl());
    QQuickWindow window;
    window.resize(540, 960);
    const std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(text.create()));
    if (!item) {
        qCritical().noquote() << text.errorString();
        return EXIT_FAILURE;
    }
    item->setParentItem(window.contentItem());
    window.show();
    return QGuiApplication::exec();
}
