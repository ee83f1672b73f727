#include "platform/scene/Scenes.h"

#include "platform/core/Checked.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Component.h"
#include "platform/scene/Stage.h"

#include <QQmlComponent>
#include <QQmlEngine>

Scenes::Scenes(Stage& stage, std::vector<Entry> entries) : _stage(stage), _entries(std::move(entries)) {
    FrameLoop::OnFrameStart().Add(&_scope, [this] {
        // Emptied before the load, so a Load called while the new scene is being built is kept for
        // the next frame.
        const auto name = std::exchange(_pendingName, std::nullopt);
        if (!name)
            return;
        // The readied form stays in the engine's cache while the scene is built from it.
        const auto readied = std::move(_readying);
        const auto failed = std::exchange(_readyingFailed, nullptr);
        if (!failed) {
            LoadNow(*name);
            return;
        }
        try {
            LoadNow(*name);
        } catch (const Error& error) {
            failed(error.Message());
        }
    });
    FrameLoop::OnUpdate().Add(&_scope, Component::StepAll);
}

Scenes::~Scenes() {
    Unload();
}

const Scenes::Entry& Scenes::EntryOf(const QString& name) const {
    const auto entry = std::find_if(_entries.begin(), _entries.end(), [&](auto& each) { return each.name == name; });
    if (entry == _entries.end())
        throw ArgumentError("There is no scene " + name);
    return *entry;
}

void Scenes::Load(const QString& name) {
    // An unknown name throws before anything changes. A valid one replaces a readied scene that
    // was waiting, so its callback goes too.
    _pendingName = EntryOf(name).name;
    _readyingFailed = nullptr;
}

void Scenes::Load(int index) {
    _pendingName = At(_entries, index).name;
    _readyingFailed = nullptr;
}

void Scenes::LoadNow(const QString& name) {
    QQmlComponent source(&_stage.Engine(), EntryOf(name).source);
    // Checked before Unload, so a source that does not compile leaves the current scene on stage.
    if (source.isError())
        throw Error(source.errorString());

    Unload();
    _activeName = name;
    FrameLoop::MarkSceneLoaded();

    QQuickItem* canvas = &_stage.Canvas();
    _holder = std::make_unique<QQuickItem>(canvas);
    QQuickItem* holder = _holder.get();
    holder->setSize(canvas->size());
    QObject::connect(canvas, &QQuickItem::heightChanged, holder, [=] { holder->setSize(canvas->size()); });
    InstantiateItem(&source, holder);
    onLoaded.Raise();
}

void Scenes::LoadBehind(const QString& standIn, const QString& name, std::function<void(const QString&)> failed) {
    LoadNow(standIn);
    const Entry& entry = EntryOf(name);
    _readying = std::make_unique<QQmlComponent>(&_stage.Engine(), entry.source, QQmlComponent::Asynchronous);
    // Its errors are raised by the load itself, and reach the caller, since nothing else would end the stand-in. One
    // raised while the scene is built comes after the stand-in was put away, so the stand-in comes back first.
    const auto putBackAndFail = [this, standIn, failed = std::move(failed)](const QString& why) {
        if (_activeName != standIn)
            LoadNow(standIn);
        failed(why);
    };
    const auto loadOnceReady = [this, standIn, entry, putBackAndFail] {
        // A component that failed is no longer loading either, so it goes on to LoadNow, which
        // throws its error.
        if (!_readying->isLoading() && !_pendingName && _activeName == standIn) {
            _pendingName = entry.name;
            _readyingFailed = putBackAndFail;
        }
    };
    QObject::connect(_readying.get(), &QQmlComponent::statusChanged, loadOnceReady);
    // A component that was ready before the connection was made sends no further signal.
    loadOnceReady();
}

void Scenes::Unload() {
    if (!_holder)
        return;
    Lifetime::Scene().Stop();
    Component::RetireAll();
    Lifetime::Scene().Stop();
    // Deleted while the holder is still a whole item; as its QObject child, the scene would
    // otherwise go only after the holder's QQuickItem part.
    delete Root();
    _holder.reset();
    Lifetime::Scene().End();
    _stage.Engine().collectGarbage();
}

QQuickItem* Scenes::Root() const {
    return _holder ? _holder->childItems().value(0) : nullptr;
}
