#include "shop/web/PageLog.h"

#include "foundation/log/Log.h"

namespace Tessaron::WebView {

bool PageLog::MayWrite() {
    if (_written < LinesPerLoad) {
        ++_written;
        return true;
    }
    ++_leftOut;
    return false;
}

void PageLog::ReportLeftOut() {
    if (_leftOut > 0)
        Log::Information("Left out {Count} more lines about the page", std::exchange(_leftOut, 0));
}

void PageLog::NewLoad() {
    ReportLeftOut();
    _written = 0;
}

} // namespace Tessaron::WebView
