#pragma once

#include "devserver/core/Router.h"
#include "devserver/core/Topic.h"

#include <map>

namespace DevServer {

/// Registers phone numbers and restores accounts by them. The one-time codes are printed instead of sent.
class Phones : public Topic {
public:
    explicit Phones(World& world) : _world(world) {}

    void AddRoutes(Router& router) override;

    const QString& LastCode() const { return _lastCode; }

private:
    struct SentCode {
        QString code;
        /// Who is registering the number, or whose account is being restored.
        int userId = 0;
        qint64 expiresAt = 0;
    };

    Response Register(const Call& call);
    Response Verify(const Call& call);
    Response SendRestoreCode(const Call& call);
    Response Restore(const Call& call);

    const Account* FindOwner(const QString& number) const;
    const Account& Owner(const QString& number) const;
    void RequireFree(const QString& number, const Account& player) const;
    void SendCode(const QString& number, int userId);
    void CheckCode(const QString& number, const QString& code, int userId) const;

    World& _world;
    /// By phone number.
    std::map<QString, SentCode> _codes;
    QString _lastCode;
};

} // namespace DevServer
