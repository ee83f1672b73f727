import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// A page that has the counters on it aims a fly-in by pointing its `defaultPoint` at one of them.
EffectManager {
    id: manager

    anchors.fill: parent
    z: Theme.layerEffects

    mCoinEffect: EffectClass {
        root: manager
        count: 8
        defaultPoint: coinPoint
        itemTemplate: Icon { size: 110; sprite: "qrc:/art/coin.svg" }
    }
    mCupEffect: EffectClass {
        root: manager
        count: 6
        defaultPoint: cupPoint
        itemTemplate: Icon { size: 110; sprite: "qrc:/art/cup.svg" }
    }
    mXpEffect: EffectClass {
        root: manager
        count: 6
        defaultPoint: xpPoint
        itemTemplate: Icon { size: 100; sprite: "qrc:/art/xp.svg" }
    }
    energyEffect: EffectClass {
        root: manager
        count: 5
        defaultPoint: energyPoint
        itemTemplate: Icon { size: 110; sprite: "qrc:/art/energy.svg" }
    }

    Node { id: coinPoint; x: 90; y: 90 }
    Node { id: cupPoint; x: 430; y: 90 }
    Node { id: xpPoint; x: manager.width - 110; y: 90 }
    Node { id: energyPoint; x: manager.width / 2; y: 90 }
}
