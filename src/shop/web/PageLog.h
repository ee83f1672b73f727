#pragma once

namespace Tessaron::WebView {

/// How much the game writes about a page while it is shown. A page may talk or reload itself without end, and were all
/// of it logged it would crowd the game's own lines out of the support log; so a visit, from the page's opening to the
/// next, gets a hundred lines, of which one load may take forty, and the rest are counted.
class PageLog {
public:
    static constexpr int LinesPerVisit = 100;
    static constexpr int LinesPerLoad = 40;
    /// Loads in one visit after which the page is taken to reload itself, which the log says once.
    static constexpr int LoadsOfAReloadingPage = 10;

    PageLog() = default;
    PageLog(const PageLog&) = delete;
    PageLog& operator=(const PageLog&) = delete;
    ~PageLog() { ReportLeftOut(); }

    /// Whether the visit, and its current load, may have one more line, which is then theirs. The lines refused are
    /// counted.
    [[nodiscard]] bool MayWrite();
    /// Writes how many lines were left out since it last did.
    void ReportLeftOut();
    /// The page opened anew gets lines of its own.
    void NewVisit();
    /// A load shares what is left of its visit's lines.
    void NewLoad();

private:
    int _visitWritten = 0;
    int _loadWritten = 0;
    int _loads = 0;
    int _leftOut = 0;
};

} // namespace Tessaron::WebView
