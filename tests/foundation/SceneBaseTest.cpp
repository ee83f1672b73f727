/*
 * Loads two scenes in turn and checks that each has a localization controller and names Persian in
 * the support text.
 */
#include "foundation/log/ShareLogClass.h"
#include "foundation/text/LocalizationController.h"
#include "platform/scene/Scenes.h"
#include "support/game/GameTest.h"

namespace {

using SceneBaseTest = GameTest;

TEST_F(SceneBaseTest, EverySceneSelectsPersianAndKeepsASupportLog) {
    Log::Close();
    LaunchEmpty();
    for (const char* scene : {"TUTORIAL", "Main"}) {
        Scenes::Get().Load(scene);
        Step();
        EXPECT_NE(Tessaron::Localization::LocalizationController::Instance(), nullptr) << scene;
        // A count of 1 also refuses a line repeated by the second load.
        EXPECT_EQ(ShareLogClass::CreatTextData().count("Language is : Persian"), 1) << scene;
    }
}

} // namespace
