import Tessaron.Match

BoardItemSetting {
    mBaseSpr1: "qrc:/art/board/tile-castle-red.svg"
    mBaseSpr2: "qrc:/art/board/tile-castle-blue.svg"
    mUseable: "qrc:/art/board/tile-letter.svg"
    mEmptySpr: "qrc:/art/board/tile-empty.svg"
    mUseless: "qrc:/art/board/tile-unjoined.svg"
    mObtainedSpr1: "qrc:/art/board/tile-own.svg"
    mObtainedSpr2: "qrc:/art/board/tile-rival.svg"
    mSelectSpr1: "qrc:/art/board/tile-selected.svg"
    mSelectSpr2: "qrc:/art/board/tile-selected-rival.svg"
    mLostSpr1: "qrc:/art/board/tile-rival.svg"

    baseIcon1: "qrc:/art/board/castle-blue.svg"
    baseLoseIcon1: "qrc:/art/board/castle-blue-attacked.svg"
    baseIcon2: "qrc:/art/board/castle-red.svg"
    baseLoseIcon2: "qrc:/art/board/castle-red-attacked.svg"

    goldSpr: "qrc:/art/board/connector-gold.svg"
    blueLaserActive: "qrc:/art/board/connector-blue.svg"
    redLaserActive: "qrc:/art/board/connector-red.svg"
    blueLaserDeactive: "qrc:/art/board/connector-selected.svg"
    redLaserDeactive: "qrc:/art/board/connector-selected-rival.svg"
}
