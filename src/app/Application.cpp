#include "app/Application.h"

#include "accounts/profile/Profile.h"
#include "foundation/loading/DataBase.h"
#include "platform/core/Lifetime.h"
#include "server/config/GameConfigs.h"
#include "shop/payment/StoreVariables.h"
#include "social/road/LeagueRefrences.h"

#include <QCoreApplication>

#include <iostream>

namespace Tessaron {

namespace {

// The first text of each entry is the name by which scenes are loaded, as "Main" is below.
std::vector<Scenes::Entry> SceneList() {
    return {{"Main", QUrl("qrc:/qt/qml/Tessaron/App/MainScene.qml")},
            {"TUTORIAL", QUrl("qrc:/qt/qml/Tessaron/App/TutorialScene.qml")},
            {"StandIn", QUrl("qrc:/qt/qml/Tessaron/App/StandInScene.qml")}};
}

void FillDataBase() {
    auto& dataBase = PerProcess<DataBase>();
    dataBase.Profile = Profile::Instance();
    dataBase.GameConfigs = GameConfigs::Instance();
    dataBase.LeagueRefrences = LeagueRefrences::Instance();
    dataBase.storeVariables = StoreVariables::Instance();
}

} // namespace

Application::Application(Stage& stage, Opening opening) : _scenes(stage, SceneList()) {
    // Filled before either branch loads a scene, so that code in the scene finds the pointers set.
    FillDataBase();
    if (opening == Opening::BehindStandIn)
        _scenes.LoadBehind("StandIn", "Main", [](const QString& error) {
            // As when the scene is loaded at once, the start cannot go on without it.
            std::cerr << "tessaron: " << error.toStdString() << '\n';
            QCoreApplication::exit(EXIT_FAILURE);
        });
    else
        _scenes.LoadNow("Main");
}

Application::~Application() {
    // The scenes go while the process lifetime still runs; the members are destroyed only after
    // both calls.
    _scenes.Unload();
    Lifetime::Process().End();
}

} // namespace Tessaron
