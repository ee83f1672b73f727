#pragma once

#include "devserver/social/Friends.h"

namespace DevServer {

class Call;
class Match;

/// The handshake before a friendly match. The host plays red; an inhabitant accepts after a moment.
class Invitations : public Topic {
public:
    Invitations(World& world, Matches& matches, const Friends& friends)
        : _world(world), _matches(matches), _friends(friends) {}

    void AddRoutes(Router& router) override;
    void Tick() override;

    ErrorCode Invite(Account& host, Account& guest);
    /// Also calls off a friendly match of the two that has not begun.
    ErrorCode Cancel(Account& player, Account& other);
    /// Null when there is no such invitation.
    Match* Accept(Account& guest, Account& host);

private:
    struct Invitation {
        int guestId = 0;
        int eventId = 0;
        qint64 madeAt = 0;
    };

    Response Confirm(const Call& call);
    bool HasInvited(int hostId, int guestId) const;
    void Withdraw(int hostId);

    World& _world;
    Matches& _matches;
    const Friends& _friends;
    /// By host, who waits for one guest at a time.
    std::map<int, Invitation> _open;
};

} // namespace DevServer
