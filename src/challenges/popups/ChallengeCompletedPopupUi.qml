import QtQuick
import Tessaron.Challenges

ChallengeCompletedPopup {
    anchors.fill: parent
    mAnimator: content.frame
    view: content

    ChallengeViewUi { id: content; icon: "qrc:/icons/party-popper.svg"; headlineKey: "MESSAGE_CHALLENGE_COMPLETED" }
}
