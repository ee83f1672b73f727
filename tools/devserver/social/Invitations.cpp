/*
 * Carries an invitation from one friend to another until it is accepted, cancelled or too old.
 * Each open one sits in `_open` under its host and is mirrored by an event in the guest's list,
 * and Withdraw removes both together. Accept turns it into a match and tells the host through an
 * event. Tick answers for inhabitants and expires what humans leave unanswered.
 */
#include "devserver/social/Invitations.h"

#include "devserver/match/Matches.h"
#include "devserver/match/run/RunJson.h"
#include "devserver/social/FriendRoute.h"

namespace DevServer {
namespace {

constexpr qint64 InhabitantDelay = 2 * Second;
/// The host's client stops waiting after 85 s, and must hear of an acceptance before that.
constexpr qint64 Lifetime = 80 * Second;

} // namespace

void Invitations::AddRoutes(Router& router) {
    router.Add("POST", "/api/run/friendly/request", FriendRoute(_world, this, &Invitations::Invite));
    router.Add("POST", "/api/run/friendly/request/cancel", FriendRoute(_world, this, &Invitations::Cancel));
    router.Add("POST", "/api/run/friendly/confirm", Bind(this, &Invitations::Confirm));
}

ErrorCode Invitations::Invite(Account& host, Account& guest) {
    if (!_friends.AreFriends(host.id, guest.id))
        return ErrorCode::NotApplicable;
    // With crossed invitations the second is refused, so the two cannot wait for each other; this
    // player can accept the first one instead.
    if (HasInvited(guest.id, host.id))
        return ErrorCode::InvitedByFriend;
    if (!guest.IsInhabitant() && _matches.RunningOf(guest.id))
        return ErrorCode::Busy;
    // Must come before the new entry is stored, since Withdraw goes by host and would remove that
    // one. It also takes the event back from the previous guest.
    Withdraw(host.id);
    const int eventId = _world.PushEvent(guest, EventType::FriendlyMatchRequest,
                                         {{"message", QString("%1 تو رو به یه بازی دوستانه دعوت کرده").arg(host.name)},
                                          {"friendId", QString::number(host.id)}});
    _open[host.id] = {guest.id, eventId, _world.Now()};
    return ErrorCode::None;
}

ErrorCode Invitations::Cancel(Account& player, Account& other) {
    if (HasInvited(player.id, other.id))
        Withdraw(player.id);
    // Once the guest has accepted, `_open` no longer has the invitation and the match itself must
    // be called off. A match that has begun, or one against somebody else, is left alone.
    Match* match = _matches.RunningOf(player.id);
    if (match && match->State().kind == MatchKind::Friendly && match->SideOf(other.id) && !match->State().HasBegun())
        match->Abandon(player.id);
    // An acceptance that the player has not seen would start the next wait with this match.
    std::erase_if(player.events, [](const Event& event) { return event.type == EventType::FriendlyMatchConfirmation; });
    return ErrorCode::None;
}

Match* Invitations::Accept(Account& guest, Account& host) {
    if (!HasInvited(host.id, guest.id))
        return nullptr;
    Withdraw(host.id);
    Match& match = _matches.StartFriendly(host.id, guest.id);
    _world.PushEvent(host, EventType::FriendlyMatchConfirmation, {{"gameId", match.State().id}});
    return &match;
}

Response Invitations::Confirm(const Call& call) {
    Account* host = _world.Find(call.IntText("friendId"));
    // An unknown host and a withdrawn invitation get the same answer, Expired.
    const Match* match = host ? Accept(call.Player(), *host) : nullptr;
    return match ? Envelope(RunJson(*match, _world)) : Reply(ErrorCode::Expired);
}

void Invitations::Tick() {
    // Loops over a copy, because Accept and Withdraw erase from `_open`.
    for (const auto& [hostId, invitation] : std::map(_open)) {
        Account& host = _world.Get(hostId);
        Account& guest = _world.Get(invitation.guestId);
        const qint64 age = _world.Now() - invitation.madeAt;
        if (guest.IsInhabitant() && age >= InhabitantDelay) {
            // Humans never get here: their invitations wait for Confirm or run out after 80 s.
            Accept(guest, host);
        } else if (age >= Lifetime) {
            Withdraw(hostId);
            _world.PushEvent(host, EventType::FriendlyMatchRejection, {{"friendId", QString::number(guest.id)}});
        }
    }
}

bool Invitations::HasInvited(int hostId, int guestId) const {
    const auto found = _open.find(hostId);
    return found != _open.end() && found->second.guestId == guestId;
}

void Invitations::Withdraw(int hostId) {
    // The extracted node keeps the invitation alive while its event is looked up. Without an open
    // invitation nothing happens.
    if (const auto node = _open.extract(hostId)) {
        const Invitation& invitation = node.mapped();
        std::erase_if(_world.Get(invitation.guestId).events,
                      [&invitation](const Event& event) { return event.id == invitation.eventId; });
    }
}

} // namespace DevServer
