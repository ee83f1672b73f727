/*
 * Packs unlocked cosmetics, statistics and medals into JSON text under fixed keys.
 */
#include "foundation/loading/DataBase.h"

#include "foundation/loading/CosmeticCatalogues.h"
#include "platform/core/JsonRecord.h"

QString DataBase::GetUnlockItemList() const {
    using enum CosmeticCatalogues::Kind;
    // Without the catalogues, each kind yields an empty object, so the three keys are present
    // either way.
    const auto bought = [catalogues = CosmeticCatalogues::Find()](CosmeticCatalogues::Kind kind) {
        return catalogues ? ToJson(catalogues->Bought(kind)) : Json::Object();
    };
    return Json::Object({{"Emojies", bought(Emoji)}, {"Chat", bought(Chat)}, {"Avatars", bought(Avatar)}}).Dump();
}

QString DataBase::GetStats(const Json& statistics, const Json& medals) const {
    return Json::Object({{"Stat", statistics}, {"Medals", medals}}).Dump();
}
