#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/Service.h"

/// The avatar, emoji and chat-phrase catalogues, as the data base, the profile and the store reach them.
/// Only the main scene has them.
class CosmeticCatalogues : public Service<CosmeticCatalogues> {
public:
    enum class Kind { Emoji, Chat, Avatar };

    /// The product ids of the owned items, by code.
    virtual OrderedMap<QString, int> Bought(Kind kind) const = 0;
    virtual void Unlock(Kind kind, const QString& code) = 0;
    virtual void SetCurrentAvatar(const QString& name) = 0;
};
