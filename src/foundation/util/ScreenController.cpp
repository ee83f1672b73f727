/*
 * Matches the camera's aspect ratio against a list of "width:height" entries and gives the camera
 * the orthographic size of the nearest one. RefreshSetting drives the work: it has the entries
 * parsed and compared, checks the winner against Tolerance, and then either applies it or leaves
 * the camera's size alone. IsSizeCorrected records which of the two happened last.
 */
#include "foundation/util/ScreenController.h"

#include "foundation/log/Log.h"

namespace OrvelTools::Components {

void ScreenController::RefreshSetting() {
    const double deviceAspect = _camera->Aspect();
    const Closest closest = FindClosestSetting(deviceAspect);
    // An entry of 16:9 is about 1.778, so a device at 1.771 is 0.007 away and accepted, while one
    // at 1.6 is 0.178 away and refused. With no readable entry the setting stays null.
    if (closest.setting && closest.distance <= Tolerance) {
        ApplySetting(*closest.setting, deviceAspect);
        return;
    }
    Log::Information("No suitable aspect ratio found within tolerance {Tolerance}. Device aspect: {DeviceAspect}",
                     Tolerance, deviceAspect);
    IsSizeCorrected = false;
}

ScreenController::Closest ScreenController::FindClosestSetting(double deviceAspect) const {
    Closest closest;
    for (const RatioSetting* setting : settings) {
        const std::optional<double> aspect = TryParseRatio(setting->Ratio);
        if (!aspect) {
            Log::Error("Invalid aspect ratio: {Ratio}. Please use 'width:height'.", setting->Ratio);
            continue;
        }
        // The distance starts at infinity, so the first readable entry is taken; on a tie the
        // earlier entry stays.
        if (const double distance = std::abs(*aspect - deviceAspect); distance < closest.distance)
            closest = {setting, distance};
    }
    return closest;
}

void ScreenController::ApplySetting(const RatioSetting& setting, double deviceAspect) {
    Log::Information(
        "Applying setting for ratio: {Ratio} with device aspect: {DeviceAspect}. Camera size set to: {CameraSize}",
        setting.Ratio, deviceAspect, setting.CameraSize);
    _camera->SetOrthographicSize(setting.CameraSize);
    IsSizeCorrected = true;
}

std::optional<double> ScreenController::TryParseRatio(const QString& ratio) {
    const QStringList parts = ratio.split(':');
    if (parts.size() != 2)
        return std::nullopt;
    bool hasWidth = false;
    const double width = parts[0].toDouble(&hasWidth);
    const double height = parts[1].toDouble();
    // A height that is not a number is read as 0, so the one test refuses both that and a division
    // by zero.
    return hasWidth && height != 0 ? std::optional(width / height) : std::nullopt;
}

} // namespace OrvelTools::Components
