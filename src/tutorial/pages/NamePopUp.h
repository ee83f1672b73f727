#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Text.h"

namespace Tessaron::Tutorial {

/// The name that ends the tutorial. Once the server has it, the main scene opens.
class NamePopUp : public Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(TutorialNamePopUp)

public:
    static constexpr int NameMaxCharacter = 10;
    static constexpr int NameMinCharacter = 3;
    static constexpr int MaxNumberCount = 5;
    static constexpr auto TutorialKey = "TUTORIAL";

    SCENE_REF(Button, registerBtn)
    SCENE_REF(Animator, mAnimator)
    SCENE_REF(InputField, mInputField)
    SCENE_REF(Text, errorGo)

    void Show();
    void Hide() {}
    bool IsShowing() const override { return mAnimator->ActiveSelf(); }

    /// The error key for a name, or none when it is fine.
    static QString ProblemOf(const QString& name);

private:
    void Init();
    void OnChange(const QString& text);
    void Register();
    void Finish();
};

} // namespace Tessaron::Tutorial
