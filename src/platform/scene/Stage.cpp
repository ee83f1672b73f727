/*
 * Builds the window, the QML engine, the input and the canvas in which scenes are shown, and
 * refits the canvas whenever the window's size or screen changes. FitCanvas picks one scale for
 * both axes, centres the canvas and then tells every node beneath it.
 */
#include "platform/scene/Stage.h"

#include "platform/scene/Input.h"
#include "platform/scene/Node.h"
#include "platform/scene/Screen.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

namespace {

constexpr QSize PreferredSize(540, 960);
constexpr QSize SmallestSize(270, 480);
constexpr double ShareOfDesktopHeight = 0.92;
constexpr double TallestCanvas = Screen::Width * 21.0 / 9;
constexpr QColor Letterbox(8, 14, 40);

void LoadFonts() {
    [[maybe_unused]] static const bool loaded = [] {
        for (const QFileInfo& font : QDir(":/fonts").entryInfoList(QDir::Files))
            QFontDatabase::addApplicationFont(font.filePath());
        return true;
    }();
}

QSize InitialSize(const QScreen& screen) {
    const QSize room = screen.availableSize() * ShareOfDesktopHeight;
    // If the room is 1257 by 670, the bound is 540 by 670 and the window opens at 376 by 670.
    return PreferredSize.scaled(PreferredSize.boundedTo(room), Qt::KeepAspectRatio);
}

void AnnounceResolution(QQuickItem& item) {
    if (auto* node = qobject_cast<Node*>(&item))
        node->OnResolutionChanged();
    for (QQuickItem* child : item.childItems())
        AnnounceResolution(*child);
}

} // namespace

void Stage::PrepareProcess() {
    // The threaded render loop would install an animation driver of its own in place of the frame loop's.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Qt heeds this attribute only if it is set before the application object is created.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

Stage::Stage()
    : _engine(std::make_unique<QQmlEngine>()), _window(std::make_unique<QQuickWindow>()),
      _input(std::make_unique<Input>(*_window)), _canvas(new QQuickItem(_window->contentItem())),
      _overlay(new QQuickItem(_canvas)) {
    LoadFonts();
    _engine->addImportPath("qrc:/qt/qml");

    _canvas->setTransformOrigin(QQuickItem::TopLeft);
    _canvas->setClip(true);
    _overlay->setZ(1);

    _window->setColor(Letterbox);
    _window->setMinimumSize(SmallestSize);
    _window->resize(InitialSize(*_window->screen()));
    const auto fit = [this] { FitCanvas(); };
    QObject::connect(_window.get(), &QWindow::widthChanged, _canvas, fit);
    QObject::connect(_window.get(), &QWindow::heightChanged, _canvas, fit);
    QObject::connect(_window.get(), &QWindow::screenChanged, _canvas, fit);
    FitCanvas();
}

Stage::~Stage() {
    // The handlers use this object, so they are cut off before its members are destroyed.
    _window->disconnect(_canvas);
}

void Stage::FitCanvas() {
    const QSizeF window = _window->size().expandedTo(SmallestSize);
    // A 960 by 960 window gives 0.5, a canvas of 1080 by 1920 and margins of 210 at the sides. A
    // 540 by 1400 one also gives 0.5, but the height of 2800 is cut to 2520, leaving 70 above and
    // below.
    const double scale = std::min(window.width() / Screen::Width, window.height() / Screen::MinHeight);
    const QSizeF canvas(Screen::Width, std::min(window.height() / scale, TallestCanvas));
    const QSizeF margins = (window - canvas * scale) / 2;

    _canvas->setScale(scale);
    _canvas->setPosition(QPoint(qRound(margins.width()), qRound(margins.height())));
    _canvas->setSize(canvas);
    _overlay->setSize(canvas);
    // Comes last, so that nodes read the new scale and size.
    AnnounceResolution(*_canvas);
}
