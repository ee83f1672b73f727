/*
 * Looks avatars up by code in the shared list and answers with their pictures; a code missing from
 * it gets the last entry of avatarsData, so the placeholder must stay last.
 */
#include "home/cosmetics/AvatarsRefrence.h"

#include "platform/core/Lifetime.h"
#include "platform/core/Random.h"

AvatarsRefrence* AvatarsRefrence::Instance() {
    return &PerProcess<AvatarsRefrence>();
}

Task<> AvatarsRefrence::LoadFromServer() {
    avatarList = co_await CosmeticList::Fetch(Tessaron::Server::Model::AssetType::AVATAR, avatarsData);
    SortList();
}

QString AvatarsRefrence::GetAvatars(const QString& code) const {
    const CosmeticRef avatar = GetAvatarItem(code);
    return avatar ? avatar->spr : GetUnknownSprite();
}

QString AvatarsRefrence::GetRandomAvatar() const {
    return Random::Pick(avatarsData).spr;
}

void AvatarsRefrence::UnlockAvatar(const QString& code) const {
    // A code that the list lacks changes nothing.
    if (const CosmeticRef avatar = GetAvatarItem(code))
        avatar->SetBought(true);
}
