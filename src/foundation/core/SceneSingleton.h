#pragma once

#include <vector>

/// Gives a scene component its Instance: `class UIManager : public Component, public SceneSingleton<UIManager>`.
template <class T>
class SceneSingleton {
public:
    /// The newest T that still exists; null when the scene has none.
    static T* Instance() { return living.empty() ? nullptr : static_cast<T*>(living.back()); }

    SceneSingleton(const SceneSingleton&) = delete;
    SceneSingleton& operator=(const SceneSingleton&) = delete;

protected:
    SceneSingleton() { living.push_back(this); }
    ~SceneSingleton() { std::erase(living, this); }

private:
    static inline std::vector<SceneSingleton*> living;
};
