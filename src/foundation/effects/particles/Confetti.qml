import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// Coloured paper that is shot out and flutters down.
ParticleSystem {
    sprites: ["blue", "red", "gold", "turquoise", "white"].map(tint => `qrc:/art/particles/confetti-${tint}.svg`)
    burst: 50
    life: 3
    particleSize: 46
    speed: 3200
    spread: 50
    gravity: 900
    drag: 1.9
    spin: 540
    variation: 0.55
}
