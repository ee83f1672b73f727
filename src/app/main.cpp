#include "app/Application.h"
#include "platform/scene/Stage.h"

#include <QGuiApplication>
#include <QQuickWindow>

int main(int argc, char** argv) {
    Stage::PrepareProcess();
    const QGuiApplication process(argc, argv);

    Stage stage;
    const Tessaron::Application game(stage);
    stage.Window().setTitle("Tessaron");
    stage.Window().show();
    return QGuiApplication::exec();
}
