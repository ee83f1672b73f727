import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Challenges
import Tessaron.Home
import Tessaron.Shop

HomePage {
    readonly property alias energyMeter: energy
    readonly property alias challengePanel: challenge
    // The hand and the trophy road's button are siblings.
    readonly property HomePageTutorial leagueHint: HomePageTutorial {
        mLeague: FooterItemClass { item: league }
        mHand: hand
    }

    body: view

    Node {
        id: view
        anchors.fill: parent

        EnergySystemManagerUi { id: energy }
        HomePageChallengeViewUi { id: challenge }
        Node { id: league }
        HandPointer { id: hand; active: false }
    }
}
