#include "server/Redaction.h"

#include "platform/core/Json.h"
#include "server/auth/DeviceCredentials.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>

#include <mutex>

namespace Tessaron::Server {

namespace {

constexpr auto Mask = "***";
constexpr qsizetype LoggedLength = 4096;
constexpr qsizetype MinimumPhoneDigits = 7;
// The uuid signs in with the default password, so it counts as one; phone numbers reach the player.
constexpr auto SecretNames = "(?:password|code|cellPhoneVerificationCode|token|access_?token|refresh_?token|"
                             "encryption_key|registration_id|uuid|username|phone|phone_?number|cell_?phone|mobile)";

QRegularExpression Pattern(const char* pattern) {
    return QRegularExpression(QString(pattern).replace("NAME", SecretNames), QRegularExpression::CaseInsensitiveOption);
}

bool IsSecretName(const QString& name) {
    static const QRegularExpression whole = Pattern(R"re(^NAME$)re");
    return whole.match(name).hasMatch();
}

/// Where the string that starts at `from` ends. Its own quotes carry `depth` backslashes, those inside it more.
qsizetype EndOfString(const QString& text, qsizetype from, qsizetype depth) {
    qsizetype backslashes = 0;
    for (qsizetype at = from; at < text.size(); ++at) {
        if (text[at] == '"' && backslashes % (2 * (depth + 1)) == depth)
            return at - depth;
        backslashes = text[at] == '\\' ? backslashes + 1 : 0;
    }
    return text.size();
}

qsizetype EndOfBareValue(const QString& text, qsizetype from) {
    static const QRegularExpression end(R"([,}\]\s])");
    const qsizetype at = text.indexOf(end, from);
    return at < 0 ? text.size() : at;
}

/// For JSON that cannot be parsed: cut short, or quoted inside other text.
QString MaskMembers(const QString& text) {
    static const QRegularExpression member = Pattern(R"re("NAME(\\*)"\s*:\s*(\1")?)re");
    QString masked;
    qsizetype copied = 0;
    for (auto match = member.match(text); match.hasMatch(); match = member.match(text, copied)) {
        const qsizetype value = match.capturedEnd();
        masked += text.mid(copied, value - copied) + Mask;
        copied = match.hasCaptured(2) ? EndOfString(text, value, match.capturedLength(1)) : EndOfBareValue(text, value);
    }
    return masked + text.mid(copied);
}

/// The uuid with or without its hyphens, in either case.
QString UuidPattern(const QString& uuid) {
    static const QRegularExpression shape("^[0-9a-f]{8}(?:-[0-9a-f]{4}){3}-[0-9a-f]{12}$",
                                          QRegularExpression::CaseInsensitiveOption);
    QString pattern = QRegularExpression::escape(uuid);
    if (shape.match(uuid).hasMatch())
        pattern.replace("\\-", "-?");
    return "(?<![0-9a-z])" + pattern + "(?![0-9a-z])";
}

/// The number as the player typed it, as an address carries it and as a server may write it: with +98, %2B98, 0098,
/// 98, 0 or nothing before it, its digits grouped or not, in a text or as a JSON number.
QString PhonePattern(const QString& number) {
    static const QRegularExpression prefix("^(?:0098|98|0)");
    QString national = number;
    national.remove(QRegularExpression("\\D"));
    if (national.size() > 10)
        national.remove(prefix);
    // One too short to be a number would mask every small one.
    if (national.size() < MinimumPhoneDigits)
        return {};
    const QString digits = national.split(QString(), Qt::SkipEmptyParts).join("[\\s.-]?");
    return "(?<![\\d+])(?:(?:\\+|%2B|00)?98|0)?[\\s.-]?" + digits + "(?!\\d)";
}

} // namespace

QString MaskOwn(const QString& text) {
    // Lines come from every thread, but the storage that holds the values is the main thread's: the others mask with
    // what it found last. Never destroyed, since lines may still come while static objects are torn down.
    struct Known {
        std::mutex lock;
        QStringList values{QString(), QString()};
        QRegularExpression pattern;
    };
    static auto* known = new Known;

    std::optional<QStringList> own;
    if (const QCoreApplication* app = QCoreApplication::instance(); app && QThread::currentThread() == app->thread()) {
        const auto* device = DeviceCredentials::Find();
        own = device ? QStringList{device->StoredUuid(), device->StoredPhoneNumber()} : QStringList{{}, {}};
    }
    QRegularExpression pattern;
    {
        const std::scoped_lock guard(known->lock);
        // Built again only when they change, since every logged line asks.
        if (own && *own != known->values) {
            known->values = *own;
            QStringList alternatives;
            if (!(*own)[0].isEmpty())
                alternatives << UuidPattern((*own)[0]);
            if (const QString phone = PhonePattern((*own)[1]); !phone.isEmpty())
                alternatives << phone;
            known->pattern = alternatives.isEmpty() ? QRegularExpression()
                                                    : QRegularExpression(alternatives.join('|'),
                                                                         QRegularExpression::CaseInsensitiveOption);
        }
        pattern = known->pattern;
    }
    return pattern.pattern().isEmpty() ? text : QString(text).replace(pattern, Mask);
}

namespace {

QString RedactText(const QString& text);

Json RedactValue(const Json& value) {
    if (value.IsObject()) {
        Json::Table members;
        for (const auto& [name, member] : value.Members())
            members.Set(MaskOwn(name), IsSecretName(name) && !member.IsNull() ? Json(Mask) : RedactValue(member));
        return Json::Object(std::move(members));
    }
    if (value.IsArray()) {
        Json::List items;
        for (const Json& item : value.Items())
            items.push_back(RedactValue(item));
        return Json::Array(std::move(items));
    }
    if (value.IsNumber())
        return MaskOwn(value.Dump()) == value.Dump() ? value : Json(Mask);
    return value.IsText() ? Json(RedactText(value.ToText())) : value;
}

/// A text that is JSON is read and walked; any other is searched.
QString RedactText(const QString& text) {
    if (const auto json = Json::TryParse(text); json && (json->IsObject() || json->IsArray()))
        return RedactValue(*json).Dump();
    static const QRegularExpression parameter = Pattern(R"re(((?:^|[?&#\s])NAME=)[^&#\s"]*)re");
    // Token endpoints quote the token that they refuse.
    static const QRegularExpression quoted =
        Pattern(R"re((\b(?:Bearer|Basic) |\btoken(?: \(?expired\)?)?: )[\w.~+/=-]+)re");
    // Numbers as the game accepts them, wherever a server or page repeats one in prose.
    static const QRegularExpression phone(R"re((?<![\d+])(?:\+98|0098|0)9\d{9}(?!\d))re");
    const QString keepName = QString("\\1") + Mask;
    return MaskOwn(MaskMembers(text).replace(parameter, keepName).replace(quoted, keepName).replace(phone, Mask));
}

} // namespace

QString Redact(const QString& text) {
    QString logged = RedactText(text);
    if (logged.size() > LoggedLength) {
        const qsizetype left = logged.size() - LoggedLength;
        logged = logged.first(LoggedLength) + QString("… (%1 more characters left out)").arg(left);
    }
    return logged;
}

} // namespace Tessaron::Server
