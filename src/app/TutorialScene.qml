import QtQuick

SceneBase {}
