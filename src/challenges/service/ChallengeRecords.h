#pragma once

#include "platform/core/JsonRecord.h"

#include <QDateTime>

namespace Tessaron::Server {

enum class ChallengeSubscriptionStatus { IN_PROGRESS, SUCCESS, CLAIMED, LOCKED, FAILED, CLOSED };
JSON_ENUM(ChallengeSubscriptionStatus, IN_PROGRESS, SUCCESS, CLAIMED, LOCKED, FAILED, CLOSED)

struct ChallengeRewardModel {
    int productId = 0;
    JSON_FIELDS(productId)
};

struct ChallengeMission {
    int id = 0;
    int totalSteps = 0;
    std::vector<ChallengeRewardModel> rewards;
    JSON_FIELDS(id, totalSteps, rewards)
};

struct ChallengeCheckPoint {
    int id = 0;
    std::vector<ChallengeRewardModel> rewards;
    std::vector<ChallengeMission> missions;
    JSON_FIELDS(id, rewards, missions)
};

/// One challenge as the service publishes it.
struct ChallengeData {
    int id = 0;
    QString title;
    QDateTime startDate;
    QDateTime subscriptionDeadline;
    QDateTime finishDate;
    /// Seconds from the moment of the fetch.
    int subscriptionDeadlineDuration = 0;
    int finishDateDuration = 0;
    int maxAllowedRevive = 0;
    /// Coins, by the number of uses so far.
    std::vector<int> reviveCost;
    int maxAllowedRetry = 0;
    std::vector<int> retryCost;
    QStringList descriptions;
    std::vector<ChallengeCheckPoint> checkpoints;
    std::vector<ChallengeRewardModel> rewards;
    JSON_FIELDS(id, title, startDate, subscriptionDeadline, finishDate, subscriptionDeadlineDuration,
                finishDateDuration, maxAllowedRevive, reviveCost, maxAllowedRetry, retryCost, descriptions, checkpoints,
                rewards)

    /// Seconds from now.
    double LocalFinishDeadline() const;
    double LocalSubscriptionDeadline() const;
    bool IsFinished() const;
    bool IsSubscriptionClosed() const;

    /// The same offer: the durations, which change with every fetch, and the checkpoints and rewards do not count.
    bool operator==(const ChallengeData& other) const;
};

/// The entry for so many uses, the nearest one outside the list, and 0 when the list is empty.
int PriceAt(const std::vector<int>& prices, qint64 uses);

struct SubscriptionMission {
    int missionId = 0;
    int currentStep = 0;
    ChallengeSubscriptionStatus status{};
    JSON_FIELDS(missionId, currentStep, status)
};

struct SubscriptionCheckPoint {
    int checkpointId = 0;
    ChallengeSubscriptionStatus status{};
    std::vector<SubscriptionMission> userMissionData;
    JSON_FIELDS(checkpointId, status, userMissionData)
};

/// A player's progress in one challenge.
struct SubscriptionData {
    qint64 id = 0;
    qint64 userId = 0;
    ChallengeSubscriptionStatus status{};
    int challengeId = 0;
    int retryCount = 0;
    int reviveCount = 0;
    std::vector<SubscriptionCheckPoint> checkpoints;
    JSON_FIELDS(id, userId, status, challengeId, retryCount, reviveCount, checkpoints)

    bool CanRetry(const ChallengeData& challenge) const;
    bool CanRevive(const ChallengeData& challenge) const;
};

struct SubscriptionCreationData {
    int userId = 0;
    JSON_FIELDS(userId)
};

} // namespace Tessaron::Server

/// ISO 8601; a date without a zone is in UTC.
template <>
QDateTime FromJson<QDateTime>(const Json& json);
template <>
Json ToJson<QDateTime>(const QDateTime& value);

/// Read by name or number, but stored as a number.
template <>
inline Json ToJson(const Tessaron::Server::ChallengeSubscriptionStatus& value) {
    return static_cast<int>(value);
}
