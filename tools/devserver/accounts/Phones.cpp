/*
 * Ties phone numbers to accounts by one-time codes. A player asks for a code and confirms it,
 * which stores the number on the account; a caller who knows only the number can have a code sent
 * and trade it for the owner's identity. Both paths share one table, with a single code per
 * number, bound to the account it was sent for.
 */
#include "devserver/accounts/Phones.h"

#include "devserver/accounts/SignIn.h"
#include "devserver/core/World.h"

#include <QRegularExpression>

namespace DevServer {
namespace {

constexpr qint64 CodeLife = 5 * Minute;
constexpr int LowestCode = 1000;
constexpr int HighestCode = 9999;

/// A Persian keyboard types Persian digits.
QString WithLatinDigits(QString text) {
    for (QChar& character : text) {
        // isDigit accepts decimal digits of any script, and digitValue gives their value: ۵ has
        // the value 5 and becomes '5'.
        if (character.isDigit())
            character = QChar(u'0' + character.digitValue());
    }
    return text;
}

// Returns the one spelling under which numbers are stored and compared, so a handler must pass its
// input through here before any lookup.
QString PhoneNumber(const QString& text) {
    // The whole text must be 09 and nine more digits; \z, unlike $, also refuses a trailing line
    // break.
    static const QRegularExpression pattern("\\A09[0-9]{9}\\z");
    const QString number = WithLatinDigits(text);
    if (!pattern.match(number).hasMatch())
        throw Refusal{400, "VALIDATION_ERROR", "not a mobile number", "ERROR_USER_INVALID_PHONE_NUMMBER"};
    return number;
}

} // namespace

void Phones::AddRoutes(Router& router) {
    router.Add("POST", "/api/users/{int}/register-phone-number", Bind(this, &Phones::Register));
    router.Add("POST", "/api/users/{int}/verify-phone-number", Bind(this, &Phones::Verify));
    // The restore handlers find the account by its number and never use the calling player.
    router.AddOpen("POST", "/api/users/send-code-to-verified-user", Bind(this, &Phones::SendRestoreCode));
    router.AddOpen("GET", "/api/users/verified-user", Bind(this, &Phones::Restore));
}

Response Phones::Register(const Call& call) {
    call.RequireSelf(call.PathInt());
    const QString number = PhoneNumber(call.Text("phoneNumber"));
    RequireFree(number, call.Player());
    SendCode(number, call.Player().id);
    return EmptyReply();
}

Response Phones::Verify(const Call& call) {
    call.RequireSelf(call.PathInt());
    const QString number = PhoneNumber(call.Text("phoneNumber"));
    CheckCode(number, call.Text("code"), call.Player().id);
    // Checked again, since another account may have verified the same number after this code was
    // sent.
    RequireFree(number, call.Player());
    call.Player().phone = number;
    return EmptyReply();
}

Response Phones::SendRestoreCode(const Call& call) {
    const QString number = PhoneNumber(call.Text("phoneNumber"));
    SendCode(number, Owner(number).id);
    return EmptyReply();
}

Response Phones::Restore(const Call& call) {
    const QString number = PhoneNumber(call.Query("phoneNumber"));
    const QString code = call.Query("code");
    const Account& owner = Owner(number);
    CheckCode(number, code, owner.id);
    return JsonReply(Identity(owner));
}

const Account* Phones::FindOwner(const QString& number) const {
    for (const auto& [id, account] : _world.accounts) {
        if (account.phone == number)
            return &account;
    }
    return nullptr;
}

const Account& Phones::Owner(const QString& number) const {
    if (const Account* owner = FindOwner(number))
        return *owner;
    throw Refusal{404, "ENTITY_NOT_FOUND", "no account has this number", "ERROR_USER_NOT_FOUND"};
}

void Phones::RequireFree(const QString& number, const Account& player) const {
    const Account* owner = FindOwner(number);
    // Accounts are compared by address, so player must be the live one in the world, not a copy.
    if (owner && owner != &player)
        throw Conflict("ILLEGAL_ARGUMENT", "another account has this number");
}

void Phones::SendCode(const QString& number, int userId) {
    _lastCode = QString::number(_world.RandomInt(LowestCode, HighestCode));
    // A new code replaces the previous one for this number, even one sent for another account.
    _codes[number] = {_lastCode, userId, _world.Now() + CodeLife};
    _world.Print(QString("One-time code for %1: %2").arg(number, _lastCode));
}

// A code serves until it expires, so that a request whose answer was lost can be repeated.
void Phones::CheckCode(const QString& number, const QString& code, int userId) const {
    const auto sent = _codes.find(number);
    // The typed code may have Persian digits, as the number may. A code already fails at the exact
    // instant of its expiry, and each mismatch gives the same refusal.
    if (sent == _codes.end() || sent->second.code != WithLatinDigits(code) || sent->second.userId != userId ||
        sent->second.expiresAt <= _world.Now())
        throw Refusal{400, "VALIDATION_ERROR", "wrong or expired code", "ERROR_USER_OTP_FAILED"};
}

} // namespace DevServer
