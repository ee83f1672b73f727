#pragma once

#include "match/words/IMoveConfirmListener.h"
#include "server/config/CoolWordConfig.h"

#include <map>

namespace Tessaron::GameEventListner::MoveConfirm {

/// Praises a word that was long, gained many cells or took many from the rival. One serves one match.
class CoolWords : public IMoveConfirmListener {
public:
    /// With the server's configuration.
    CoolWords();
    explicit CoolWords(CoolWordConfig rules) : config(std::move(rules)) {}

    void OnMoveConfirm(const QString& word, int moveIndex, bool isHint) override;

private:
    Kudos GetInvasionKudos() const;
    Kudos GetExpansionKudos() const;
    Kudos WordLenghtKudos(const QString& word) const;
    Kudos CheckConditions(const QString& measureName, int measure) const;
    /// A grade that has been shown often enough goes up one step.
    Kudos CheckKudosJump(Kudos grade);
    void ShowKudos(Kudos grade);

    CoolWordConfig config;
    std::map<Kudos, int> kudosCounter;
};

} // namespace Tessaron::GameEventListner::MoveConfirm
