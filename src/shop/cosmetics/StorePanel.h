#pragma once

#include "platform/widgets/Button.h"

namespace Items::Store {

/// A price or a lock on a catalogue cell.
class StorePanel : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Node, root)
    SCENE_REF(Text, text)
    SCENE_OPTIONAL(Button, btn)

    void Show(const QString& caption) const {
        text->SetText(caption);
        root->SetActive(true);
    }
};

} // namespace Items::Store
