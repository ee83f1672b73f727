#include "app/Application.h"

#include "platform/core/Lifetime.h"

namespace Tessaron {

namespace {

std::vector<Scenes::Entry> SceneList() {
    return {{"Main", QUrl("qrc:/qt/qml/Tessaron/App/MainScene.qml")},
            {"TUTORIAL", QUrl("qrc:/qt/qml/Tessaron/App/TutorialScene.qml")}};
}

} // namespace

Application::Application(Stage& stage) : _scenes(stage, SceneList()) {
    _scenes.LoadNow("Main");
}

Application::~Application() {
    _scenes.Unload();
    Lifetime::Process().End();
}

} // namespace Tessaron
