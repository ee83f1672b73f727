#include <QGuiApplication>
#include <QQuickWindow>

#include <gmock/gmock.h>

// Qt's SVG plugin, Mesa and D-Bus never free their globals.
extern "C" const char* __asan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "detect_leaks=0:malloc_context_size=12";
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("SDL_AUDIODRIVER", "dummy");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
