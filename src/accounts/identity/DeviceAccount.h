#pragma once

#include "foundation/core/PlayerIdentity.h"
#include "platform/log/SystemLog.h"
#include "server/SignedInPlayer.h"
#include "server/auth/DeviceCredentials.h"

namespace Tessaron {

/// Tells the lower layers who the player is. It holds nothing, so it outlives every reset of the account services.
class DeviceAccount : public PlayerIdentity,
                      public Server::DeviceCredentials,
                      public Server::SignedInPlayer,
                      public Platform::LineMask {
public:
    QString GetUuid() const override;
    QString GetPassword() const override;
    QString StoredUuid() const override;
    QString StoredPhoneNumber() const override;
    /// No logged line shows this device's own uuid or phone number, in whatever form.
    QString Apply(const QString& line) const override;

    bool HasUser() const override;
    qint64 UserId() const override;
    QString DisplayName() const override;
    QString PhoneNumber() const override;
    int TotalCups() const override;
    int Level() const override;
    int Coins() const override;

    int Xp() const override;
    Task<> LoadSeasonInfo() override;
};

} // namespace Tessaron
