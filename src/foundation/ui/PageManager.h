#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"

#include <QPointer>

#include <type_traits>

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

    bool IsShowing() const override { return _showing; }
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

/// Where a hub keeps one page: the page itself, or a template that builds it when it is first needed, which spares the
/// scene's start every page that is not shown at once.
class PageSlot {
public:
    /// Takes a page, or a template of one, whose copy goes into the item that `layer` points to once it is built.
    /// `name` is the hub's name for the page, which its errors give.
    void Assign(QObject* pageOrTemplate, QQuickItem* const* layer, const char* name);
    /// What was assigned, for QML.
    QObject* Source() const;

    /// Builds the page if it has not been. A build that fails, or makes no `type`, raises an error that names the
    /// page, and is tried again at the next reach.
    Component* Get(const QMetaObject& type = Component::staticMetaObject) const;
    /// Null while the page has not been built.
    Component* IfBuilt(const QMetaObject& type = Component::staticMetaObject) const;
    /// Built and showing; asking does not build the page.
    bool IsShowing() const { return _page && _page->IsShowing(); }
    /// Builds the page before it is needed, as the first frames' spare time allows. Only the first call builds: a
    /// failure is reported once and left to the page's next reach, not tried again at every frame.
    void BuildAhead() const;

    PageManager* operator->() const { return static_cast<PageManager*>(Get(PageManager::staticMetaObject)); }
    operator PageManager*() const { return static_cast<PageManager*>(Get(PageManager::staticMetaObject)); }

private:
    Component* Checked(Component* page, const QMetaObject& type) const;

    mutable QPointer<Component> _page;
    QPointer<QQmlComponent> _template;
    QQuickItem* const* _layer = nullptr;
    const char* _name = "";
    mutable bool _built = false;
    mutable bool _builtAhead = false;
};

/// A hub's reference to a page of a higher layer. The hub itself sees only the page base; code that includes the
/// page's header reaches all of it through the arrow.
template <class Page>
struct PageRef {
    PageSlot base;

    Page* get() const { return static_cast<Page*>(base.Get(TypeOfPage())); }
    /// Null while the page has not been built; asking does not build it.
    Page* IfBuilt() const { return static_cast<Page*>(base.IfBuilt(TypeOfPage())); }
    Page* operator->() const { return get(); }
    /// What the page's own `IsShowing` says, whatever its base. A page not built yet has never shown, and is not built
    /// to say so.
    bool IsShowing() const { return base.IsShowing(); }

private:
    static const QMetaObject& TypeOfPage() {
        // Else IsShowing would quietly say no for good.
        static_assert(!std::is_same_v<decltype(&Page::IsShowing), bool (Component::*)() const>,
                      "A page says when it shows");
        return Page::staticMetaObject;
    }
};

/// A page, or a `Component` of one that is built into the hub's `pageLayer` when the page is first needed.
#define SCENE_PAGE(Type, member, property)                                                                             \
    Q_PROPERTY(QObject* property READ property##Source WRITE property##Assign REQUIRED)                                \
    QObject* property##Source() const {                                                                                \
        return member.base.Source();                                                                                   \
    }                                                                                                                  \
    void property##Assign(QObject* page) {                                                                             \
        member.base.Assign(page, &pageLayer, #property);                                                               \
    }                                                                                                                  \
    PageRef<Type> member;
