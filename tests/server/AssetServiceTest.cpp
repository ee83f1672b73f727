/*
 * Checks how the asset service reads a player's energy and owned items when requests succeed, fail
 * or bring incomplete data. Energy turns failures into an empty value that it also announces,
 * while the list of awards passes the exception on to its caller.
 */
#include "server/assets/AssetService.h"

#include "support/game/ServerTest.h"

using namespace Tessaron::Service::Asset;
using Tessaron::Server::Model::AssetType;

namespace {

using Assets = ServerTest;

TEST_F(Assets, EnergyIsAlwaysFetchedAndAbsentAfterAFailure) {
    const int userId = SignIn();
    AssetService& assets = *AssetService::Instance();
    // Records one number per announcement, with -1 for an empty energy.
    std::vector<int> announced;
    assets.OnUserEnergyReceived.Add(
        &scope, [&](const auto& energy) { announced.push_back(energy ? energy->currentValue : -1); });

    wire.Once("/by-name/energy").Reply(500);
    EXPECT_FALSE(Await(assets.GetUserEnergy(userId)));
    // A configuration without an id leaves no asset to ask about, so the user's own energy is not
    // requested at all.
    wire.Once("/by-name/energy").Edit([](Json& config) { config.Remove("id"); });
    EXPECT_FALSE(Await(assets.GetUserEnergy(userId)));
    EXPECT_EQ(wire.Count(QString("/users/%1/assets/").arg(userId)), 0) << "no request for the energy of no asset";

    Await(assets.GetUserEnergy(userId));
    const int full = assets.EnergyConfig.value().maxValue;
    EXPECT_FALSE(assets.UserEnergy.value().unlimitedUntil);

    // Ten minutes ahead of the test's clock, so the unlimited time has not run out when the energy
    // is read.
    Me().energy.unlimitedUntil = platform.clock.Now().addSecs(600).toMSecsSinceEpoch();
    EXPECT_TRUE(Await(assets.GetUserEnergy(userId)).value().unlimitedUntil);

    wire.GoOffline();
    Await(assets.GetUserEnergy(userId));
    // The value from the last good request is cleared, not kept.
    EXPECT_FALSE(assets.UserEnergy);
    // One entry for each of the five calls: the failed configuration, the one without an id, two
    // good answers, and the call while offline.
    EXPECT_EQ(announced, std::vector({-1, -1, full, full, -1}));
    // Five calls make three configuration requests. The first two brought nothing usable, the
    // third succeeded, and the later calls reuse it.
    EXPECT_EQ(wire.Count("/by-name/energy"), 3);
}

TEST_F(Assets, ListsOwnedItemsAndAwardsByType) {
    const int userId = SignIn();
    Me().items = {"AVATAR_9", "EMOJI_9"};
    Me().awards["AWARD_LEAGUE_1"] = 2;
    const AssetService& assets = *AssetService::Instance();

    const auto avatars = Await(assets.GetUserAssetsByType(userId, AssetType::AVATAR));
    ASSERT_EQ(avatars.size(), 1);
    EXPECT_EQ(avatars[0].code, "AVATAR_9");
    EXPECT_EQ(avatars[0].assetType, AssetType::AVATAR);
    EXPECT_EQ(Await(assets.GetUserAwards(userId)).at(0).currentValue, 2);

    // Fails only the next award request; the exception has to reach the caller instead of an empty
    // list.
    wire.Once("asset-type=AWARD").Reply(500);
    EXPECT_THROW(Await(assets.GetUserAwards(userId)), ServiceApi::Exceptions::InternalServerErrorException);
}

} // namespace
