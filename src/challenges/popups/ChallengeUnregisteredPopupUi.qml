import QtQuick
import Tessaron.Challenges

ChallengeUnregisteredPopup {
    anchors.fill: parent
    mAnimator: content.frame
    view: content

    ChallengeViewUi { id: content; icon: "qrc:/icons/crossed-swords.svg"; headlineKey: "MESSAGE_CHALLENGE_JOIN" }
}
