import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// A castle's tiles fly apart, "blue" or "red", in a flash and a cloud of dust.
ParticleSystem {
    id: root

    property string tone: "red"

    sprites: [`qrc:/art/particles/shard-${tone}.svg`]
    burst: 28
    life: 1.4
    particleSize: 70
    speed: 1300
    gravity: 1500
    drag: 1.2
    spin: 600
    variation: 0.6

    ParticleSystem {
        sprites: ["qrc:/art/particles/smoke.svg"]
        burst: 9
        life: 1.5
        particleSize: 190
        growth: 2
        speed: 380
        gravity: -120
        drag: 2
    }

    ParticleSystem {
        sprites: [`qrc:/art/particles/orb-${root.tone}.svg`]
        burst: 1
        life: 0.45
        particleSize: 360
        growth: 2.2
        speed: 0
        variation: 0
    }

    Sparkles { speed: 1200 }
}
