#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Camera.h"

namespace OrvelTools::Components {

/// The camera size for screens of one shape.
class RatioSetting : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// "width:height".
    SCENE_VALUE_AS(QString, Ratio, ratio, {})
    SCENE_VALUE_AS(double, CameraSize, cameraSize, Camera::DefaultSize)
};

/// Gives the camera the size that is listed for the screen's shape, if there is one.
class ScreenController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    struct Closest {
        const RatioSetting* setting = nullptr;
        double distance = std::numeric_limits<double>::infinity();
    };

    static constexpr double Tolerance = 0.01;

    using Component::Component;

    SCENE_REF_AS(Camera, _camera, camera)
    SCENE_LIST(OrvelTools::Components::RatioSetting, settings)

    bool IsSizeCorrected = false;

    void RefreshSetting();
    Closest FindClosestSetting(double deviceAspect) const;
    void ApplySetting(const RatioSetting& setting, double deviceAspect);
    /// Width divided by height.
    static std::optional<double> TryParseRatio(const QString& ratio);

private:
    void Start() override { RefreshSetting(); }
};

} // namespace OrvelTools::Components
