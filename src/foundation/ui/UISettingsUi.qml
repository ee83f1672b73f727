import QtQuick
import Tessaron.Foundation

UISettings {
    mRedColor: Theme.textBad
    mWhiteColor: "white"
    mGreenColor: Theme.textGood
    mBlackColor: Theme.night

    leaderboarCupIcon: "qrc:/art/cup.svg"
    leaderboardStarIcon: "qrc:/art/xp.svg"
    coin: "qrc:/art/coin.svg"
    money: "qrc:/art/money.svg"
    gem: "qrc:/art/gem.svg"
    tickSpr: "qrc:/art/tick.svg"
    ignoreSpr: "qrc:/art/cross.svg"

    leaderboardSelect: "qrc:/art/plates/tab-on.svg"
    leaderboardUnSelect: "qrc:/art/plates/tab-off.svg"
    myLeaderboardBG: "qrc:/art/plates/panel-own.svg"
    rivalLeaderboardBG: "qrc:/art/plates/panel.svg"
    myLeaderboardCupBG: "qrc:/art/plates/chip-own.svg"
    rivalLeaderboardCupBG: "qrc:/art/plates/chip.svg"

    leagueBtnCoinUsed: "qrc:/art/buttons/navy.svg"
    leagueBtnCoinUseable: "qrc:/art/buttons/green.svg"
    leagueBtnCoinUnreach: "qrc:/art/buttons/grey.svg"
    leagueBtnAvatarUsed: "qrc:/art/buttons/navy.svg"
    leagueBtnAvatarUseable: "qrc:/art/buttons/violet.svg"
    leagueBtnAvatarUnreach: "qrc:/art/buttons/grey.svg"
    leagueBtnChatUsed: "qrc:/art/buttons/navy.svg"
    leagueBtnChatUseable: "qrc:/art/buttons/violet.svg"
    leagueBtnChatUnreach: "qrc:/art/buttons/grey.svg"

    selectHeaderBG: "qrc:/art/plates/tab-on.svg"
    unselectHeaderBG: "qrc:/art/plates/tab-off.svg"
    selectTitleBig: "qrc:/art/plates/tab-on.svg"
    unselectTitleBig: "qrc:/art/plates/tab-off.svg"
    selectTitleLittle: "qrc:/art/plates/tab-on.svg"
    unselectTitleLittle: "qrc:/art/plates/tab-off.svg"
    footerSelect: "qrc:/art/plates/footer-on.svg"
    footerUnselect: "qrc:/art/plates/footer-off.svg"

    coinPack1: "qrc:/art/packs/coins-1.svg"
    coinPack2: "qrc:/art/packs/coins-2.svg"
    coinPack3: "qrc:/art/packs/coins-3.svg"
    coinPack4: "qrc:/art/packs/coins-4.svg"
    coinPack5: "qrc:/art/packs/coins-5.svg"
    coinPack6: "qrc:/art/packs/coins-6.svg"
    freeCoinActiveBtn: "qrc:/art/buttons/green.svg"
    freeCoinDeactiveBtn: "qrc:/art/buttons/grey.svg"

    medalPattern: "qrc:/medals/%1-%2-%3.svg"
}
