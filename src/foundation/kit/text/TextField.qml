import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// A line to type in, on ivory.
InputField {
    id: root

    property alias placeholderKey: hint.key
    property real fontSize: Theme.fontLarge
    readonly property alias placeholder: hint

    implicitWidth: 700
    implicitHeight: Theme.touchSize
    editor: input
    opacity: interactable ? 1 : 0.6
    onTextChanged: {
        if (input.text !== text)
            input.text = text;
    }

    Pill {
        anchors { fill: parent; margins: -6 }
        color: input.activeFocus ? Theme.turquoise : Theme.night
    }

    Pill {
        anchors.fill: parent
        color: Theme.ivory
    }

    Label {
        id: hint
        anchors.fill: input
        active: root.text === "" && input.preeditText === ""
        font: TextWidget.Normal
        color: Theme.inkMuted
    }

    TextInput {
        id: input
        anchors { fill: parent; leftMargin: 44; rightMargin: 44 }
        clip: true
        // The cursor would stand in the middle of the hint.
        opacity: hint.active && hint.text !== "" ? 0 : 1
        enabled: root.interactable
        color: Theme.ink
        selectionColor: Theme.turquoise
        selectedTextColor: Theme.ink
        selectByMouse: true
        font { family: "Vazirmatn"; pixelSize: root.fontSize; bold: true }
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        inputMethodHints: root.numeric ? Qt.ImhDigitsOnly : Qt.ImhNoPredictiveText
        onAccepted: root.submit()
        onTextEdited: {
            root.text = text;
            if (text !== root.text)
                text = root.text;
        }
    }
}
