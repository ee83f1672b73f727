import QtQuick
import Tessaron.Foundation

UISettings {
    mRedColor: "#ff8a80"
    mGreenColor: "#7dffa8"
}
