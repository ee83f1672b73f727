import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Challenges

ChallengeView {
    property alias icon: emblem.sprite
    property alias headlineKey: headline.key

    anchors.fill: parent

    frame: window
    closeBtn: window.closeButton
    titleTxt: window.title
    infoBtn: info
    hintTxt: hint
    challengeTimerDisplay: finishTimer
    subscriptionDeadlineTimer: registrationTimer
    challengeDynamicProgress: progress
    challengeReward: rewards
    reviveBtn: ChallengeButton { btn: revive; txt: revive.label }
    retryBtn: ChallengeButton { btn: retry; txt: retry.label }
    giveUpBtn: giveUp
    claimBtn: claim
    registerBtn: register

    descriptionParent: descriptions
    descriptionTemplate: ChallengeDescriptionItem {
        width: 840
        height: line.height

        descriptionTxt: line

        Icon { x: 792; y: 6; size: 48; sprite: "qrc:/art/star.svg" }
        Paragraph { id: line; width: 772; fontSize: 40; align: TextWidget.Right }
    }

    PopUpFrame {
        id: window
        titleKey: "TITLE_CHALLENGE"
        contentHeight: column.height

        IconButton { id: info; anchors.right: parent.right; glyph: "info"; tone: "navy"; active: false }

        CentredColumn {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Icon { id: emblem; size: 190 }
            Heading { id: headline; width: 840; height: 80; fontSize: Theme.fontLarge }
            Paragraph { id: hint; width: 840; fontSize: 40; color: Theme.textMuted; active: false }
            CentredColumn { id: descriptions; spacing: Theme.gapSmall }
            ChallengeDynamicProgressUi { id: progress; active: false }
            SectionTitle { key: "TITLE_CHALLENGE_REWARDS" }
            ChallengeRewardUi { id: rewards }

            RightToLeftRow {
                spacing: Theme.gap

                Label { key: "TITLE_CHALLENGE_ENDS_IN"; fontSize: Theme.fontSmall }
                ChallengeTimerDisplayUi { id: finishTimer }
            }

            RightToLeftRow {
                visible: registrationTimer.active
                spacing: Theme.gap

                Label { key: "TITLE_CHALLENGE_RETRY_UNTIL"; fontSize: Theme.fontSmall }
                ChallengeTimerDisplayUi { id: registrationTimer; active: false }
            }

            RightToLeftRow {
                spacing: Theme.gap

                PriceButton { id: revive; width: 400; height: 170; titleKey: "TITLE_CHALLENGE_REVIVE"; active: false }
                PriceButton { id: retry; width: 400; height: 170; titleKey: "TITLE_CHALLENGE_RETRY"; tone: "blue"; active: false }
                GameButton { id: giveUp; height: 170; key: "TITLE_CHALLENGE_GIVE_UP"; tone: "navy"; active: false }
                GameButton { id: claim; width: 520; key: "TITLE_CHALLENGE_CLAIM"; tone: "green"; active: false }
                GameButton { id: register; width: 520; key: "TITLE_CHALLENGE_REGISTER"; tone: "saffron"; active: false }
            }
        }
    }
}
