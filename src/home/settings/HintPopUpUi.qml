import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home

HintPopUp {
    // The main menu switches it off outside Iran.
    readonly property alias videoEntry: video

    component Outcome: HintPannel {
        id: outcome

        property alias key: title.key
        property alias tone: card.tone

        width: 410
        height: 470
        mCoinTxt: coins.label
        mCupTxt: cups.label
        mXpTxt: xp.label

        Panel { id: card; anchors.fill: parent }

        CentredColumn {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 }
            spacing: 26

            Heading { id: title; height: 90; fontSize: Theme.fontLarge }
            CurrencyChip { id: coins; width: 320 }
            CurrencyChip { id: cups; width: 320; icon: "qrc:/art/cup.svg" }
            CurrencyChip { id: xp; width: 320; icon: "qrc:/art/xp.svg" }
        }
    }

    anchors.fill: parent

    mAnimator: frame
    backBtn: frame.closeButton
    mWinPannel: win
    mLosePannel: lose
    mWordRulesBtn: rules
    mAparatBtn: video
    mTutorialBtn: tutorial

    PopUpFrame {
        id: frame
        titleKey: "TITLE_INFO"
        contentHeight: column.height

        CentredColumn {
            id: column
            spacing: 20

            SectionTitle { width: 840; key: "TITLE_INFO_REWARDS" }

            RightToLeftRow {
                spacing: 20
                bottomPadding: 20

                Outcome { id: win; key: "TITLE_INFO_WIN"; tone: "own" }
                Outcome { id: lose; key: "TITLE_INFO_LOSS"; tone: "rival" }
            }

            GameButton { id: rules; width: 840; key: "TITLE_RULES"; icon: "qrc:/art/glyphs/book.svg" }
            GameButton { id: tutorial; width: 840; tone: "turquoise"; key: "TITLE_INFO_TUTORIAL"; icon: "qrc:/art/glyphs/play.svg" }
            GameButton { id: video; width: 840; tone: "blue"; key: "TITLE_INFO_VIDEO"; icon: "qrc:/art/glyphs/video.svg" }
        }
    }
}
