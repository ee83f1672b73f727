#pragma once

#include "platform/scene/Node.h"

namespace Tessaron::UI {

/// Something on the main menu that a hand can point at.
class FooterItemClass : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Node, item)
    SCENE_VALUE(QVector3D, handPosition, {})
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

    /// Leaves only this item tappable.
    void PointAt(const FooterItemClass& target) const {
        for (Node* node : {mBlockPage, target.item, mHand}) {
            node->SetActive(true);
            node->BringToFront();
        }
        mHand->SetLocalPosition(target.handPosition);
    }

    void Dismiss() const {
        mBlockPage->SetActive(false);
        mHand->SetActive(false);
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
};

} // namespace Tessaron::UI
