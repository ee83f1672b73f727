import QtQuick
import Tessaron.Challenges

ChallengeInProgressPopUp {
    anchors.fill: parent
    mAnimator: content.frame
    view: content

    ChallengeViewUi { id: content; icon: "qrc:/icons/fire.svg"; headlineKey: "MESSAGE_CHALLENGE_IN_PROGRESS" }
}
