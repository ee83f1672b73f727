#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "support/game/LogRecorder.h"
#include "support/platform/FakePlatform.h"
#include "support/platform/LoopTest.h"

#include <QFile>
#include <QQmlContext>

/// A stage with a scene that the test writes itself, in place of the whole game.
class SmallSceneTest : public LoopTest {
protected:
    /// Loads a scene whose root holds these QML objects. One test has one scene.
    void Build(const QString& objects) {
        QFile file(_folder.filePath("Scene.qml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick\nimport Tessaron.Platform\nimport Tessaron.Foundation\n");
        file.write(("Node { anchors.fill: parent\n" + objects + "\n}").toUtf8());
        file.close();
        scenes.LoadNow("Scene");
    }

    template <class T = Node>
    T* Named(const QString& id) {
        auto* object = qobject_cast<T*>(qmlContext(scenes.Root())->objectForName(id));
        if (!object)
            throw Error("The scene has no such " + id);
        return object;
    }

    void TearDown() override {
        scope.EndScope();
        scenes.Unload();
        LoopTest::TearDown();
    }

private:
    QTemporaryDir _folder;

protected:
    FakePlatform platform;
    LogRecorder log;
    Stage stage;
    Scenes scenes{stage, {{"Scene", QUrl::fromLocalFile(_folder.filePath("Scene.qml"))}}};
};
