#pragma once

#include "platform/scene/SceneFields.h"

#include <QColor>
#include <QtQml/qqml.h>

/// The theme as code sees it.
class UISettings : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_VALUE(QColor, mRedColor, Qt::red)
    SCENE_VALUE(QColor, mWhiteColor, Qt::white)
    SCENE_VALUE(QColor, mGreenColor, Qt::green)
    SCENE_VALUE(QColor, mBlackColor, Qt::black)
};
