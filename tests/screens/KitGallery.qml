import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// Every piece of the kit: a page, and a pop-up over it.
Node {
    property alias showsPopUp: popUp.active

    anchors.fill: parent
    z: Theme.layerBusy

    PageFrame {
        active: true
        skyline: true

        PageHeader {
            id: header
            title.text: "جعبه‌ابزار"

            CurrencyChip { x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; text: "1,234,567"; canAdd: true }
        }

        CentredColumn {
            anchors { top: header.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
            spacing: 22

            RightToLeftRow {
                spacing: Theme.gapSmall

                TabButton { text: "هفتگی"; selected: true }
                TabButton { text: "همهٔ دوران" }
                TabButton { text: "تجربه" }
            }

            RightToLeftRow {
                GameButton { text: "شروع بازی"; icon: "qrc:/art/glyphs/swords.svg" }
                GameButton { text: "خروج"; tone: "red"; width: 270 }
                GameButton { text: "بسته"; interactable: false; width: 270 }
            }

            RightToLeftRow {
                spacing: Theme.gapSmall

                PriceButton { text: "1,200"; title.text: "تلاش دوباره" }
                IconButton { glyph: "settings" }
                IconButton { glyph: "share"; tone: "turquoise" }
                IconButton { icon: "qrc:/icons/bell.svg"; tone: "violet"; Badge { text: "3"; y: -10; x: -10 } }
                Toggle { checked: true }
            }

            SectionTitle { text: "بهترین‌های هفته" }

            ScrollList {
                width: 1040
                height: 450

                Repeater {
                    model: ["شهرزادبانو", "Maximilian", "کیخسرودانا"]

                    ListRow {
                        id: row

                        required property int index
                        required property string modelData

                        tone: index === 1 ? "own" : ""
                        trailing: CurrencyChip { icon: "qrc:/art/cup.svg"; text: (123456 - 8519 * row.index).toLocaleString(Qt.locale("en_US"), "f", 0) }

                        LevelStar { text: 12 - row.index }
                        AvatarFrame { size: 130; sprite: `qrc:/avatars/AVATAR_${row.index + 1}.svg` }
                        Label { text: row.modelData }
                    }
                }
            }

            RightToLeftRow {
                ProgressBar { value: 0.65; text: "65 / 100" }
                CountdownChip { text: "02:14:09" }
            }

            RightToLeftRow {
                TextField { placeholder.text: "نامت را بنویس"; width: 480 }
                TextField { text: "شاهین"; width: 480 }
            }

            RightToLeftRow {
                AvatarFrame { tone: "blue" }
                SpeechBubble { text: "حرف‌ها را به هم وصل کن تا کلمه بسازی!"; width: 480 }
                HandPointer {}
                Spinner {}
            }
        }
    }

    PopUpFrame {
        id: popUp
        title.text: "جایزهٔ روزانه"
        contentHeight: column.height

        CentredColumn {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter

            Rays {
                size: 440

                Icon { anchors.centerIn: parent; size: 320; sprite: "qrc:/art/packs/coins-5.svg" }
            }

            Heading { text: "250 سکه" }

            Panel {
                tone: "well"
                width: 840
                height: 430

                EmptyState { anchors.centerIn: parent; text: "هنوز دوستی اضافه نکرده‌ای." }
            }

            GameButton { text: "بگیر" }
        }
    }
}
