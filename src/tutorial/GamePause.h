#pragma once

#include <QStringList>

#include <array>

namespace Tessaron::Tutorial {

/// Why a server game of the tutorial stands still: the turn's clock and the idle prompts wait while any cause holds.
/// Each cause ends on its own, so the game goes on when the last one ends, in whatever order they came.
class GamePause {
public:
    enum class Cause : unsigned {
        /// The app is in the background.
        Away,
        /// The line to the server is down.
        LineDown,
        /// The two bubbles that open the first server game.
        Intro,
        /// The clip on taking the rival's cells.
        Claim,
        /// The clip of the second server game.
        Clip,
        /// The forced hint, until its answer.
        ForcedHint,
        /// A word on the line, until its verdict.
        Verdict,
    };

    void Set(Cause cause, bool holds = true) {
        if (holds)
            _causes |= Bit(cause);
        else
            _causes &= ~Bit(cause);
    }
    void Clear(Cause cause) { Set(cause, false); }
    /// A new game starts with none of the last one's causes; being away is not the game's.
    void ClearAllBut(Cause kept) { _causes &= Bit(kept); }

    bool Holds(Cause cause) const { return (_causes & Bit(cause)) != 0; }
    explicit operator bool() const { return _causes != 0; }

    /// The causes that hold, for the log; empty when none does.
    QString Names() const {
        static constexpr std::array Names{"away", "line down", "intro", "claim", "clip", "forced hint", "verdict"};
        QStringList held;
        for (unsigned cause = 0; cause < Names.size(); ++cause) {
            if (Holds(static_cast<Cause>(cause)))
                held << Names.at(cause);
        }
        return held.join(", ");
    }

private:
    static constexpr unsigned Bit(Cause cause) { return 1U << static_cast<unsigned>(cause); }

    unsigned _causes = 0;
};

} // namespace Tessaron::Tutorial
