/*
 * Collects log lines from construction on and shows them in an overlay sheet, one sheet at a time.
 */
#include "platform/desktop/kits/DesktopConsole.h"

#include "platform/core/FrameLoop.h"
#include "platform/desktop/overlay/Overlay.h"
#include "platform/desktop/overlay/SystemSheet.h"
#include "platform/log/SystemLog.h"
#include "platform/scene/Input.h"

namespace Platform {
namespace {

constexpr int LinesKept = 500;
constexpr int LongestLine = 600;

} // namespace

DesktopConsole::DesktopConsole() {
    SystemLog::OnMessage().Add(&_scope, [this](LogType, const QString& line, LogSource) {
        _lines.prepend(line.left(LongestLine));
        // One line arrives per call, so dropping one is enough: the 501st pushes out the oldest.
        if (_lines.size() > LinesKept)
            _lines.removeLast();
    });
    Input::Get().onKey.Add(&_scope, [this](Qt::Key key) {
        if (key == Qt::Key_F12)
            Show();
    });
}

void DesktopConsole::Show() {
    // A call while Present still waits for its sheet is ignored, so sheets never stack.
    if (!_showing.IsRunning())
        _showing = _scope.Run(Present());
}

Task<> DesktopConsole::Present() {
    // The coroutine owns the sheet, which leaves the overlay once the wait below ends.
    const auto sheet = BuildOverlay<ConsoleSheet>("LogConsole");
    sheet->SetLines(_lines);
    co_await WaitUntil([&] { return sheet->IsDismissed(); });
}

} // namespace Platform
