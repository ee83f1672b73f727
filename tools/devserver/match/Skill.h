#pragma once

namespace DevServer {

/// How the practice opponent plays.
enum class Skill {
    /// Never moves, and so loses by time-outs.
    Absent,
    /// Plays the word that gains least.
    Passive,
    /// Advances with short words and passes over every chance to win: the tutorial's opponent.
    Gentle,
    /// Sees only a few of the words on the board.
    Casual,
    /// Plays the best everyday word.
    Strong,
};

} // namespace DevServer
