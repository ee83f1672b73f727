#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace UI::PopUps::Achievement::Items {

/// One of the awards that the winners of a season get.
class AwardView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Image, image)
    SCENE_REF(Text, txt)

    Task<> Setup(QString pictureUrl, QString description);

    /// Gives each view its award from the store; shows none unless there is one for every view.
    static Task<> ShowLeagueAwards(QList<AwardView*> views);
};

} // namespace UI::PopUps::Achievement::Items

// Inside Tessaron, `UI` means Tessaron::UI; this lets scene fields there spell out the view's full name.
namespace Tessaron::UI {
namespace PopUps = ::UI::PopUps;
}
