/*
 * Answers requests about avatars, emoji and phrases by mapping the kind to a list held in a
 * process-wide singleton, so an unlock acts on the same shared entries that the screens hold.
 */
#include "home/cosmetics/CatalogueLinks.h"

#include "home/cosmetics/AvatarsRefrence.h"
#include "home/cosmetics/EmojiesRefrence.h"

namespace {

const CosmeticList& ListOf(CosmeticCatalogues::Kind kind) {
    using enum CosmeticCatalogues::Kind;
    if (kind == Avatar)
        return AvatarsRefrence::Instance()->avatarList;
    // Whatever is neither Avatar nor Emoji means the phrases, so a new kind would land here too.
    return kind == Emoji ? EmojiesRefrence::Instance()->emojiStoreItem : EmojiesRefrence::Instance()->chatList;
}

} // namespace

OrderedMap<QString, int> CatalogueLinks::Bought(Kind kind) const {
    OrderedMap<QString, int> ids;
    for (const CosmeticRef& item : ListOf(kind)) {
        if (item->bought)
            ids.Set(item->code, item->id);
    }
    return ids;
}

void CatalogueLinks::Unlock(Kind kind, const QString& code) {
    if (kind == Kind::Avatar)
        AvatarsRefrence::Instance()->UnlockAvatar(code);
    else
        ListOf(kind).Unlock(code);
}

void CatalogueLinks::SetCurrentAvatar(const QString& name) {
    AvatarsRefrence::Instance()->nowAvatarName = name;
}
