import QtQuick
import Tessaron.Challenges

ChallengeInfoPopUp {
    anchors.fill: parent
    mAnimator: content.frame
    view: content

    ChallengeViewUi { id: content; icon: "qrc:/icons/scroll.svg"; headlineKey: "MESSAGE_CHALLENGE_RULES" }
}
