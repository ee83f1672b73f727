/*
 * Keeps the chosen store in one object for the whole process, starting from the build's setting;
 * each switch overwrites it and logs the change.
 */
#include "foundation/util/BuildSwitcher.h"

#include "foundation/log/Log.h"
#include "platform/core/Lifetime.h"

using InAppPurchase::ConstantsEnums::AppStore;

namespace {

struct Flavour {
    AppStore store = AppStore::TESSARON_STORE;
};

// The name goes to the log alone. Two flavours share a store, and Store() cannot tell them apart
// afterwards.
void ChangeTo(AppStore store, const QString& name) {
    PerProcess<Flavour>().store = store;
    Log::Information("Target Store Was Set To {Store}", name);
}

} // namespace

AppStore BuildSwitcher::Store() {
    return PerProcess<Flavour>().store;
}

void BuildSwitcher::ChangeToBazar() {
    ChangeTo(AppStore::CafeBazaar, "Bazar");
}

void BuildSwitcher::ChangeToGoogle() {
    ChangeTo(AppStore::GooglePlay, "GooglePlay");
}

void BuildSwitcher::ChangeToMyket() {
    ChangeTo(AppStore::Myket, "Myket");
}

void BuildSwitcher::ChangeToTelegram(TelegramStoreID /*id*/) {
    ChangeTo(AppStore::CafeBazaar, "Telegram_V1");
}
