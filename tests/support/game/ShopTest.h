#pragma once

#include "support/game/GameTest.h"

namespace Tessaron::UI {
class EnergySystemManager;
class ShopPage;
} // namespace Tessaron::UI

/// The game with a player who buys things.
class ShopTest : public GameTest {
protected:
    /// Sets the server's side, with the next point a whole refill time away.
    void SetEnergy(int energy);

    static Tessaron::UI::ShopPage& Shop();
    static Tessaron::UI::EnergySystemManager& Meter();
    static void OpenEnergyShop();
    static void OpenGifts();

    /// Waits for the gateway's page and pays or cancels there. Gives the address that the gateway then leads to.
    QString DecideAtGateway(bool pay);
    /// The same, and that address loads.
    void FinishAtGateway(bool pay);
    bool GatewayShows() const;

    /// Whether the short message of that key comes up.
    [[nodiscard]] static bool IsTold(const QString& key, double patience = DefaultPatience);
    /// Runs frames until the busy overlay and the short message have gone.
    static void Settle();
    /// The coins that the app believes the player has.
    static int Balance();
    int OrderCount() const { return static_cast<int>(server.Orders().size()); }
};
