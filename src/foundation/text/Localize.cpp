#include "foundation/text/LocalizationController.h"

QString Localize(const QString&, const TextMap&) {
    return {};
}

QString LocalizePositional(const QString&, const QStringList&) {
    return {};
}

QString LocalizationController::GetCurrentLanguage() {
    return "fa";
}
