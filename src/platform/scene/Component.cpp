/*
 * Drives the life cycle of components through three rosters keyed by a serial that only grows. A
 * component starts as living and unborn; Awaken claims it once QML has completed it, runs
 * OnCreated and lets FollowVisibility enter it as enabled while it is visible. StepAll walks the
 * enabled ones for Start and then Update. The rosters have no lock.
 */
#include "platform/scene/Component.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <map>

namespace {

/// Components in the order of their construction.
using Roster = std::map<quint64, Component*>;

struct Rosters {
    Roster living;
    Roster unborn;
    Roster enabled;
    quint64 lastSerial = 0;
};

Rosters rosters;

// A step may add or remove components, so the next one is looked up anew each time.
template <class Step>
void ForEach(const Roster& roster, Step step) {
    for (auto entry = roster.begin(); entry != roster.end();) {
        const auto [serial, component] = *entry;
        try {
            step(*component);
        } catch (...) {
            Unobserved::Report(std::current_exception());
        }
        // With serials 3, 5 and 8, if the step on 3 destroys 5, the walk goes on at 8. A component
        // built meanwhile has a higher serial and is reached too.
        entry = roster.upper_bound(serial);
    }
}

} // namespace

Component::Component(QQuickItem* parent) : Node(parent), _serial(++rosters.lastSerial) {
    rosters.living.emplace(_serial, this);
    rosters.unborn.emplace(_serial, this);
}

Component::~Component() {
    for (Roster* roster : {&rosters.living, &rosters.unborn, &rosters.enabled})
        roster->erase(_serial);
}

void Component::Awaken() {
    // Claimed first, so that a creation step which instantiates a template awakens only that template.
    std::vector<QPointer<Component>> batch;
    ForEach(rosters.unborn, [&](Component& component) {
        if (component.isComponentComplete()) {
            batch.emplace_back(&component);
            rosters.unborn.erase(component._serial);
        }
    });
    for (const auto& component : batch) {
        if (component)
            Unobserved::Catch([&] { component->OnCreated(); });
    }
    // A second pass, so every OnCreated of the batch has run before its first OnEnable.
    for (const auto& component : batch) {
        if (component) {
            component->_created = true;
            component->FollowVisibility();
        }
    }
}

void Component::StepAll() {
    Awaken();
    ForEach(rosters.enabled, [](Component& component) {
        // Marked before the call, so a Start that throws is not tried again.
        if (!std::exchange(component._started, true))
            component.Start();
    });
    ForEach(rosters.enabled, [](Component& component) {
        // If the Start of 7 enables 4, the first walk has already passed 4, so its Update waits
        // for its Start in the next frame.
        if (component._started)
            component.Update();
    });
}

void Component::RetireAll() {
    rosters.unborn.clear();
    rosters.enabled.clear();
    // Without _created, FollowVisibility returns at once, so hiding items during the teardown
    // calls no OnDisable, and nothing that an EndScope sets off can enable these components again.
    ForEach(rosters.living, [](Component& component) { component._created = false; });
    ForEach(rosters.living, [](Component& component) { component.EndScope(); });
}

void Component::itemChange(ItemChange change, const ItemChangeData& data) {
    Node::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        FollowVisibility();
}

void Component::FollowVisibility() {
    if (!_created || _enabled == isVisible())
        return;
    // The flag and the roster change before the hook runs, so a hook that switches its own node
    // finds both up to date.
    _enabled = isVisible();
    if (_enabled)
        rosters.enabled.emplace(_serial, this);
    else
        rosters.enabled.erase(_serial);
    Unobserved::Catch([this] { _enabled ? OnEnable() : OnDisable(); });
}

QQuickItem* InstantiateItem(QQmlComponent* source, QQuickItem* parent) {
    const auto refuse = [source] {
        throw Error("Cannot build " + source->url().fileName() + ": " + source->errorString());
    };
    // A template keeps the errors of a copy that failed, and Qt would only warn that it is not ready.
    if (source->isError())
        refuse();
    QQmlContext* context = source->creationContext() ? source->creationContext() : source->engine()->rootContext();
    std::unique_ptr<QObject> copy(source->beginCreate(context));
    auto* item = qobject_cast<QQuickItem*>(copy.get());
    if (item)
        item->setParentItem(parent);
    if (copy)
        source->completeCreate();
    if (!item || source->isError())
        refuse();

    copy.release()->setParent(parent);
    Component::Awaken();
    return item;
}
