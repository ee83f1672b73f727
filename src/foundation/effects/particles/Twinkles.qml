import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// Stars that come and go all over its box until stopped.
ParticleSystem {
    sprites: ["qrc:/art/particles/star.svg", "qrc:/art/particles/spark.svg"]
    rate: 12
    life: 1.5
    particleSize: 88
    growth: 0.3
    speed: 90
    spread: 120
    spin: 120
}
