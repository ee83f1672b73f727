import QtQuick
import Tessaron.Challenges

ChallengeClaimedPopUp {
    anchors.fill: parent
    mAnimator: content.frame
    view: content

    ChallengeViewUi { id: content; icon: "qrc:/icons/crown.svg"; headlineKey: "MESSAGE_CHALLENGE_CLAIMED" }
}
