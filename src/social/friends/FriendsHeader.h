#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"

namespace Tessaron::UI {

/// The top of the friends tab: the player's own id, the search by id, and the invitation with its one-time hint.
class FriendsHeader : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int NameMaxCharacter = 9;
    /// The search needs more characters than this.
    static constexpr int ActiveSearchBtn = 2;

    SCENE_REF(Text, mYourCodeTxt)
    SCENE_REF(Button, mSearchFriendBtn)
    SCENE_REF(Button, mShareBtn)
    SCENE_REF(InputField, mIDInputField)
    SCENE_REF(Node, mDialogueBox)
    SCENE_REF(Node, mBlockPage)

    void Search();
    void Share() const;
    /// Shows or hides the hint. Any touch hides it.
    void ShowShareTutorial(bool active);

private:
    void OnCreated() override;
    void OnEnable() override;
    Task<> FadeBlocker();

    bool check = false;
    Routine _fading;
};

} // namespace Tessaron::UI
