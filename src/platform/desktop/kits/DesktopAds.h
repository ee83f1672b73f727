#pragma once

#include "platform/Ads.h"

#include <QSet>

namespace Platform {

/// An advertisement network with one short clip, which is always at hand.
class DesktopAds : public Ads {
public:
    void Configure(const QString&) override {}
    void PrepareRewarded(const QString& placement) override;
    bool IsLoaded(const QString& placement) const override { return _prepared.contains(placement); }
    void Show(const QString& placement) override;

private:
    Task<> Play(QString placement);

    QSet<QString> _prepared;
    Routine _showing;
    Scope _scope;
};

} // namespace Platform
