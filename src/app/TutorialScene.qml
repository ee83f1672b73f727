import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Tutorial

// The guided first games: two on a local board and two against the practice opponent, then the player's name.
SceneBase {
    TutorialUIManagerUi { id: hub; anchors.fill: parent }

    TutorialManager {
        tutorialSteps: TutorialStepsUi {}
        mDynamicHint: Hint { rate: 12 }
        mDynamicAnswer: Answer { rate: 6 }
    }
}
