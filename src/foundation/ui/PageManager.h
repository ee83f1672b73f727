#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"

/// Base of every page and pop-up. The page itself is always on; Show and Hide switch its animated root.
class PageManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// The animated root, with the states "Show" and "Hide".
    SCENE_REF(Animator, mAnimator)
    /// Seconds from Show to OnShowAnimationEnd. With 0 the page also hides within a frame.
    SCENE_VALUE(double, animationTime, 0.3)
    /// Acts as the back key.
    SCENE_OPTIONAL(Button, backBtn)

    /// Does nothing while the page shows, which includes the 0.6 s after Hide.
    virtual void Show();
    virtual void Hide();

    bool IsShowing() const { return _showing; }
    /// Told to hide, and still counting as showing.
    bool IsHiding() const { return _showing && _hiding.IsRunning(); }
    /// Showing, and not on its way out.
    bool IsOpen() const { return _showing && !IsHiding(); }
    /// Ends a hide that is under way at once, so that a Show which must not be lost is accepted.
    void FinishHiding();

    Event<> OnShowAnimationEnd;

protected:
    /// Overrides call this first.
    void OnCreated() override;

    /// Runs the action when the button is tapped.
    void Bind(Button* button, Action action) { button->onClick.Add(this, std::move(action)); }

private:
    Task<> HideAfterAnimation();
    void SwitchOff();

    bool _showing = false;
    Routine _hiding;
};

/// A hub's reference to a page of a higher layer. The hub itself sees only the page base; code that includes the
/// page's header reaches all of it through the arrow.
template <class Page>
struct PageRef {
    PageManager* base = nullptr;

    Page* get() const { return static_cast<Page*>(base); }
    Page* operator->() const { return get(); }
    bool IsShowing() const { return base->IsShowing(); }
};

#define SCENE_PAGE(Type, member, property)                                                                             \
    Q_PROPERTY(PageManager* property READ property##Base WRITE property##Assign REQUIRED)                              \
    PageManager* property##Base() const {                                                                              \
        return member.base;                                                                                            \
    }                                                                                                                  \
    void property##Assign(PageManager* page) {                                                                         \
        member.base = page;                                                                                            \
    }                                                                                                                  \
    PageRef<Type> member;
