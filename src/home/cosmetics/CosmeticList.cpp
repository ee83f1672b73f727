/*
 * Builds a catalogue from the store's products and the app's authored entries, then searches,
 * orders and unlocks it. Fetch returns a new list in the store's order and leaves sorting to the
 * caller. Entries are shared pointers, so the const unlock methods still change the cosmetics that
 * others hold, but an unlocked entry keeps its place until the next Sort.
 */
#include "home/cosmetics/CosmeticList.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/text/StringHelper.h"
#include "shop/store/StoreManager.h"

using Helpers::StringHelper::CompareStringsIgnoreCase;
using Tessaron::Server::Model::AssetType;

Task<CosmeticList> CosmeticList::Fetch(AssetType type, std::vector<CosmeticData> authored) {
    const auto products = co_await Tessaron::Server::StoreManager::Instance()->GetAvailableProductByType(type);

    CosmeticList list;
    for (const auto& [product, available] : products) {
        const auto entry = std::ranges::find_if(
            authored, [&code = product.code](const auto& each) { return CompareStringsIgnoreCase(each.name, code); });
        if (entry == authored.end())
            continue;
        const QString message = type == AssetType::CHAT ? product.title : QString();
        list._items.push_back(std::make_shared<Cosmetic>(
            Cosmetic{{product, available}, entry->spr, entry->sheets, message, entry->grade}));
    }
    co_return list;
}

CosmeticRef CosmeticList::Find(const QString& code) const {
    const auto item =
        std::ranges::find_if(_items, [&](const auto& each) { return CompareStringsIgnoreCase(each->code, code); });
    return item == _items.end() ? nullptr : *item;
}

void CosmeticList::Sort() {
    // Owned entries compare by grade, then level; the rest by level, then grade. An owned B of
    // level 9 gives (0, 1, 9) and precedes an unowned E of level 2 with (1, 2, 4), which precedes
    // an unowned A of level 3 with (1, 3, 0). Equal keys keep their present order.
    std::ranges::stable_sort(_items, {}, [](const CosmeticRef& item) {
        const int grade = static_cast<int>(item->grade);
        return item->bought ? std::tuple(0, grade, item->unlockLevel) : std::tuple(1, item->unlockLevel, grade);
    });
}

void CosmeticList::Unlock(const QString& code) const {
    // There is no early exit: entries that share a code are all unlocked, while Find returns just
    // the first.
    for (const CosmeticRef& item : _items) {
        if (CompareStringsIgnoreCase(item->code, code))
            item->SetBought(true);
    }
}

void CosmeticList::UnlockFreeItems() const {
    const int level = Tessaron::Service::Profile::ProfileService::Instance()->GetUserLevel();
    for (const CosmeticRef& item : _items) {
        if (item->IsFree() && item->unlockLevel <= level)
            item->SetBought(true);
    }
}

std::vector<QString> CosmeticList::UnlockedAt(int level) const {
    std::vector<QString> codes;
    for (const CosmeticRef& item : _items) {
        if (item->IsFree() && item->unlockLevel == level)
            codes.push_back(item->code);
    }
    return codes;
}
