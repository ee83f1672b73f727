#include "server/Redaction.h"

#include <QRegularExpression>

namespace Tessaron::Server {

namespace {

constexpr auto Mask = "***";
constexpr auto SecretNames = "(?:password|code|cellPhoneVerificationCode|token|access_?token|refresh_?token|"
                             "encryption_key|registration_id)";

QRegularExpression Pattern(const char* pattern) {
    return QRegularExpression(QString(pattern).replace("NAME", SecretNames), QRegularExpression::CaseInsensitiveOption);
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

} // namespace

QString Redact(const QString& text) {
    static const QRegularExpression parameter = Pattern(R"re(((?:^|[?&#\s])NAME=)[^&#\s"]*)re");
    // Token endpoints quote the token that they refuse.
    static const QRegularExpression quoted = Pattern(R"re((\bBearer |\btoken(?: \(?expired\)?)?: )[\w.~+/=-]+)re");
    const QString keepName = QString("\\1") + Mask;
    return MaskMembers(text).replace(parameter, keepName).replace(quoted, keepName);
}

} // namespace Tessaron::Server
