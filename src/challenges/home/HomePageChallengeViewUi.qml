import QtQuick
import Tessaron.Challenges

HomePageChallengeView {
    required property Item buttonSlot
    required property Item panelSlot
}
