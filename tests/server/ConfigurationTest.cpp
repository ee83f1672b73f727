/*
 * Checks how the game's configuration is fetched, cached by version, read and turned into loading
 * states. The fixture signs in, records the dialogs shown in a hub and supplies loading steps that
 * can be made to fail. A typical test changes a value on the test server, reloads and compares
 * what the facade returns with the dialogs shown. Many cases look at who bears a failure: some
 * become a dialog, others have to reach the caller as an exception.
 */
#include "accounts/profile/ProfileService.h"
#include "foundation/loading/DataBaseManager.h"
#include "foundation/loading/LoadingSteps.h"
#include "foundation/text/StringHelper.h"
#include "server/config/ConfigManager.h"
#include "server/config/DataProviderService.h"
#include "server/config/GameConfigs.h"
#include "server/errors/RestClientException.h"
#include "server/settings/URLManager.h"
#include "support/game/RecordingHub.h"
#include "support/game/ServerTest.h"

using namespace Tessaron::Server;
using Tessaron::GameType;
using Tessaron::Service::Profile::ProfileService;
using LoadingState = DataBaseManager::LoadingState;
namespace Codes = SplashKeys::Configs;

namespace {

// Wraps a value in a task that needs no waiting, for callbacks that have to return one.
template <class T>
Task<T> Ready(T value) {
    co_return value;
}

// Stands in for the steps around the configuration. GameLogin runs the real startup load, while
// signing in and the step after the configuration can be told to fail.
struct Steps : LoadingSteps {
    Task<> SignIn() override {
        // Puts the result off to a later frame, so a refusal arrives after Initialize has returned
        // and not inside it.
        co_await NextFrame();
        if (refusesSignIn)
            throw Error("no token");
    }
    Task<> GameLogin() override { return GameConfigs::Instance()->LoadStartupData(); }
    void OnConfigurationLoaded() override {
        // Counted before the throw, so a load whose later step fails still counts as one whose
        // configuration came.
        ++configurationsLoaded;
        if (!failure.isEmpty())
            throw Error(failure);
    }

    // Read when the sign-in runs, so a test can clear it and try again with the same loader.
    bool refusesSignIn = false;
    /// What the steps after the configuration raise, as a page that cannot be built does.
    QString failure;
    int configurationsLoaded = 0;
};

class Configuration : public ServerTest {
protected:
    // Runs after the hub and the steps below have been built, as members are constructed before
    // the body.
    Configuration() { SignIn(); }

    static GameConfigs& Facade() { return *GameConfigs::Instance(); }

    /// As the next start of the main scene does.
    void Reload() {
        // Resetting the manager makes the next call load again instead of using what is in memory.
        // The stored preferences remain, so lists of an unchanged version can still come from
        // them. Clearing the dialogs leaves only those of this load for the checks.
        ConfigManager::Reset();
        hub.shown.clear();
        Await(Facade().GetGameConfigs());
    }

    RecordingHub hub;
    Steps steps;
};

TEST_F(Configuration, TheCacheFetchesOnlyWhatIsOutdatedMissingOrUnreadable) {
    using Numbers = std::vector<int>;
    // A stored text with its version, the version the server reports, and whether a download is
    // expected. A null text means that nothing is stored.
    struct Case {
        const char* stored;
        int storedVersion, serverVersion;
        bool fetches;
    };
    // With version 7 stored, a server at 7 or 5 keeps the cache and one at 8 replaces it. The last
    // three have equal versions but hold text that is not a list of numbers, so they are fetched
    // as well.
    const std::vector<Case> cases{{nullptr, 0, 0, true},    {"[1]", 7, 7, false}, {"[1]", 7, 5, false},
                                  {"[1]", 7, 8, true},      {"null", 7, 7, true}, {"[1", 7, 7, true},
                                  {"{\"a\":1}", 7, 7, true}};
    for (const Case& each : cases) {
        // The index comes from the element's address, which works only while the loop takes
        // elements by reference. Separate keys keep one case from finding what another has stored.
        const QString key = "Key" + QString::number(&each - cases.data());
        SCOPED_TRACE(key.toStdString());
        if (each.stored) {
            platform.preferences.SetString(key, each.stored);
            platform.preferences.SetInt(key + "_version", each.storedVersion);
        }
        // The first callback gives the server's version, the second the download. The download is
        // always 2 and the stored list 1, so the value alone shows which was used.
        const auto value = Await(DataProviderService::Instance()->FetchDataAsync<Numbers>(
            key, [&] { return Ready(each.serverVersion); }, [] { return Ready(std::optional(Numbers{2})); }));
        EXPECT_EQ(value, Numbers{each.fetches ? 2 : 1});
        EXPECT_EQ(platform.preferences.GetString(key), each.fetches ? "[2]" : "[1]");
        // A kept cache also keeps its own version: 7 stays even when the server reports 5.
        EXPECT_EQ(platform.preferences.GetInt(key + "_version", -1),
                  each.fetches ? each.serverVersion : each.storedVersion);
    }
}

TEST_F(Configuration, ListsAreDownloadedOncePerVersionAndAFailureKeepsTheOldOnes) {
    // Loads everything through a new manager, as a restart would, and returns the normal game's
    // data for comparison.
    const auto loadAll = [] {
        ConfigManager::Reset();
        auto* manager = ConfigManager::Instance();
        EXPECT_FALSE(Await(manager->GetConfigs()).empty());
        EXPECT_FALSE(Await(manager->GetSplashHint()).empty());
        EXPECT_FALSE(Await(manager->GetRules()).empty());
        Await(manager->GetGameConfig());
        EXPECT_TRUE(manager->GameConfigDataDictionary.At(GameType::Friendly).friendly);
        return manager->GameConfigDataDictionary.At(GameType::Normal);
    };
    const auto downloaded = loadAll();
    EXPECT_EQ(wire.Count(), 5);
    EXPECT_FALSE(downloaded.moveTimes.empty());
    EXPECT_FALSE(downloaded.winMessage.isEmpty());

    // Forgets the five requests of the first load, so the count below covers only the second. That
    // one needs a single request, as the lists come from the preferences.
    wire.ClearRequests();
    EXPECT_EQ(ToJson(loadAll()), ToJson(downloaded));
    EXPECT_EQ(wire.Count(), 1);

    server.SetConfiguration(Codes::VOTE_COIN, "9");
    const auto stored = platform.preferences.values;
    // The new value is on the server, but the first reload cannot fetch it: it shows a dialog and
    // leaves the preferences untouched. The rule is then spent, and the second reload reads 9.
    wire.Once("/api/config/?").Reply(500);
    Reload();
    EXPECT_EQ(hub.shown, QStringList{"UnavailableServer"});
    EXPECT_EQ(platform.preferences.values, stored);
    Reload();
    EXPECT_EQ(Facade().GetNumber(Codes::VOTE_COIN), 9);
}

TEST_F(Configuration, PricesStayAtTheirLastStepAndTheRewardIsCapped) {
    // Only the fields these calls need are set, so there are no shield prices and asking for one
    // throws.
    const Config::Model::GameConfigData game{
        .hintPrices = {10, 20, 40}, .minWinnerCoins = 10, .maxWinnerCoins = 30, .coinIncrementPerMove = 2};
    EXPECT_EQ(ConfigManager::HintPrice(game, 0), 10);
    // An index past the end takes the last price, so 5 gives 40, while a negative index is an
    // error.
    EXPECT_EQ(ConfigManager::HintPrice(game, 5), 40);
    EXPECT_THROW(ConfigManager::HintPrice(game, -1), ArgumentError);
    EXPECT_THROW(ConfigManager::ShieldPrice(game, 0), ArgumentError);
    // 16 is the minimum of 10 plus three increments of 2, so seven moves do not count as seven
    // increments. Forty moves would exceed the maximum and give 30.
    EXPECT_EQ(ConfigManager::GetWinnerCoin(game, 7), 16);
    EXPECT_EQ(ConfigManager::GetWinnerCoin(game, 40), 30);
}

TEST_F(Configuration, ReadsEveryFormOfValue) {
    // Two entries share a name, and the later one wins. The "CheckNet" entry also becomes the
    // address of the connection test.
    server.SetConfiguration(Codes::PROPERTY_SOCIAL_URLS,
                            R"([{"name":"Telegram","url":"a"},{"name":"Telegram","url":"b"},
                                                             {"name":"CheckNet","url":"https://check.test"}])");
    Reload();
    EXPECT_EQ(Facade().SocialAddress().At("Telegram"), "b");
    EXPECT_EQ(Managers::URLTools::URLManager::Instance()->url.connectionTest, "https://check.test");
    EXPECT_TRUE(Facade().AdsProviders().At("Yektanet"));
    EXPECT_EQ(Facade().GetSeasonPrizes(), server.CurrentEconomy().seasonPrizes);
    EXPECT_EQ(Facade().GetRateUsConfigs().size(), 4u);
    EXPECT_EQ(Facade().GetConfigs(Codes::PROPERTY_FAST_AI_OPPONENT_CONFIG, "createFakeUserDeadline"),
              TextOf(server.CurrentEconomy().practiceOpponentDelaySeconds));
    EXPECT_EQ(Facade().GetCoolWordsConfig().kudosLevels.size(), 3u);
    EXPECT_THROW(Facade().GetConfigs("VERSION"), ArgumentError);

    bool loaded = false;
    Facade().GetGameConfigById(86, [&] { loaded = true; });
    // The boards arrive through a callback, so they can be read only after it has run.
    ASSERT_TRUE(AdvanceUntil([&] { return loaded; }));
    EXPECT_EQ(Facade().GetTutorialBoard(0).size(), 37u);

    // An empty text has to switch the feature off without failing the load.
    server.SetConfiguration(Codes::PROPERTY_KUDOS_CONFIG, "");
    Reload();
    EXPECT_FALSE(Facade().GetCoolWordsConfig().enable);
}

TEST_F(Configuration, TutorialBoardsThatCannotBeReadFailTheirLoad) {
    // No text, no boards, and a board of two cells, where the one read in the test above has 37.
    for (const char* boards : {"", "[]", R"([["1","0"]])"}) {
        hub.shown.clear();
        server.SetConfiguration(Codes::PROPERTY_TUTORIAL_BOARDS, boards);
        bool loaded = false;
        Facade().GetGameConfigById(86, [&] { loaded = true; });
        // The wait is for the dialog, since the callback must not run when the boards cannot be
        // read.
        ASSERT_TRUE(AdvanceUntil([&] { return !hub.shown.isEmpty(); })) << boards;
        EXPECT_FALSE(loaded) << boards;
        EXPECT_EQ(hub.shown.join(','), "UnavailableServer");
    }
}

TEST_F(Configuration, ALevelEndsOnItsThreshold) {
    server.SetConfiguration(Codes::PROPERTY_XP_LEVELS, "100,300,600");
    Reload();
    // With thresholds 100, 300 and 600, an xp of 100 still belongs to level 1 and fills its bar.
    // 200 lies halfway from 100 to 300, so level 2 shows 0.5. 750 is past the last threshold: it
    // counts as level 4 but is measured against the last step, (750 - 300) / 300 = 1.5, so the
    // slider is not capped at 1.
    for (const auto& [xp, level, slider, whole] :
         {std::tuple{0, 1, 0.f, 100}, {100, 1, 1.f, 100}, {200, 2, 0.5f, 300}, {750, 4, 1.5f, 600}}) {
        ProfileService::Instance()->CurrentUserData->xp = xp;
        EXPECT_EQ(ProfileService::Instance()->GetUserLevel(), level);
        EXPECT_EQ(Facade().GetXpSlider(), slider);
        EXPECT_EQ(Facade().XpStep(), Helpers::StringHelper::FractionFormat(xp, whole));
    }
}

TEST_F(Configuration, TheGateComparesMajorVersionsUnlessTheServerIsUpdating) {
    // Only the major number counts, so 3.0.0 passes where 3.9.1 is required. It is compared as a
    // number: 10 is above 9, though as text it would come first. An updating server shows its own
    // dialog in place of the forced update.
    for (const auto& [updating, required, app, dialog] : {std::tuple{"0", "3.9.1", "3.0.0", ""},
                                                          {"0", "9", "10.1", ""},
                                                          {"0", "4.0", "3.9.9", "ForceUpdate"},
                                                          {"1", "4.0", "3.9.9", "ServerIsUpdating"}}) {
        server.SetConfiguration(Codes::PROPERTY_UPDATING, updating);
        server.SetConfiguration(Codes::Version, required);
        platform.device.appVersion = app;
        Reload();
        // The version also counts as outdated while the server is updating, so any dialog goes
        // with true.
        EXPECT_EQ(Facade().VersionIsOutOfDate(), *dialog != '\0');
        EXPECT_EQ(hub.shown.join(','), dialog);
    }
}

TEST_F(Configuration, OfTheStartupLoadOnlyTheSeasonFailsItsCaller) {
    // A failed list is handled inside the load: the caller gets no exception, the player sees a
    // dialog and the state stays at the version check.
    wire.Once("/splash-hint").Reply(503);
    Await(Facade().LoadStartupData());
    EXPECT_EQ(hub.shown, QStringList{"UnavailableServer"});
    EXPECT_EQ(DataBaseManager::Instance()->state, LoadingState::CheckVersion);

    wire.Once("/season-info").Reply(404);
    EXPECT_THROW(Await(Facade().LoadStartupData()), ServiceApi::Exceptions::NotFoundException);
    // Of the two loads, only one got as far as the step after the configuration.
    EXPECT_EQ(steps.configurationsLoaded, 1);
}

TEST_F(Configuration, WhatFailsAfterTheConfigurationCameIsNotBlamedOnTheServer) {
    steps.failure = "Cannot build the page ResultPopUp: no such file";
    // The catch is written out to compare the message, which has to arrive unchanged. A load that
    // does not throw is reported by the line after it.
    try {
        Await(Facade().LoadStartupData());
        ADD_FAILURE() << "The load went on";
    } catch (const Error& error) {
        EXPECT_EQ(error.Message(), steps.failure);
    }
    EXPECT_EQ(steps.configurationsLoaded, 1);
    // Neither the dialog nor the log line about the server may appear, since the configuration
    // itself did arrive.
    EXPECT_EQ(hub.shown, QStringList{});
    EXPECT_FALSE(log.Contains("cant get game configs")) << log.Text().toStdString();
}

TEST_F(Configuration, TheLoaderPublishesInOrderAndNeverLeavesEnd) {
    auto& loader = *DataBaseManager::Instance();
    std::vector<LoadingState> published;
    // Both events write to one list, which therefore shows their order as well as the states.
    loader.onChangeState.Add(&scope, [&] { published.push_back(loader.state); });
    loader.onFinished.Add(&scope, [&] { published.push_back(loader.state); });

    steps.refusesSignIn = true;
    loader.Initialize();
    Advance(1);
    EXPECT_EQ(hub.shown, QStringList{"UnavailableServer"});
    // A refused sign-in ends the attempt before anything is requested.
    EXPECT_EQ(wire.Count(), 0);

    steps.refusesSignIn = false;
    loader.Initialize();
    Advance(1);
    loader.FinishLoading();
    // Comes after the end on purpose: it must neither change the state nor be published.
    loader.SetLoadState(LoadingState::League);
    using enum DataBaseManager::LoadingState;
    // The first Start belongs to the refused attempt and everything after it to the second one.
    // The list ends with a single End, with no trace of League.
    EXPECT_EQ(published, (std::vector{Start, Start, Login, CheckVersion, CheckVersion, End}));
    EXPECT_EQ(loader.state, End);
}

} // namespace
