import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// A ball of stars and light in one colour: "blue", "red" or "turquoise".
ParticleSystem {
    property string tone: "turquoise"

    sprites: [`qrc:/art/particles/orb-${tone}.svg`, "qrc:/art/particles/star.svg"]
    burst: 36
    life: 1.6
    particleSize: 60
    growth: 0.4
    speed: 1100
    gravity: 320
    drag: 2.8
    spin: 240
    variation: 0.4

    Sparkles {}
}
