import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home

AchievementsPopUp {
    anchors.fill: parent

    mAnimator: frame
    backBtn: header.backButton
    addFriendBtn: addFriend
    removeFriendBtn: removeFriend
    userInfo: info
    statisticsTab: statistics
    honorsTab: medals
    awardsTab: awards
    emptyState: nothing

    PageFrame {
        id: frame

        PageHeader {
            id: header
            titleKey: "TITLE_CARD_PLAYER"

            IconButton {
                id: addFriend
                anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                tone: "green"
                glyph: "add-friend"
            }

            IconButton { id: removeFriend; anchors.centerIn: addFriend; tone: "red"; glyph: "trash" }
        }

        UserInfoUi {
            id: info
            anchors { horizontalCenter: parent.horizontalCenter; top: header.bottom; topMargin: 32 }
        }

        RightToLeftRow {
            id: tabs
            anchors { horizontalCenter: parent.horizontalCenter; top: info.bottom; topMargin: 16 }
            spacing: 20

            TabButton { id: statisticsButton; key: "TITLE_CARD_STATISTICS" }
            TabButton { id: medalsButton; key: "TITLE_CARD_MEDALS" }
            TabButton { id: awardsButton; key: "TITLE_CARD_AWARDS" }
        }

        Node {
            anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: 4 }

            StatisticsTabUi { id: statistics; btn: statisticsButton }
            HonorsTabUi { id: medals; btn: medalsButton }
            AwardsTabUi { id: awards; btn: awardsButton }

            EmptyState {
                id: nothing
                anchors { centerIn: parent; verticalCenterOffset: -100 }
                active: false
                key: "MESSAGE_CARD_NOTHING"
            }
        }
    }
}
