#include "shop/web/PageLog.h"

#include "foundation/log/Log.h"

namespace Tessaron::WebView {

bool PageLog::MayWrite() {
    if (_visitWritten < LinesPerVisit && _loadWritten < LinesPerLoad) {
        ++_visitWritten;
        ++_loadWritten;
        return true;
    }
    ++_leftOut;
    return false;
}

void PageLog::ReportLeftOut() {
    if (_leftOut > 0)
        Log::Information("Left out {Count} more lines about the page", std::exchange(_leftOut, 0));
}

void PageLog::NewVisit() {
    ReportLeftOut();
    _visitWritten = 0;
    _loadWritten = 0;
    _loads = 0;
}

void PageLog::NewLoad() {
    _loadWritten = 0;
    // Written whatever is left of the visit's lines: only this tells a page that reloads itself from one that talks.
    if (++_loads == LoadsOfAReloadingPage)
        Log::Information("The page has loaded {Count} times since it was opened, and seems to reload itself", _loads);
}

} // namespace Tessaron::WebView
