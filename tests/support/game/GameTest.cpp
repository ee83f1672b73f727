/*
 * Runs the whole application on an offscreen stage and steps its frames by hand. The constructor
 * makes the stage, a Launch method puts an application on it, and AwaitMenu then runs frames until
 * the menu can be used. Kill drops only the application, so the device and server of the base
 * class live on for Restart. TearDown ends whatever still runs.
 */
#include "support/game/GameTest.h"

#include "app/Application.h"
#include "foundation/ui/LoadingPopUp.h"
#include "foundation/ui/UIManager.h"
#include "platform/core/Checked.h"
#include "platform/scene/Stage.h"

#include <QDir>
#include <QQuickWindow>

namespace {

constexpr int WindowWidth = 540;

/// The screen's height per 9 of width: 16 unless TESSARON_ASPECT says otherwise.
int Aspect() {
    // Unset, unreadable, zero and negative values all fall back to 16.
    const int chosen = qEnvironmentVariableIntValue("TESSARON_ASPECT");
    return chosen > 0 ? chosen : 16;
}

QString Save(const QImage& picture, const QString& folder, const QString& name) {
    QDir().mkpath(folder);
    QString path = folder + '/' + name + ".png";
    EXPECT_TRUE(picture.save(path)) << path;
    return path;
}

} // namespace

GameTest::GameTest() : _stage(std::make_unique<Stage>()) {
    // 540 wide makes each unit of the aspect 60 high: 16 gives 960, and 20 gives 1200.
    _stage->Window().resize(WindowWidth, WindowWidth * Aspect() / 9);
}

// Defined here because the header only declares Stage and Application, and deleting them needs the
// full types. Members go in reverse order, so the application goes before the stage it was given.
GameTest::~GameTest() = default;

void GameTest::TearDown() {
    // The picture must be taken before Kill, while the application's scene is still on the stage.
    if (HasFailure() && _application) {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // Names of parameterised tests hold slashes, which would otherwise be read as folders in
        // the path.
        const QString name = QString("%1.%2").arg(test->test_suite_name(), test->name()).replace('/', '_');
        std::cout << "Picture: " << Save(_stage->Window().grabWindow(), TESSARON_BUILD_DIR "/failures", name) << '\n';
    }
    scope.EndScope();
    Kill();
    ServerTest::TearDown();
}

void GameTest::Launch() {
    _application = std::make_unique<Tessaron::Application>(*_stage);
    Step();
}

void GameTest::LaunchAsTheProgram() {
    _application = std::make_unique<Tessaron::Application>(*_stage, Tessaron::Application::Opening::BehindStandIn);
    Step();
}

// The hints are marked as seen before Launch, so that the app finds the marks from its first frame
// on.
void GameTest::LaunchToMenu() {
    using Tessaron::UI::UIManager;
    for (const char* hint :
         {UIManager::FriendsTutorialShown, UIManager::LeagueTutorialShown, UIManager::LevelUpTutorialShown})
        platform.preferences.SetString(hint, hint);
    Launch();
    AwaitMenu();
}

void GameTest::LaunchEmpty() {
    wire.Always("/api/users").Hang();
    Launch();
    // The start now waits on the account for good; the busy overlay over that wait is put away.
    Hub().mLoadingPopUp->Hide();
    Step();
}

void GameTest::AwaitMenu() {
    // The hub is null until the main scene exists, so the condition tests it before it looks at
    // any page.
    const auto menuShows = [] {
        const auto* hub = Tessaron::UI::UIManager::Instance();
        return hub && hub->mainMenuPage.IsShowing() && !hub->SplashPage.IsShowing();
    };
    // A scene load that was just asked for comes first.
    Step();
    if (!AdvanceUntil(menuShows))
        throw std::runtime_error(("No main menu. On screen: " + Player::SeenTexts().join(" | ")).toStdString());
}

Tessaron::UI::MainMenuPage& GameTest::Menu() {
    return *Hub().mainMenuPage.get();
}

void GameTest::OpenTab(const Tessaron::UI::MenuCategory* tab) {
    Player::Tap(tab->btn);
    Advance(1);
}

void GameTest::Kill() {
    _application.reset();
}

// Runs only the first frame of the new app. A test that needs the menu calls AwaitMenu next.
void GameTest::Restart() {
    Kill();
    Launch();
}

Tessaron::UI::UIManager& GameTest::Hub() {
    return Required(Tessaron::UI::UIManager::Instance(), "main scene");
}

QImage GameTest::Picture(const QString& name) {
    QImage picture = _stage->Window().grabWindow();
    if (const QString folder = qEnvironmentVariable("TESSARON_PICTURES"); !folder.isEmpty())
        Save(picture, folder, name);
    return picture;
}
