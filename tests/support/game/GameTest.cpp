#include "support/game/GameTest.h"

#include "app/Application.h"
#include "platform/core/Checked.h"
#include "platform/scene/Stage.h"

#include <QDir>
#include <QQuickWindow>

namespace {

constexpr int WindowWidth = 540;

/// The screen's height per 9 of width: 16 unless TESSARON_ASPECT says otherwise.
int Aspect() {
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
    _stage->Window().resize(WindowWidth, WindowWidth * Aspect() / 9);
}

GameTest::~GameTest() = default;

void GameTest::TearDown() {
    if (HasFailure() && _application) {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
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

void GameTest::Kill() {
    _application.reset();
}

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
