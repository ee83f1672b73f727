import QtQuick
import Tessaron.Challenges

ChallengeFailedPopup {
    anchors.fill: parent
    mAnimator: content.frame
    view: content

    ChallengeViewUi { id: content; icon: "qrc:/icons/broken-heart.svg"; headlineKey: "MESSAGE_CHALLENGE_FAILED" }
}
