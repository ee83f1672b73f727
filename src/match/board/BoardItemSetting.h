#pragma once

#include "match/board/ItemState.h"
#include "platform/scene/SceneFields.h"

#include <QtQml/qqml.h>

namespace Tessaron {

/// The sprites of tiles, castles and connectors.
class BoardItemSetting : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_VALUE(QString, mBaseSpr1, {})
    SCENE_VALUE(QString, mBaseSpr2, {})
    SCENE_VALUE(QString, mUseable, {})
    SCENE_VALUE(QString, mEmptySpr, {})
    SCENE_VALUE(QString, mUseless, {})
    SCENE_VALUE(QString, mObtainedSpr1, {})
    /// Takes the place of the own castle when the match is lost.
    SCENE_VALUE(QString, mObtainedSpr2, {})
    /// Selected by the local player, and by the rival.
    SCENE_VALUE(QString, mSelectSpr1, {})
    SCENE_VALUE(QString, mSelectSpr2, {})
    SCENE_VALUE(QString, mLostSpr1, {})

    /// A castle, whole and under attack. The second pair serves the far castle while a selection aims at it.
    SCENE_VALUE_AS(QString, BaseIcon1, baseIcon1, {})
    SCENE_VALUE_AS(QString, BaseLoseIcon1, baseLoseIcon1, {})
    SCENE_VALUE_AS(QString, BaseIcon2, baseIcon2, {})
    SCENE_VALUE_AS(QString, BaseLoseIcon2, baseLoseIcon2, {})

    /// Connectors: of the winner's territory, of owned cells, and of a selection.
    SCENE_VALUE_AS(QString, GoldSpr, goldSpr, {})
    SCENE_VALUE_AS(QString, BlueLaserActive, blueLaserActive, {})
    SCENE_VALUE_AS(QString, RedLaserActive, redLaserActive, {})
    SCENE_VALUE_AS(QString, BlueLaserDeactive, blueLaserDeactive, {})
    SCENE_VALUE_AS(QString, RedLaserDeactive, redLaserDeactive, {})

    QString GetSpr(InGame::ItemState state) const;
};

} // namespace Tessaron
