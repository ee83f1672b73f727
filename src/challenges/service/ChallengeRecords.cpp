/*
 * Converts dates to and from JSON and answers questions about time, price and remaining uses.
 * Countdowns start from the durations the service sent and subtract the time since the fetch,
 * while the closed and finished tests compare the clock with the dates themselves.
 */
#include "challenges/service/ChallengeRecords.h"

#include "challenges/ChallengeManager.h"
#include "platform/Clock.h"

template <>
QDateTime FromJson<QDateTime>(const Json& json) {
    QDateTime date = QDateTime::fromString(json.ToText(), Qt::ISODateWithMs);
    // A null is let through, and ToJson writes an invalid date as null in turn.
    if (!json.IsNull() && !date.isValid())
        throw JsonError("Expected a date");
    if (date.timeSpec() == Qt::LocalTime)
        date.setTimeSpec(Qt::UTC);
    return date;
}

template <>
Json ToJson<QDateTime>(const QDateTime& value) {
    return value.isValid() ? Json(value.toUTC().toString(Qt::ISODateWithMs)) : Json();
}

namespace Tessaron::Server {

namespace {

double SecondsSinceFetch() {
    const QDateTime fetched = Challenge::ChallengeManager::Instance()->GetChallengeFromServerTime;
    return static_cast<double>(fetched.msecsTo(Platform::Clock::Get().Now())) / 1000;
}

auto TermsOf(const ChallengeData& data) {
    return std::tie(data.id, data.title, data.startDate, data.subscriptionDeadline, data.finishDate,
                    data.maxAllowedRevive, data.reviveCost, data.maxAllowedRetry, data.retryCost, data.descriptions);
}

} // namespace

double ChallengeData::LocalFinishDeadline() const {
    // With 3600 seconds at the fetch and 90 gone since, 3510 are left. Past the end the result is
    // negative.
    return finishDateDuration - SecondsSinceFetch();
}

double ChallengeData::LocalSubscriptionDeadline() const {
    return subscriptionDeadlineDuration - SecondsSinceFetch();
}

bool ChallengeData::IsFinished() const {
    return Platform::Clock::Get().Now() > finishDate;
}

bool ChallengeData::IsSubscriptionClosed() const {
    return Platform::Clock::Get().Now() > subscriptionDeadline;
}

bool ChallengeData::operator==(const ChallengeData& other) const {
    return TermsOf(*this) == TermsOf(other);
}

int PriceAt(const std::vector<int>& prices, qint64 uses) {
    // Prices {10, 20} give 10 for no uses, 20 for one, and still 20 for five.
    return prices.empty() ? 0 : prices[std::clamp<qint64>(uses, 0, std::ssize(prices) - 1)];
}

bool SubscriptionData::CanRetry(const ChallengeData& challenge) const {
    return retryCount < challenge.maxAllowedRetry && !challenge.IsSubscriptionClosed();
}

bool SubscriptionData::CanRevive(const ChallengeData& challenge) const {
    return status != ChallengeSubscriptionStatus::CLOSED && reviveCount < challenge.maxAllowedRevive;
}

} // namespace Tessaron::Server
