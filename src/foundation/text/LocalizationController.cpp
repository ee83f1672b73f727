/*
 * Selects a locale by its position in the available list and reports the culture of the selected
 * one.
 */
#include "foundation/text/LocalizationController.h"

#include "foundation/log/Log.h"
#include "platform/Localization.h"

namespace Tessaron::Localization {
namespace {

constexpr int PreferredLocale = 1;

} // namespace

void LocalizationController::Start() {
    auto& localization = Platform::Localization::Get();
    const auto count = static_cast<int>(localization.AvailableLocales().size());
    if (count == 0) {
        Log::Error("No locales available in LocalizationSettings.");
        return;
    }
    // With one locale the index is min(1, 0) = 0, with more it is 1; the return above rules out
    // -1.
    localization.SelectLocale(std::min(PreferredLocale, count - 1));
    Log::Information("Language is : {Language}", localization.SelectedLocale().name);
}

QString LocalizationController::GetCurrentLanguage() {
    return Platform::Localization::Get().SelectedLocale().culture;
}

} // namespace Tessaron::Localization
