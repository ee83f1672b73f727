import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// A quick flash of twinkles.
ParticleSystem {
    sprites: ["qrc:/art/particles/spark.svg"]
    burst: 18
    life: 0.9
    particleSize: 84
    growth: 0.3
    speed: 700
    drag: 3.5
    spin: 120
}
