import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

ParticleManager {
    id: manager

    anchors.fill: parent
    z: Theme.layerEffects

    mHudPageIncreaseCoinEffect: hudCoins
    mMatchFoundedEffect: matchFound
    mHintEffect: hint
    mWinParticleEffect: [cannons, fireworks]
    mWinInGameParticleEffect: [confettiRain]
    mLoseEffect: [rain, ashes]
    mLeagueReward: reward
    mResetTimer: timer
    mLevelUp: levelUp
    mRedExplosion: farCastle
    mBlueExplosion: nearCastle
    redMatchMaking: rivalCard
    blueMatchMaking: ownCard
    spentCoin: spent
    mLevelUpStars: stars

    // In a match.
    CoinBurst { id: hudCoins; x: 490; y: manager.height * 0.225 - 320; burst: 6; particleSize: 60; speed: 500; spread: 200; life: 0.8 }
    Sparkles { id: hint; anchors.centerIn: parent; width: 760; height: 700; rate: 30; duration: 0.6; speed: 160 }
    Firework { id: timer; x: manager.width / 2; y: manager.height * 0.275 - 216; burst: 16; speed: 650; life: 1 }
    Explosion { id: farCastle; x: manager.width / 2 + 70; y: manager.height / 2 - 380; tone: "red" }
    Explosion { id: nearCastle; x: manager.width / 2 - 70; y: manager.height / 2 + 380; tone: "blue" }

    // At its end.
    ParticleSystem {
        id: cannons
        y: manager.height * 0.75

        Confetti { direction: 24 }
        Confetti { x: manager.width; direction: -24 }
    }

    ParticleSystem {
        id: fireworks
        y: manager.height * 0.28

        Firework { x: 250; tone: "blue" }
        Firework { x: 830; y: 120; tone: "red" }
        Firework { x: 540; y: -200 }
    }

    Confetti {
        id: confettiRain
        y: -40
        width: manager.width
        burst: 0
        rate: 20
        duration: 2
        direction: 180
        speed: 900
        gravity: 1200
    }

    ParticleSystem {
        id: rain
        width: manager.width
        height: manager.height / 3
        sprites: ["qrc:/art/particles/drop.svg"]
        rate: 30
        duration: 2
        life: 1.3
        direction: 180
        spread: 0
        speed: 700
        gravity: 1100
    }

    ParticleSystem {
        id: ashes
        y: manager.height / 2
        width: manager.width
        height: manager.height / 3
        sprites: ["qrc:/art/particles/smoke.svg"]
        rate: 9
        duration: 2
        life: 2.4
        particleSize: 240
        growth: 1.8
        spread: 40
        speed: 200
    }

    // While looking for a rival.
    Embers { id: rivalCard; x: 90; y: manager.height / 2 - 120; width: 340; height: 300; tone: "red" }
    Embers { id: ownCard; x: manager.width - 430; y: rivalCard.y; width: 340; height: 300; tone: "blue" }
    Firework { id: matchFound; anchors.centerIn: parent; speed: 1500 }

    // Prizes and purchases.
    CoinBurst { id: reward }
    CoinBurst { id: spent; burst: 7; particleSize: 70; speed: 850; life: 0.8 }
    Twinkles { id: levelUp; anchors.centerIn: parent; width: 900; height: 900; burst: 12; active: false }
    Twinkles { id: stars; anchors.centerIn: parent; width: 960; height: 1200; burst: 16; active: false }
}
