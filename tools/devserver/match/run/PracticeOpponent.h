#pragma once

#include "devserver/match/Skill.h"
#include "devserver/match/run/Match.h"

namespace DevServer {

/// Plays an inhabitant's turns at a human pace: it starts its timer, thinks, picks its letters one by one and sends.
class PracticeOpponent {
public:
    void Tick(Match& match, Skill skill, std::mt19937& random);

private:
    /// Does the next thing and returns how long to wait after it.
    qint64 Act(Match& match, Skill skill, std::mt19937& random);

    int _moveIndex = -1;
    qint64 _dueAt = 0;
    std::vector<int> _word;
    std::vector<int> _shown;
};

} // namespace DevServer
