#pragma once

#include "platform/scene/Node.h"
#include "platform/widgets/Text.h"

namespace Tessaron::UI {

/// Something on the main menu that a hand can point at.
class FooterItemClass : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Node, item)
    SCENE_VALUE(QVector3D, handPosition, {})
    /// What the bubble beside the hand asks the player to do.
    SCENE_VALUE(QString, sayKey, {})
};

/// The hand over the footer. The items, the hand and the blocker are siblings, so one item can rise above the blocker.
class FooterTutorialClass : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Tessaron::UI::FooterItemClass, mProfile)
    SCENE_REF(Tessaron::UI::FooterItemClass, mFriend)
    SCENE_REF(Node, mHand)
    SCENE_REF(Node, mBlockPage)
    /// A dimmed screen with a hand alone does not say why only one button is left.
    SCENE_REF(Node, mBubble)
    SCENE_REF(Text, mSay)

    /// Leaves only this item tappable.
    void PointAt(const FooterItemClass& target) const {
        mSay->SetKey(target.sayKey);
        for (Node* node : {mBlockPage, target.item, mHand, mBubble}) {
            node->SetActive(true);
            node->BringToFront();
        }
        mHand->SetLocalPosition(target.handPosition);
    }

    void Dismiss() const {
        for (Node* node : {mBlockPage, mHand, mBubble})
            node->SetActive(false);
    }
};

/// The hand over the home tab's trophy road.
class HomePageTutorial : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Tessaron::UI::FooterItemClass, mLeague)
    SCENE_REF(Node, mHand)

    void PointAtLeague() const {
        mHand->SetActive(true);
        mHand->SetLocalPosition(mLeague->item->LocalPosition() + mLeague->handPosition);
    }
};

/// The hands that point new players at parts of the main menu.
class InGameTutorialClass : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Tessaron::UI::FooterTutorialClass, mFooterTutorialClass)
    SCENE_REF(Tessaron::UI::HomePageTutorial, mHomePageTutorial)

    void FinishShowLeagueTutorial() const { mHomePageTutorial->mHand->SetActive(false); }

    /// The road's hand, if it is out, waits unseen under the dimmed screen: one hand at a time says what to tap.
    void PointAtFooter(const FooterItemClass& target) const {
        mHomePageTutorial->mHand->SetGroupAlpha(0);
        mFooterTutorialClass->PointAt(target);
    }

    void DismissFooter() const {
        mFooterTutorialClass->Dismiss();
        mHomePageTutorial->mHand->SetGroupAlpha(1);
    }
};

} // namespace Tessaron::UI
