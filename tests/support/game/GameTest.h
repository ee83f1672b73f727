#pragma once

#include "foundation/ui/UIManager.h"
#include "support/game/Player.h"
#include "support/game/ServerTest.h"

class Stage;

namespace Tessaron {
class Application;
}

/// The real game, offscreen on a fake device. A failing test leaves a picture in the build folder's failures/.
class GameTest : public ServerTest {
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

private:
    std::unique_ptr<Stage> _stage;
    std::unique_ptr<Tessaron::Application> _application;
};
