import QtQuick
import Tessaron.Foundation
import Tessaron.Challenges

ChallengeTimerDisplay {
    width: 400
    height: chip.height

    timerTxt: chip.label

    CountdownChip { id: chip; width: parent.width }
}
