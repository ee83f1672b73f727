#include "foundation/ui/PageManager.h"

#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/core/ActionScheduler.h"
#include "foundation/ui/BackManager.h"
#include "foundation/ui/UIManager.h"

using Tessaron::Server::Analytics;
using Tessaron::UI::UIManager;

namespace {

/// "RenamePopUp" for a Tessaron::UI::RenamePopUp, whatever QML derives from it.
QString ClassNameOf(const QObject& object) {
    const QMetaObject* type = object.metaObject();
    while (QByteArray(type->className()).contains("_QML"))
        type = type->superClass();
    return QString(type->className()).section("::", -1);
}

} // namespace

void PageManager::OnCreated() {
    if (objectName().isEmpty())
        setObjectName(ClassNameOf(*this));
    if (backBtn)
        Bind(backBtn, [] { BackManager::Instance()->ApplyBack(); });
    if (auto* hub = UIManager::Instance())
        hub->RegisterAllPages(this);
}

void PageManager::Show() {
    if (_showing)
        return;
    if (auto* hub = UIManager::Instance())
        hub->CurrentPage = this;
    _showing = true;
    // A Hide while the page was hidden, as stale back actions do, must not close it now.
    _hiding.Stop();
    ActionScheduler::Instance()->CallAction(Guard([this] { OnShowAnimationEnd.Raise(); }), animationTime, false);

    mAnimator->setEnabled(true);
    mAnimator->SetActive(true);
    mAnimator->Play("Show");
    BringToFront();
    AnalyticsManager::Instance()->SendEvent(Analytics::VisitScenes, {{Analytics::ToScene, objectName()}});
}

void PageManager::Hide() {
    if (_hiding.IsRunning())
        return;
    // A page on its way out takes no more taps, and lets them through to what it covered.
    mAnimator->setEnabled(false);
    if (_showing)
        mAnimator->Play("Hide");
    _hiding = Run(HideAfterAnimation());
}

void PageManager::FinishHiding() {
    if (!IsHiding())
        return;
    _hiding.Stop();
    SwitchOff();
}

Task<> PageManager::HideAfterAnimation() {
    co_await (animationTime == 0 ? NextFrame() : Wait::PointSixSecond());
    SwitchOff();
}

void PageManager::SwitchOff() {
    _showing = false;
    mAnimator->SetActive(false);
}

void PageSlot::Assign(QObject* pageOrTemplate, QQuickItem* const* layer, const char* name) {
    _layer = layer;
    _name = name;
    _template = qobject_cast<QQmlComponent*>(pageOrTemplate);
    _page = qobject_cast<Component*>(pageOrTemplate);
    _built = _page || !_template;
    if (pageOrTemplate && !_page && !_template)
        qWarning("%s is neither a page nor a template of one", pageOrTemplate->metaObject()->className());
}

QObject* PageSlot::Source() const {
    if (_page)
        return _page;
    return _template;
}

Component* PageSlot::Get(const QMetaObject& type) const {
    // Built once: a page that is gone with its scene is not made again. A build that failed is tried at the next
    // reach, and one under way is not started again by a reach from within it.
    if (!std::exchange(_built, true)) {
        try {
            _page = Instantiate<Component>(_template, *_layer);
        } catch (const Error& error) {
            _built = false;
            throw Error(QString("Cannot build the page %1: %2").arg(_name, error.Message()));
        } catch (...) {
            _built = false;
            throw;
        }
    }
    return Checked(_page, type);
}

Component* PageSlot::IfBuilt(const QMetaObject& type) const {
    return Checked(_page, type);
}

void PageSlot::BuildAhead() const {
    if (!std::exchange(_builtAhead, true))
        Unobserved::Catch([this] { Get(); });
}

Component* PageSlot::Checked(Component* page, const QMetaObject& type) const {
    if (!page || type.cast(page))
        return page;
    // Used as the class it is not, it would read and write the wrong fields.
    throw Error(QString("The page %1 is a %2, not a %3").arg(_name, ClassNameOf(*page), type.className()));
}
