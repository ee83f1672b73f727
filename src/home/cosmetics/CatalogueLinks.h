#pragma once

#include "foundation/loading/CosmeticCatalogues.h"

/// Opens the three catalogues to the layers below them.
class CatalogueLinks : public CosmeticCatalogues {
public:
    OrderedMap<QString, int> Bought(Kind kind) const override;
    void Unlock(Kind kind, const QString& code) override;
    void SetCurrentAvatar(const QString& name) override;
};
