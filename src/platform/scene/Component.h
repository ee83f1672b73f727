#pragma once

#include "platform/core/FrameLoop.h"
#include "platform/scene/Node.h"

#include <QQmlComponent>

/// A node with behaviour. It is the scope of its own tasks and handlers, which end with it or with its scene, and which
/// go on while it is merely switched off.
class Component : public Node, public Scope {
    Q_OBJECT
    QML_NAMED_ELEMENT(Behaviour)

public:
    explicit Component(QQuickItem* parent = nullptr);
    ~Component() override;

    /// Runs the creation step of every component that is built and has not had it.
    static void Awaken();
    /// Runs this frame's Start and Update steps.
    static void StepAll();
    /// Ends every component's scope while all of them are still whole; no step runs afterwards.
    static void RetireAll();

    /// Whether this shows as a page, in the sense that its own type gives; one that is no page never does. Virtual so
    /// that a hub can ask any page it has built without knowing its type.
    virtual bool IsShowing() const { return false; }

protected:
    /// Once, in scene order, when the whole scene or template is built and wired, whether switched on or not.
    virtual void OnCreated() {}
    /// Each time it becomes, or stops being, active in the hierarchy.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, in the first frame in which it is active in the hierarchy, before any Update of that frame.
    virtual void Start() {}
    /// Every frame while it is active in the hierarchy.
    virtual void Update() {}

    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void FollowVisibility();

    quint64 _serial;
    bool _created = false;
    bool _enabled = false;
    bool _started = false;
};

/// A copy of a template under a parent that owns it, with its creation step done.
QQuickItem* InstantiateItem(QQmlComponent* source, QQuickItem* parent);

template <class T>
T* Instantiate(QQmlComponent* source, QQuickItem* parent) {
    auto* copy = qobject_cast<T*>(InstantiateItem(source, parent));
    if (!copy)
        throw Error(QString("The template makes no %1").arg(T::staticMetaObject.className()));
    return copy;
}
