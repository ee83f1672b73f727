#pragma once

#include "foundation/ui/UIManager.h"
#include "support/game/LogRecorder.h"
#include "support/game/Player.h"
#include "support/platform/FakePlatform.h"
#include "support/platform/LoopTest.h"

class Stage;

namespace Tessaron {
class Application;
}

/// The real game, offscreen on a fake device. A failing test leaves a picture in the build folder's failures/.
class GameTest : public LoopTest {
protected:
    GameTest();
    ~GameTest() override;
    void TearDown() override;

    /// Starts the app and runs its first frame.
    void Launch();
    /// Ends the app without warning. What it stored stays on the device.
    void Kill();
    void Restart();

    static Tessaron::UI::UIManager& Hub();

    /// Draws the screen, and saves it as NAME.png when TESSARON_PICTURES names a folder.
    QImage Picture(const QString& name);

    FakePlatform platform;
    LogRecorder log;

private:
    std::unique_ptr<Stage> _stage;
    std::unique_ptr<Tessaron::Application> _application;
};
