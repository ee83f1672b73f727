import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// The ground of one row of a list. Children line up from the right; `trailing` ones from the left.
Panel {
    default property alias leading: start.data
    property alias trailing: end.data

    implicitWidth: Theme.contentWidth
    implicitHeight: 170

    RightToLeftRow {
        id: start
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter; verticalCenterOffset: -4 }
    }

    RightToLeftRow {
        id: end
        anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: start.verticalCenter }
    }
}
