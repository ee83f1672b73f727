import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Social

LeaguePage {
    id: root
    anchors.fill: parent

    mAnimator: frame
    backBtn: header.backButton
    cupsTxt: cups.label
    mScroller: scroller
    mSliderImg: bar
    origin: heights

    coinTemplate: LeagueItemController {
        id: coins
        width: coinCard.width
        height: coinCard.height
        mClaimBtn: coinCard.button
        mCupTxt: coinCard.cups
        mRewardIcon: coinIcon
        mRewardTxt: amount

        RoadPrizeCard {
            id: coinCard
            reached: coins.reached
            claimed: coins.claimed
            kindKey: "TITLE_ROAD_COINS"

            Icon { id: coinIcon; x: 40; y: 10; size: 170 }
            Heading { id: amount; y: 172; width: parent.width; height: 90; color: Theme.saffron }
        }
    }

    avatarTemplate: LeagueAvatarItemController {
        id: avatar
        width: avatarCard.width
        height: avatarCard.height
        mClaimBtn: avatarCard.button
        mCupTxt: avatarCard.cups
        mIconImg: portrait.image

        RoadPrizeCard {
            id: avatarCard
            reached: avatar.reached
            claimed: avatar.claimed
            kindKey: "TITLE_ROAD_AVATAR"

            AvatarFrame { id: portrait; anchors.centerIn: parent; size: 230 }
        }
    }

    emojiTemplate: LeagueEmojiItemController {
        id: emoji
        width: emojiCard.width
        height: emojiCard.height
        mClaimBtn: emojiCard.button
        mCupTxt: emojiCard.cups
        mIconImg: face

        RoadPrizeCard {
            id: emojiCard
            reached: emoji.reached
            claimed: emoji.claimed
            kindKey: "TITLE_ROAD_EMOJI"

            Icon { id: face; anchors.centerIn: parent; size: 220 }
        }
    }

    chatTemplate: LeagueChatItemController {
        id: chat
        width: chatCard.width
        height: chatCard.height
        mClaimBtn: chatCard.button
        mCupTxt: chatCard.cups
        chatTxt: phrase.label

        RoadPrizeCard {
            id: chatCard
            reached: chat.reached
            claimed: chat.claimed
            kindKey: "TITLE_ROAD_CHAT"

            SpeechBubble { id: phrase; anchors.centerIn: parent; width: 250; fontSize: Theme.fontSmall }
        }
    }

    friendTemplate: FriendInRoadItemController {
        width: 170
        height: 130
        mAvatarImg: friendFrame.image
        mNameTxt: friendName

        Glyph { x: 74; y: 41; size: 48; name: "right"; color: Theme.turquoise }
        AvatarFrame { id: friendFrame; x: -52; size: 130; tone: "blue" }
        Heading { id: friendName; x: -87; y: 128; width: 200; height: 48; fontSize: Theme.fontTiny; outlineWidth: 4 }
    }

    PageFrame {
        id: frame

        ScrollList {
            id: scroller
            anchors { fill: parent; topMargin: Theme.headerHeight }
            active: root.roadLength > 0
            padding: 0

            Item {
                id: road

                // The room below the start and above the last prize.
                readonly property real verge: 260

                width: scroller.width
                height: Math.max(scroller.height, root.roadLength + 2 * verge)

                ImageWidget { anchors.bottom: parent.bottom; width: parent.width; height: 420; sprite: "qrc:/art/skyline.svg" }

                // A long road would outgrow any texture, so rectangles draw what this picture is filled to.
                ImageWidget {
                    id: bar
                    x: 348
                    y: road.height - road.verge - height
                    width: 44
                    height: root.roadLength

                    Rectangle {
                        anchors { fill: parent; margins: -8 }
                        color: Theme.night
                        border { color: Theme.rim; width: 3 }
                    }

                    Rectangle {
                        id: covered
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: parent.height * bar.fillAmount
                        color: Theme.saffron

                        Rectangle { x: 8; width: 8; height: parent.height; color: Theme.ivory; opacity: 0.6 }
                    }

                    Icon { anchors { centerIn: parent; verticalCenterOffset: bar.height / 2 + 70 } size: 200; sprite: "qrc:/art/board/castle-blue.svg" }
                    Icon { x: -24; y: covered.y - 46; size: 92; sprite: "qrc:/art/star.svg" }
                }

                Node { id: heights; x: road.width / 2; y: road.height - road.verge - root.startDepth }
            }
        }

        EmptyState {
            anchors.centerIn: parent
            active: !scroller.active
            sprite: "qrc:/icons/world-map.svg"
            key: "MESSAGE_ROAD_EMPTY"
        }

        PageHeader {
            id: header
            titleKey: "TITLE_ROAD"

            CurrencyChip { id: cups; x: 32; y: 52; icon: "qrc:/art/cup.svg" }
        }
    }
}
