import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// What every scene has. The scene's own objects go under the camera, which shakes and zooms them.
Node {
    default property alias content: view.data
    readonly property Camera camera: view

    anchors.fill: parent

    Console {}
    GameSceneManager {}
    LogConfiguration {}
    LogReader {}
    LocalizationController {}
    TwoFingerSwipeToOpenConsole {}

    // The canvas already adapts to every screen shape, so none needs a size of its own.
    ScreenController {
        camera: view
        settings: RatioSetting { ratio: "9:16" }
    }

    Camera {
        id: view
        anchors.fill: parent
    }
}
