import QtQuick
import Tessaron.Challenges

HomePageChallengeView {}
