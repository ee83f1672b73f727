/*
 * Tries out the small helpers around the game: analytics, picture downloads, camera sizes, toasts,
 * saved texts and table lookups. The fake platform stands in for the device, the network and the
 * analytics kit, and records what reaches it, so the tests call a helper and then read the record.
 * Tests that need elements build their own scene first; the others run without one. Failures that
 * a helper swallows are checked through the log.
 */
#include "foundation/SmallSceneTest.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/util/BuildSwitcher.h"
#include "foundation/util/SavingHelper.h"
#include "foundation/util/ScreenController.h"
#include "foundation/util/TableHelpers.h"
#include "foundation/util/TextureDownloader.h"
#include "foundation/util/ToastHelper.h"

#include <QBuffer>

namespace {

using Platform::HttpResponse;
using Tessaron::Server::Analytics;
using testing::ElementsAre;
using UtilitiesTest = SmallSceneTest;

// The width serves as a label: it tells later which reply a texture came from.
QByteArray PngOfWidth(int width) {
    QImage image(width, 1, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

TEST_F(UtilitiesTest, AnalyticsEventsReachTheKitOnceAndInOrder) {
    const TextMap parameters{{Analytics::ToScene, "Shop"}, {Analytics::From, "Home"}};
    AnalyticsManager::Instance()->SendEvent(Analytics::VisitScenes, parameters);
    AnalyticsManager::Instance()->SendMetrixEvent("abcde", parameters);

    EXPECT_TRUE(platform.analytics.collectionEnabled);
    // Two calls were made but one event is recorded: the second call adds nothing to this kit.
    EXPECT_EQ(platform.analytics.events.size(), 1);
    EXPECT_THAT(platform.analytics.Named("Visit_Scenes"), ElementsAre(parameters));
}

TEST_F(UtilitiesTest, InsideTheEditorOnlyPurchasesAreSent) {
    // Must be set before the first event, since collection is expected to be off as well.
    platform.device.isEditor = true;
    AnalyticsManager::Instance()->SendEvent(Analytics::LoadPlayer);
    AnalyticsManager::Instance()->SendPurchaseEvent({{"value", 5}});

    EXPECT_FALSE(platform.analytics.collectionEnabled);
    ASSERT_EQ(platform.analytics.events.size(), 1);
    EXPECT_EQ(platform.analytics.events[0].name, "purchase");
}

TEST_F(UtilitiesTest, FailedDownloadsKeepTheOldPictureAndAlwaysHideTheIndicator) {
    Build("ImageWidget { id: picture } Node { id: spinner; active: false }");
    auto* picture = Named<Image>("picture");
    const auto download = [&](const HttpResponse& response) {
        // The handler keeps its own copy of the response. In the last download below the argument
        // is a temporary that is gone at the end of that statement, before the task is awaited.
        platform.http.Answer([response](const Platform::HttpRequest&) { return response; });
        return Utilities::TextureDownloaderExtensions::DownloadTextureAsync(picture, "https://pictures.test/a",
                                                                            Named("spinner"));
    };

    // The first reply succeeds and sets a picture of width 3. The others must leave it: a 404 even
    // though its body is a valid picture, a 200 whose body is no picture, and no answer at all.
    for (const auto& response : {HttpResponse::Reply(200, PngOfWidth(3)), HttpResponse::Reply(404, PngOfWidth(9)),
                                 HttpResponse::Reply(200, "<html>"), HttpResponse::NoReply()}) {
        Task<> task = download(response);
        // While the download runs the indicator takes the picture's place; afterwards they swap
        // back, whatever the outcome.
        EXPECT_TRUE(Named("spinner")->ActiveSelf() && !picture->ActiveSelf());
        Await(std::move(task));
        EXPECT_TRUE(!Named("spinner")->ActiveSelf() && picture->ActiveSelf());
        EXPECT_EQ(picture->Texture().width(), 3);
    }
    EXPECT_EQ(log.Count("Error downloading texture from https://pictures.test/a: "), 3);

    // An empty address must not cause a request, so the number of requests is compared before and
    // after.
    const auto asked = platform.http.RequestsTo("").size();
    Await(Utilities::TextureDownloaderExtensions::DownloadTextureAsync(picture, "", Named("spinner")));
    EXPECT_EQ(platform.http.RequestsTo("").size(), asked);
    EXPECT_TRUE(!Named("spinner")->ActiveSelf() && picture->ActiveSelf());
    EXPECT_EQ(picture->Texture().width(), 3);

    // The picture is deleted while its download is under way. The task must still finish and hide
    // the indicator without touching the deleted element.
    Task<> orphaned = download(HttpResponse::Reply(200, PngOfWidth(5)));
    delete picture;
    Await(std::move(orphaned));
    EXPECT_FALSE(Named("spinner")->ActiveSelf());
}

TEST_F(UtilitiesTest, CameraTakesTheFirstSettingThatFitsTheScreen) {
    // "16-9" has no colon and "9:0" would divide by zero, which makes the two logged errors. 9:16
    // and 18:32 are the same ratio, so the earlier one wins with 900. The far camera has no
    // setting that fits and keeps its default size.
    Build(R"(Camera { id: near } Camera { id: far }
        ScreenController { camera: near; settings: [RatioSetting { ratio: "16-9" }, RatioSetting { ratio: "9:0" },
            RatioSetting { ratio: "9:16"; cameraSize: 900 }, RatioSetting { ratio: "18:32"; cameraSize: 800 }] }
        ScreenController { camera: far; settings: RatioSetting { ratio: "9:19.5"; cameraSize: 700 } })");
    Step();
    EXPECT_EQ(Named<Camera>("near")->OrthographicSize(), 900);
    EXPECT_EQ(Named<Camera>("far")->OrthographicSize(), Camera::DefaultSize);
    EXPECT_EQ(log.Count("Invalid aspect ratio: "), 2);
}

TEST_F(UtilitiesTest, AToastIsNotRepeatedWhileItIsUp) {
    using ToastPlugin::ToastHelper::ShowToast;
    using Toast = FakeDevice::Toast;
    // The second "a" comes after a step of 2 and is shown again; those after a further step of 1
    // are held back, even with the flag set. An empty text shows nothing, and "b" passes because
    // it differs from the toast that is up.
    ShowToast("a");
    Step(2);
    ShowToast("");
    ShowToast("a");
    Step(1);
    ShowToast("a", true);
    ShowToast("a");
    ShowToast("b", true);
    EXPECT_THAT(platform.device.toasts, ElementsAre(Toast{"a"}, Toast{"a"}, Toast{"b", true}));
}

TEST_F(UtilitiesTest, SavedTextsComeBackAndFailuresAreTold) {
    using namespace Tools::SavingHelper;
    EXPECT_EQ(Load("deck"), std::nullopt);
    Save("deck", "a much longer text");
    // The second text is shorter than the first, so leftovers of the old content would show up in
    // the comparison.
    Save("deck", "سلام");
    EXPECT_EQ(Load("deck"), "سلام");
    EXPECT_THROW(Save("no/such/folder", "text"), Error);
}

TEST_F(UtilitiesTest, TablesTellAbsentFromNullAndAreFoundByAnEnumsName) {
    const Json table = Json::Parse(R"({"purchaseType":"Myket","price":null})");
    // A key whose value is null counts as present; a table that is itself null holds no keys.
    EXPECT_TRUE(Tools::HashtableUtils::TryGetValue(table, "price"));
    EXPECT_FALSE(Tools::HashtableUtils::TryGetValue(Json(), "price"));

    // Before the switch the current store matches no table, which gives null. Afterwards its name
    // equals the table's purchaseType, and the null entry ahead of it in the list is passed over.
    EXPECT_TRUE(Helpers::ShopItemsHelper::GetDictionary(BuildSwitcher::Store(), {table}).IsNull());
    BuildSwitcher::ChangeToMyket();
    EXPECT_EQ(Helpers::ShopItemsHelper::GetDictionary(BuildSwitcher::Store(), {Json(), table}), table);
}

} // namespace
