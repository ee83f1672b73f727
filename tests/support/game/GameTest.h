#pragma once

#include "foundation/ui/UIManager.h"
#include "home/menu/MainMenuPage.h"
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
    /// Starts the app as the program does, with the main scene readied behind a stand-in, and runs its first frame.
    void LaunchAsTheProgram();
    /// Launches and loads until the main menu rests on the home tab. The player is new unless the device has an
    /// account, and has seen the once-only hand hints. To arrange the account first, call SignIn and change Me.
    void LaunchToMenu();
    /// The main scene with no page on it: start-up waits for a server that does not answer.
    void LaunchEmpty();
    /// Runs frames until the splash page has given way to the menu. Ends the test when it never does.
    void AwaitMenu();
    /// Ends the app without warning. What it stored stays on the device.
    void Kill();
    void Restart();

    static Tessaron::UI::UIManager& Hub();

    static Tessaron::UI::MainMenuPage& Menu();
    /// Taps the tab's footer button, such as `Menu().mShop`, and waits for the pager to rest.
    static void OpenTab(const Tessaron::UI::MenuCategory* tab);
    /// The signed-in player's id.
    int MyId() { return Me().id; }

    /// Draws the screen, and saves it as NAME.png when TESSARON_PICTURES names a folder.
    QImage Picture(const QString& name);

private:
    std::unique_ptr<Stage> _stage;
    std::unique_ptr<Tessaron::Application> _application;
};
