import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// Coloured paper that is shot out and flutters down.
ParticleSystem {
    sprites: [
        "qrc:/art/particles/confetti-blue.svg",
        "qrc:/art/particles/confetti-red.svg",
        "qrc:/art/particles/confetti-gold.svg",
        "qrc:/art/particles/confetti-turquoise.svg",
        "qrc:/art/particles/confetti-white.svg"
    ]
    burst: 24
    life: 3
    particleSize: 62
    speed: 3200
    spread: 50
    gravity: 900
    drag: 1.9
    spin: 540
    variation: 0.55
}
