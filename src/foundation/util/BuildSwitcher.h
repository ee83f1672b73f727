#pragma once

#include "foundation/util/AppStore.h"

/// The store flavour of the build. CMake's TESSARON_STORE chooses it; a developer or a test may change it for one run.
namespace BuildSwitcher {

enum class TelegramStoreID { _V1 }; // NOLINT(bugprone-reserved-identifier)

InAppPurchase::ConstantsEnums::AppStore Store();

void ChangeToBazar();
void ChangeToGoogle();
void ChangeToMyket();
/// A build that is handed out directly has no store of its own and uses CafeBazaar's pages.
void ChangeToTelegram(TelegramStoreID id = TelegramStoreID::_V1);

} // namespace BuildSwitcher
