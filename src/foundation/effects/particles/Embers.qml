import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// Lights that drift upwards until stopped: "blue", "red" or "turquoise".
ParticleSystem {
    property string tone: "blue"

    sprites: [`qrc:/art/particles/orb-${tone}.svg`]
    rate: 12
    life: 1.8
    particleSize: 84
    growth: 0.3
    speed: 190
    spread: 40
}
