/*
 * Serves a player's record and lets the player change the name and the avatar in it. Rename and
 * ChangeAvatar first require that the id in the path is the caller's own, then alter the account
 * in the world and answer with a record rebuilt from it. A push registration is only checked, not
 * kept, and each uploaded log replaces the one before.
 */
#include "devserver/accounts/Profiles.h"

#include "devserver/core/ErrorCode.h"
#include "devserver/core/World.h"
#include "devserver/store/Catalogue.h"

#include <QRegularExpression>

namespace DevServer {
namespace {

bool IsValidName(const QString& name) {
    static const QRegularExpression pattern("\\A[\\p{L}\\p{N}\\s]{3,10}\\z");
    // White space is allowed inside a name, so three blanks match the pattern; the trimmed test
    // turns them away.
    return pattern.match(name).hasMatch() && !name.trimmed().isEmpty();
}

Response RegisterForPush(const Call& call) {
    if (call.Text("registration_id").isEmpty() || call.Text("cloud_message_type") != u"FCM")
        throw Malformed("not a push registration");
    return Envelope();
}

} // namespace

void Profiles::AddRoutes(Router& router) {
    router.Add("POST", "/api/user/info", Bind(this, &Profiles::Info));
    // Only the trailing slash tells these two apart.
    router.Add("POST", "/api/user/{int}/", Bind(this, &Profiles::Rename));
    router.Add("POST", "/api/user/{int}", Bind(this, &Profiles::ChangeAvatar));
    router.Add("POST", "/api/user/send-log/", Bind(this, &Profiles::ReceiveLog));
    router.Add("POST", "/api/user/gcm/", RegisterForPush);
}

Response Profiles::Info(const Call& call) {
    const Account* user = _world.Find(call.IntText("id"));
    // An unknown id is answered with a null record, not with a refusal.
    return Envelope(user ? _world.UserRecord(*user, user->id == call.Player().id) : Json());
}

Response Profiles::Rename(const Call& call) {
    call.RequireSelf(call.PathInt());
    Account& player = call.Player();
    const QString name = call.Text("display_name");
    if (!IsValidName(name))
        return Deny(ErrorCode::NotApplicable, "invalid name");

    // Keeping the name is free, so a request that is sent twice is paid once.
    if (name != player.name) {
        // The first change is free: nameChanged is still false, so SpendCoins is not even called.
        // Later ones cost renameCoins, and a failed payment leaves the old name in place.
        if (player.nameChanged && !_world.SpendCoins(player, _world.economy.renameCoins))
            return Deny(ErrorCode::InsufficientCoins, "not enough coins");
        player.name = name;
        player.nameChanged = true;
    }
    return Envelope(_world.UserRecord(player, true));
}

Response Profiles::ChangeAvatar(const Call& call) {
    call.RequireSelf(call.PathInt());
    Account& player = call.Player();
    const Product* avatar = FindProduct(call.Text("avatarName"));
    // The null test has to come first, as the other two read the product.
    if (!avatar || avatar->assetType != u"AVATAR" || !Owns(_world, player, *avatar))
        return Deny(ErrorCode::NotApplicable, "the player has no such avatar");
    player.avatar = avatar->code;

    Json record = _world.UserRecord(player, true);
    record["avatar_id"] = avatar->id;
    if (player.claims.lastDailyPrizeAt != 0)
        record["lastPrizeTimestamp"] = player.claims.lastDailyPrizeAt;
    return Envelope(record);
}

Response Profiles::ReceiveLog(const Call& call) {
    _lastSupportLog = QString::fromUtf8(call.Raw().body);
    _world.Print(QString("Player %1 sent a support log of %2 bytes").arg(call.Player().id).arg(call.Raw().body.size()));
    return Envelope();
}

} // namespace DevServer
