/*
 * Holds one line of a challenge's description; Setup replaces the text, so an item can be used
 * again.
 */
#pragma once

#include "platform/widgets/Text.h"

namespace Items::Challenge {

class ChallengeDescriptionItem : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Text, descriptionTxt)

    void Setup(const QString& line) { descriptionTxt->SetText(line); }
};

} // namespace Items::Challenge
