/*
 * Starts a 15-second fill towards 0 while building the key handler, whose capture keeps the
 * animation for killing.
 */
#include "foundation/util/TestColor.h"

#include "platform/animation/Animate.h"
#include "platform/scene/Input.h"

namespace {

constexpr double DrainSeconds = 15;

} // namespace

void TestColor::Start() {
    Input::Get().onKey.Add(this, [drain = Animate::Fill(image, 0, DrainSeconds)](Qt::Key key) {
        if (key == Qt::Key_A)
            drain.Kill();
    });
}
