/*
 * Drives the clips by method name through Qt's meta-object system, so a clip needs no particular
 * C++ class; stopping comes before starting, and hiding the node ends what runs.
 */
#include "platform/widgets/Animator.h"

void Animator::Play(const QString& state) {
    Stop();
    SetCurrentState(state);
    for (QObject* clip : std::as_const(clips)) {
        if (clip->objectName() == state)
            QMetaObject::invokeMethod(clip, "start");
    }
}

void Animator::Stop() {
    for (QObject* clip : std::as_const(clips))
        QMetaObject::invokeMethod(clip, "stop");
}

void Animator::itemChange(ItemChange change, const ItemChangeData& data) {
    Node::itemChange(change, data);
    if (change != ItemVisibleHasChanged || data.boolValue)
        return;
    // Hidden things animate nothing, and must not come back frozen halfway.
    for (QObject* clip : std::as_const(clips)) {
        // An endless loop has no final value for complete to jump to.
        const bool endless = clip->property("loops").toInt() < 0;
        QMetaObject::invokeMethod(clip, endless ? "stop" : "complete");
    }
}
