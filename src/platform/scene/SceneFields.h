#pragma once

// Each macro declares a public member together with the QML property that fills it, so C++ never searches a scene by
// name. Write types with their full namespace: qmllint does not look them up. QML names cannot begin with a capital;
// the _AS forms take the QML name as well.

#include <QList>
#include <QQmlListProperty>

/// An object that the scene must supply.
#define SCENE_REF(Type, name) SCENE_REF_AS(Type, name, name)
#define SCENE_REF_AS(Type, member, property)                                                                           \
    Q_PROPERTY(Type* property MEMBER member NOTIFY property##Changed REQUIRED)                                         \
    Q_SIGNAL void property##Changed();                                                                                 \
    Type* member = nullptr;

/// An object that the scene may leave out.
#define SCENE_OPTIONAL(Type, name)                                                                                     \
    Q_PROPERTY(Type* name MEMBER name NOTIFY name##Changed)                                                            \
    Q_SIGNAL void name##Changed();                                                                                     \
    Type* name = nullptr;

/// A tuning value, colour or sprite with its default.
#define SCENE_VALUE(Type, name, initial) SCENE_VALUE_AS(Type, name, name, initial)
#define SCENE_VALUE_AS(Type, member, property, initial)                                                                \
    Q_PROPERTY(Type property MEMBER member NOTIFY property##Changed)                                                   \
    Q_SIGNAL void property##Changed();                                                                                 \
    Type member = initial;

/// A list of objects, as `QList<Type*> name`.
#define SCENE_LIST(Type, name)                                                                                         \
    Q_PROPERTY(QQmlListProperty<Type> name READ name##Property)                                                        \
    QQmlListProperty<Type> name##Property() {                                                                          \
        return {this, &name};                                                                                          \
    }                                                                                                                  \
    QList<Type*> name;

/// A value that changes at run time and that QML binds its look to: `Name()`, `SetName()` and the property `name`.
#define SCENE_STATE(Type, name, Name, initial) SCENE_STATE_THEN(Type, name, Name, initial, (void)0)
/// The same, running a statement after each change.
#define SCENE_STATE_THEN(Type, name, Name, initial, effect)                                                            \
    Q_PROPERTY(Type name READ Name WRITE Set##Name NOTIFY name##Changed)                                               \
private:                                                                                                               \
    Type _##name = initial;                                                                                            \
                                                                                                                       \
public:                                                                                                                \
    Type Name() const {                                                                                                \
        return _##name;                                                                                                \
    }                                                                                                                  \
    void Set##Name(const Type& value) {                                                                                \
        if (_##name == value)                                                                                          \
            return;                                                                                                    \
        _##name = value;                                                                                               \
        effect;                                                                                                        \
        Q_EMIT name##Changed();                                                                                        \
    }                                                                                                                  \
    Q_SIGNAL void name##Changed();
