import QtQuick
import Tessaron.Challenges

ChallengeClosePopUp {
    anchors.fill: parent
    mAnimator: content.frame
    view: content

    ChallengeViewUi { id: content; icon: "qrc:/icons/hourglass-done.svg"; headlineKey: "MESSAGE_CHALLENGE_CLOSED" }
}
