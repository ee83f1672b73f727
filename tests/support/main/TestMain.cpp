#include <QGuiApplication>
#include <QQuickWindow>

#include <gmock/gmock.h>

// Qt's SVG plugin, Mesa and D-Bus never free their globals, and the browser engine frees objects by their base's size.
extern "C" const char* __asan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "detect_leaks=0:new_delete_type_mismatch=0:malloc_context_size=12";
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("SDL_AUDIODRIVER", "dummy");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
