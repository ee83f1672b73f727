#include "foundation/SmallSceneTest.h"
#include "foundation/animation/Tween.h"
#include "foundation/core/ActionScheduler.h"
#include "foundation/util/TextureDownloader.h"
#include "platform/animation/Animate.h"

#include <QScopeGuard>
#include <QTest>

namespace {

using SceneLoadTest = SmallSceneTest;

/// Touches its node as it ends, as a page does that hides a busy overlay however its task ends.
Task<> WorkOn(Node* node, Action finished) {
    // The guard runs at the normal end and also when the suspended coroutine is destroyed, so the
    // node has to outlive the task. A scene that deleted its items before ending their tasks would
    // make this call reach a dead node.
    const auto tidy = qScopeGuard([node] { node->SetActive(false); });
    co_await Wait::OneSecond();
    finished();
}

Task<Platform::HttpResponse> AnswerAfterASecond(Platform::HttpRequest) {
    co_await Wait::OneSecondRealTime();
    co_return Platform::HttpResponse::Reply(404);
}

TEST_F(SceneLoadTest, EndsWaitsTweensRequestsAndTasks) {
    Build("Behaviour { id: page; ImageWidget { id: picture } } Rotate { pulse: true } HeartBeat {}");
    platform.http.handler = AnswerAfterASecond;
    QStringList finished;
    const auto startEverything = [&] {
        auto* page = Named<Component>("page");
        auto* picture = Named<Image>("picture");
        // These callbacks run after startEverything has returned, so the local picture pointer is
        // captured by value; the list belongs to the test and can be held by reference.
        const auto note = [&finished, picture](const char* what) {
            return [&finished, picture, what] {
                picture->SetAlpha(0);
                finished << what;
            };
        };
        ActionScheduler::Instance()->CallAction(note("action"), 1);
        ActionScheduler::Instance()->RunRoutine(WorkOn(picture, note("routine")));
        page->Run(WorkOn(picture, note("task")));
        page->Run(Utilities::TextureDownloader::DownloadTextureAsync("https://pictures.test/a.png", picture));
        Tween::ScaleLerp(picture, {2, 2, 2}, 1, true, note("tween"));
        Tween::FloatLerp(0, 1, 1, false, [picture](double fill) { picture->SetFillAmount(fill); });
        Animate::NewSequence(&scope).Append(Animate::MoveX(picture, 50, 1)).AppendCallback(note("sequence"));
    };
    // Kept for the comparison at the end: the scheduler itself survives the reload, so its pending
    // work has to be ended separately.
    const ActionScheduler* scheduler = ActionScheduler::Instance();

    startEverything();
    Advance(0.5);
    // The reload comes at 0.5 s, halfway through the one-second jobs; the 2 s after it would let
    // any survivor finish.
    scenes.Reload();
    Advance(2);
    EXPECT_THAT(finished, testing::IsEmpty());
    EXPECT_FALSE(platform.http.traffic.at(0).response);

    // The second run looks up the new scene's objects and is left alone. It is the control: the
    // same jobs do finish, so the silence before came from the reload.
    startEverything();
    Advance(2);
    EXPECT_THAT(finished, testing::UnorderedElementsAre("action", "routine", "task", "tween", "sequence"));
    EXPECT_TRUE(platform.http.traffic.at(1).response);
    EXPECT_EQ(ActionScheduler::Instance(), scheduler);
}

TEST_F(SceneLoadTest, SchedulerKeepsToItsClockAndSkipsObjectsThatAreGone) {
    Build("Node { id: kept } Node { id: doomed }");
    QStringList ran;
    ActionScheduler* scheduler = ActionScheduler::Instance();
    // Even with a delay of 0 the action does not run inside the call; the list is still empty
    // before the first Advance.
    scheduler->CallAction([&] { ran << "at once"; }, 0);
    scheduler->CallAction([&] { ran << "game"; }, 1, true);
    scheduler->CallAction([&] { ran << "real"; }, 1, false);
    scheduler->CallAction([&] { ran << "stopped"; }, 1, false).Stop();
    scheduler->ChangeObjState(Named("kept"), false, 1, false);
    scheduler->ChangeObjState(Named("doomed"), false, 1, false);
    // The object goes while its change of state is pending, so the scheduler has to notice that
    // before touching it.
    delete Named("doomed");
    EXPECT_THAT(ran, testing::IsEmpty());

    // At scale 0 the game clock stands still: after 2 s the real-time actions have run, while
    // "game" waits until the scale is 1 again.
    Time::SetScale(0);
    Advance(2);
    EXPECT_THAT(ran, testing::ElementsAre("at once", "real"));
    EXPECT_FALSE(Named("kept")->ActiveSelf());

    Time::SetScale(1);
    Advance(1);
    EXPECT_EQ(ran.last(), "game");
}

TEST_F(SceneLoadTest, AStartWhoseSceneCannotBeBuiltSaysSoAndKeepsItsStandIn) {
    // One that cannot be read, and one that is read but fails while it is built: a required field left unwired.
    const QByteArray brokenScenes[] = {"import QtQuick\nItem { width: }\n",
                                       "import QtQuick\nItem {\n component Page: Item { required property Item field }"
                                       "\n Page {}\n}\n"};
    for (const QByteArray& broken : brokenScenes) {
        // Declared before the scenes, so that the files exist for as long as they may be read.
        QTemporaryDir folder;
        const auto write = [&](const QString& name, const QByteArray& text) {
            QFile file(folder.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text);
            // The file closes as it leaves this scope, which writes the text out before the scene
            // is loaded.
            return QUrl::fromLocalFile(file.fileName());
        };
        Scenes start(stage, {{"StandIn", write("StandIn.qml", "import QtQuick\nItem {}\n")},
                             {"Broken", write("Broken.qml", broken)}});
        QString failure;
        start.LoadBehind("StandIn", "Broken", [&](const QString& why) {
            failure = why;
            // What the start does next sees the stand-in still up.
            EXPECT_EQ(start.ActiveName(), "StandIn");
        });

        // The scene is readied on the QML loader's thread, whose word comes as an event.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            Step();
            return !failure.isEmpty();
        }));
        EXPECT_THAT(failure.toStdString(), testing::HasSubstr("Broken.qml"));
        EXPECT_EQ(start.ActiveName(), "StandIn");
        EXPECT_TRUE(start.Root());
    }
}

} // namespace
