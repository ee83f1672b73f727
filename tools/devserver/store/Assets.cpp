/*
 * Reports a player's energy, awards and cosmetics, and counts the videos watched for energy. The
 * handlers only read the world and the catalogue; CountEnergyVideo is the one function here that
 * writes, and it shares the rule for the video period with UserEnergy through VideosInPeriod.
 * Energy and cosmetics are for the player's own eyes, awards for anybody's.
 */
#include "devserver/store/Assets.h"

#include "devserver/core/World.h"
#include "devserver/store/Catalogue.h"

namespace DevServer {
namespace {

constexpr int EnergyAssetId = 1;

// An absent time becomes a JSON null, so the field itself stays in the reply.
Json DateIf(bool isPresent, qint64 time) {
    return isPresent ? Json(IsoDate(time)) : Json();
}

// The period runs from the latest video, not from the first, so each video extends it. Once a full
// period has passed without one, the count reads as 0 although the stored number stays until the
// next video.
int VideosInPeriod(const World& world, const Energy& energy) {
    return world.Now() - energy.lastVideoAt < world.economy.energyVideoPeriod ? energy.videosWatched : 0;
}

} // namespace

void CountEnergyVideo(World& world, Account& player) {
    const int watched = VideosInPeriod(world, player.energy);
    // Throws before anything is changed. With a limit of 3, the third video finds a count of 2 and
    // passes, the fourth finds 3 and is refused.
    if (watched >= world.economy.energyVideosPerPeriod)
        throw Conflict("MAX_ADS_COUNT_REACHED", "no more videos in this period");
    // Stores the count for the current period plus one, so the first video of a new period resets
    // the stored number to 1.
    player.energy.videosWatched = watched + 1;
    player.energy.lastVideoAt = world.Now();
}

void Assets::AddRoutes(Router& router) {
    router.Add("GET", "/asset/api/assets/by-name/energy", Bind(this, &Assets::EnergyConfig));
    router.Add("GET", QString("/asset/api/users/{int}/assets/%1").arg(EnergyAssetId), Bind(this, &Assets::UserEnergy));
    router.Add("GET", "/asset/api/users/{int}/dynamic-assets", Bind(this, &Assets::Awards));
    router.Add("GET", "/asset/api/users/{int}/static-assets", Bind(this, &Assets::Cosmetics));
}

Response Assets::EnergyConfig(const Call& /*call*/) const {
    const Economy& economy = _world.economy;
    return JsonReply({{"id", EnergyAssetId},
                      {"maxValue", economy.maxEnergy},
                      {"adsEnabled", true},
                      {"adsAmount", economy.videoEnergy},
                      {"adsPeriod", economy.energyVideoPeriod / Minute},
                      {"adsMaxAllowed", economy.energyVideosPerPeriod}});
}

Response Assets::UserEnergy(const Call& call) const {
    // The path names a user, who must be the caller.
    call.RequireSelf(call.PathInt());
    const Energy& energy = _world.CurrentEnergy(call.Player());
    const qint64 now = _world.Now();
    const bool isRefilling = energy.value < _world.economy.maxEnergy;
    // With a refill time of 10 minutes, a refill that began at 12:00 brings the next unit at
    // 12:10; at 12:04 the reply says 360 seconds. At full energy the time is null and the duration
    // 0.
    const qint64 nextUnitAt = energy.refillingSince + _world.economy.energyRefillTime;
    // Goes by the stored number, so the last video's time is still reported after its period has
    // ended and currentAdsCount is back to 0.
    const bool hasWatched = energy.videosWatched > 0;
    return JsonReply({{"code", "energy"},
                      {"currentValue", energy.value},
                      {"assetId", EnergyAssetId},
                      {"userId", call.Player().id},
                      {"nextReviveTime", DateIf(isRefilling, nextUnitAt)},
                      {"durationToNextRevive", isRefilling ? WholeSeconds(nextUnitAt - now) : 0},
                      {"lastAdsWatchTime", DateIf(hasWatched, energy.lastVideoAt)},
                      {"lastAdsWatchPassedTime", hasWatched ? (now - energy.lastVideoAt) / Second : 0},
                      {"currentAdsCount", VideosInPeriod(_world, energy)},
                      {"unlimitedUntil", DateIf(energy.unlimitedUntil > now, energy.unlimitedUntil)},
                      {"unlimitedDuration", WholeSeconds(energy.unlimitedUntil - now)}});
}

// Anybody's: they show on the player card.
Response Assets::Awards(const Call& call) const {
    if (call.Query("asset-type") != u"AWARD")
        throw Malformed("only awards are counted");
    const Account& user = _world.Get(call.PathInt());
    Json counters = Json::array();
    for (const auto& [code, count] : user.awards) {
        // The asset id comes from the catalogue, so an award whose code is not in it is left out.
        if (const Product* award = FindProduct(code))
            counters.push_back({{"code", code}, {"currentValue", count}, {"assetId", award->id}, {"userId", user.id}});
    }
    return JsonReply(counters);
}

Response Assets::Cosmetics(const Call& call) const {
    call.RequireSelf(call.PathInt());
    const QString type = call.Query("asset-type");
    if (type != u"AVATAR" && type != u"EMOJI" && type != u"CHAT")
        throw Malformed("not a kind of cosmetic");
    Json items = Json::array();
    // Walks the catalogue rather than the player's items, which gives the reply the catalogue's
    // order and skips owned codes that it does not list. Owning nothing of this type yields an
    // empty array.
    for (const Product& product : Catalogue()) {
        if (product.assetType == type && call.Player().items.contains(product.code))
            items.push_back({{"userId", call.Player().id}, {"assetType", type}, {"code", product.code}});
    }
    return JsonReply(items);
}

} // namespace DevServer
