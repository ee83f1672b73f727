#pragma once

namespace Tessaron::WebView {

/// How much the game writes about one load of a page. A page may talk without end, and were all of it logged it would
/// crowd the game's own lines out of the support log; so a load gets a few dozen lines, and the rest are counted.
class PageLog {
public:
    static constexpr int LinesPerLoad = 40;

    PageLog() = default;
    PageLog(const PageLog&) = delete;
    PageLog& operator=(const PageLog&) = delete;
    ~PageLog() { ReportLeftOut(); }

    /// Whether the current load may have one more line, which is then its. The lines refused are counted.
    [[nodiscard]] bool MayWrite();
    /// Writes how many lines were left out since it last did.
    void ReportLeftOut();
    /// A new load gets lines of its own.
    void NewLoad();

private:
    int _written = 0;
    int _leftOut = 0;
};

} // namespace Tessaron::WebView
