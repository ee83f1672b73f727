import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Tutorial

// The tutorial's progress after a won game: a line of stages, of which the newest gets its tick.
TutorialEndGamePopUp {
    id: page

    anchors.fill: parent
    z: Theme.layerNews

    mAnimator: frame
    mOkBtn: ok
    mOkTxt: ok.label
    mMessageTxt: message
    mLevelTxt: level
    mTitleTxt: frame.title
    panel: four
    panelForSkipStep2: three
    ticks: [four.first, four.second, four.third, four.fourth]
    ticksForSkipStep2: [three.first, three.second, three.third]

    component Stage: TutorialTickController {
        id: stage

        property alias number: digit.text
        property alias key: caption.key

        width: 200
        height: 260
        bg: disc
        tickImg: tick
        numberTransform: digit

        Node {
            id: disc
            anchors.horizontalCenter: parent.horizontalCenter
            width: 150
            height: 150

            Pill { anchors.fill: parent; slice: 0; color: Theme.saffron }
            Pill { anchors { fill: parent; margins: 8 } slice: 0; color: Theme.night }
            Heading { id: digit; anchors.centerIn: parent; fontSize: 70 }
            ImageWidget { id: tick; anchors { fill: parent; margins: 20 } sprite: "qrc:/art/tick.svg"; fillMethod: ImageWidget.FromLeft; fillAmount: 0 }
        }

        Label { id: caption; anchors.horizontalCenter: parent.horizontalCenter; y: 170; width: 200; height: 80; fontSize: 30 }
    }

    component Line: Node {
        default property alias stages: row.data

        width: 840
        height: 260

        Pill { anchors { verticalCenter: parent.top; verticalCenterOffset: 75; left: parent.left; right: parent.right; margins: 100 } height: 12; color: Theme.saffron; opacity: 0.5 }
        RightToLeftRow { id: row; anchors.horizontalCenter: parent.horizontalCenter; spacing: 20 }
    }

    PopUpFrame {
        id: frame
        closable: false
        titleKey: "TITLE_TUTORIAL_PAGE_PROGRESS"
        contentHeight: column.height

        CentredColumn {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Heading { id: message; width: 840; color: Theme.saffron }
            Paragraph { id: level; width: 840; fontSize: 40 }

            Line {
                id: four

                readonly property alias first: a
                readonly property alias second: b
                readonly property alias third: c
                readonly property alias fourth: d

                Stage { id: a; number: "1"; key: "TITLE_TUTORIAL_PAGE_STAGE_1" }
                Stage { id: b; number: "2"; key: "TITLE_TUTORIAL_PAGE_STAGE_2" }
                Stage { id: c; number: "3"; key: "TITLE_TUTORIAL_PAGE_STAGE_3" }
                Stage { id: d; number: "4"; key: "TITLE_TUTORIAL_PAGE_STAGE_4" }
            }

            Line {
                id: three

                readonly property alias first: x1
                readonly property alias second: x2
                readonly property alias third: x3

                Stage { id: x1; number: "1"; key: "TITLE_TUTORIAL_PAGE_STAGE_1" }
                Stage { id: x2; number: "2"; key: "TITLE_TUTORIAL_PAGE_STAGE_3" }
                Stage { id: x3; number: "3"; key: "TITLE_TUTORIAL_PAGE_STAGE_4" }
            }

            GameButton { id: ok; width: 520 }
        }
    }
}
