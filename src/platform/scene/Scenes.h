#pragma once

#include "platform/core/Event.h"
#include "platform/core/Service.h"

#include <QUrl>

#include <functional>

class QQmlComponent;
class QQuickItem;
class Stage;

/// The scenes of the build and the one that is on stage. A load takes effect at the start of the next frame, so no
/// task or handler ever destroys its own owner.
class Scenes : public Service<Scenes> {
public:
    struct Entry {
        QString name;
        QUrl source;
    };

    Scenes(Stage& stage, std::vector<Entry> entries);
    ~Scenes() override;

    void Load(const QString& name);
    void Load(int index);
    void Reload() { Load(_activeName); }
    /// Loads at once. Only for code that no scene owns: start-up and tests.
    void LoadNow(const QString& name);
    /// Puts the stand-in on stage at once and readies the scene on the QML loader's thread, to load it in the frame
    /// after it is ready: the first picture of the start need not wait for a large scene. Any other load comes first.
    /// A scene that cannot be built is told to `failed`, with the stand-in still on stage.
    void LoadBehind(const QString& standIn, const QString& name, std::function<void(const QString&)> failed);
    /// Ends everything that belongs to the active scene and destroys it.
    void Unload();

    QString ActiveName() const { return _activeName; }
    QQuickItem* Root() const;

    Event<> onLoaded;

private:
    const Entry& EntryOf(const QString& name) const;

    Stage& _stage;
    std::vector<Entry> _entries;
    QString _activeName;
    std::optional<QString> _pendingName;
    std::unique_ptr<QQmlComponent> _readying;
    std::function<void(const QString&)> _readyingFailed;
    std::unique_ptr<QQuickItem> _holder;
    Scope _scope;
};
