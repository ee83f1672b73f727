import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// Coins leap up and fall.
ParticleSystem {
    sprites: ["qrc:/art/coin.svg"]
    burst: 20
    life: 1.3
    particleSize: 96
    speed: 1350
    spread: 90
    gravity: 2600
    spin: 360
    variation: 0.4

    Sparkles {}
}
