#pragma once

#include "home/cosmetics/AuthoredCosmetics.h"
#include "home/cosmetics/CosmeticList.h"

/// The avatar catalogue: the store's avatars with the app's pictures. It is filled at every login.
class AvatarsRefrence {
public:
    using AvatarsData = CosmeticData;
    using AvatarClass = Cosmetic;

    static AvatarsRefrence* Instance();

    /// A failure reaches the caller and leaves the list as it was.
    Task<> LoadFromServer();
    void SortList() { avatarList.Sort(); }

    /// The avatar's picture, or the placeholder.
    QString GetAvatars(const QString& code) const;
    QString GetUnknownSprite() const { return avatarsData.back().spr; }
    /// Any authored picture, even the placeholder.
    QString GetRandomAvatar() const;
    CosmeticRef GetAvatarItem(const QString& code) const { return avatarList.Find(code); }

    void UnlockAvatar(const QString& code) const;
    void UpdateBoughtAvatars() const { avatarList.UnlockFreeItems(); }
    std::vector<QString> GetUnlockedAvatars(int level) const { return avatarList.UnlockedAt(level); }

    CosmeticList avatarList;
    std::vector<AvatarsData> avatarsData = AuthoredCosmetics::Avatars();
    /// The code of the player's own avatar.
    QString nowAvatarName;
};
