#include "accounts/identity/UserRegistrationService.h"
#include "accounts/profile/ProfileService.h"
#include "foundation/text/Localize.h"
#include "foundation/ui/SceneHub.h"
#include "home/settings/HintPopUp.h"
#include "home/tab/HomePage.h"
#include "match/GameManager.h"
#include "match/board/BoardBase.h"
#include "match/hud/HudPage.h"
#include "shop/payment/PaidOrders.h"
#include "shop/tab/ShopPage.h"
#include "support/game/GameTest.h"

#include <QHashSeed>
#include <QRegularExpression>

#include <random>

// A random player against a server that now and then fails. One seed drives both, so a seed replays exactly:
//
//     TESSARON_CHAOS_SEED=17 TESSARON_CHAOS_ACTIONS=500 build/test/bin/chaos_tests
//
// Whatever the player did, once the server is well again the main menu must be in reach by taps and back presses,
// no secret may reach a log or the preferences, and neither the account nor a paid order may be lost.

using namespace Player;
using Tessaron::UI::UIManager;

namespace {

constexpr int CiActions = 150;
constexpr double FaultRate = 0.07;
/// Moves that the player is given to find the way back to the menu.
constexpr int WayBackMoves = 120;
/// The actions within which an answer with wrong contents may still be read.
constexpr int SpoiledAnswerReach = 3;

int EnvironmentInt(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

/// A few for every run, or the one that is being replayed.
std::vector<int> Seeds() {
    if (const int chosen = EnvironmentInt("TESSARON_CHAOS_SEED", 0); chosen != 0)
        return {chosen};
    return {1, 2, 3};
}

class Chaos : public GameTest, public testing::WithParamInterface<int> {
protected:
    Chaos() { QHashSeed::setDeterministicGlobalSeed(); }

    void SetUp() override {
        seed = GetParam();
        random.seed(static_cast<std::mt19937_64::result_type>(seed));
        wire.chance = [this](const Wire::Request& request) { return Fault(request); };
    }

    void TearDown() override {
        CheckUnobserved();
        if (HasFailure()) {
            std::cout << "Chaos seed " << seed << ", replay with TESSARON_CHAOS_SEED=" << seed
                      << " TESSARON_CHAOS_ACTIONS=" << actionsRun << ". What happened:\n";
            for (const QString& line : actions)
                std::cout << "  " << line.toStdString() << '\n';
        }
        wire.chance = {};
        GameTest::TearDown();
    }

    double Roll() { return std::uniform_real_distribution<double>(0, 1)(random); }
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    void Note(const QString& what) { actions << QString("%1 %2").arg(actionsRun).arg(what); }

    // The server's side.

    Wire::Rule Fault(const Wire::Request& request) {
        Wire::Rule rule;
        if (!isFaulty || Roll() >= FaultRate)
            return rule;
        const QString route = QUrl(request.url).path();
        static const int refusals[] = {401, 409, 500, 503};
        switch (Pick(9)) {
        case 0: {
            const double seconds = 1 + Pick(12);
            Note(QString("server delays %1 by %2 s").arg(route).arg(seconds));
            rule.DelayAnswer(seconds);
            return rule;
        }
        case 1:
            Note("server drops " + route);
            rule.Drop();
            return rule;
        case 2:
            Note("server drops the answer to " + route);
            rule.DropAnswer();
            return rule;
        case 3: {
            const int status = refusals[Pick(4)];
            Note(QString("server refuses %1 with %2").arg(route).arg(status));
            // A store that turns an order down has decided about it.
            if (status == 409 && route.endsWith("/purchase-orders"))
                refused << Json::TryParse(QString::fromUtf8(request.body.value_or("{}")))
                               .value_or(Json())["referenceNumber"]
                               .ToText();
            rule.Reply(status, R"({"message":"refused"})");
            return rule;
        }
        case 4:
            Note("server cuts the answer to " + route);
            rule.Garble();
            return rule;
        default:
            break;
        }
        static const char* kinds[] = {"not JSON", "a wrong type", "a missing key", "an empty list", "a huge number"};
        const int kind = Pick(5);
        // Drawn now, so that the server's work in between draws nothing.
        const quint64 where = random();
        Note(QString("server answers %1 with %2").arg(route, kinds[kind]));
        rule.Spoil([this, kind, where](Wire::Response& response) {
            if (Spoil(response, kind, where))
                lastSpoiled = actionsRun;
        });
        return rule;
    }

    /// True when the answer is still JSON, with wrong contents.
    static bool Spoil(Wire::Response& response, int kind, quint64 where) {
        std::optional<Json> body = Json::TryParse(response.Text());
        if (kind == 0 || !body) {
            response.body = "<html>Bad gateway</html>";
            return false;
        }
        int count = 0;
        Walk(*body, [&](Json&) { ++count; });
        int target = static_cast<int>(where % static_cast<quint64>(count));
        Walk(*body, [&](Json& node) {
            if (target-- != 0)
                return;
            switch (kind) {
            case 1:
                node = node.IsText() ? Json(7) : Json("seven");
                break;
            case 2:
                if (node.IsObject() && node.Size() > 0)
                    node.Remove(node.Members().begin()->first);
                else
                    node = Json();
                break;
            case 3:
                node = Json::Array();
                break;
            default:
                node = Json(qint64{9'007'199'254'740'991});
                break;
            }
        });
        response.body = body->Dump().toUtf8();
        return true;
    }

    /// Visits every value, parents first, and lets the visitor change it.
    static void Walk(Json& node, const std::function<void(Json&)>& visit) {
        visit(node);
        if (node.IsObject()) {
            for (auto [key, member] : node.Members()) {
                Walk(member, visit);
                node.Set(key, member);
            }
        } else if (node.IsArray()) {
            Json::List items = node.Items();
            for (Json& item : items)
                Walk(item, visit);
            node = Json::Array(std::move(items));
        }
    }

    // The player's side.

    static UIManager* Scene() { return UIManager::Instance(); }

    void Act() {
        ++actionsRun;
        if (platform.device.quitRequested) {
            platform.device.quitRequested = false;
            Note("the app quits, and is started again");
            return RestartApp();
        }
        if (GatewayIsOpen() && Roll() < 0.5)
            return Pay(Roll() < 0.6);
        const double roll = Roll();
        if (roll < 0.62)
            return TapSomething();
        if (roll < 0.74)
            return TapTiles();
        if (roll < 0.80)
            return SwipePager();
        if (roll < 0.87) {
            Note("back");
            PressBack();
            return;
        }
        if (roll < 0.91)
            return TypeSomething();
        if (roll < 0.95)
            return LeaveAndComeBack();
        if (roll < 0.97) {
            Note("the line drops for a moment");
            wire.CutSocket();
            Advance(0.5);
            wire.RestoreSocket();
            return;
        }
        if (roll < 0.985) {
            Note("the app is killed");
            return RestartApp();
        }
        const double seconds = 2 + Pick(20);
        Note(QString("waits %1 s").arg(seconds));
        Advance(seconds);
    }

    /// Buttons of the main flows come up more often.
    double WeightOf(const Button* button) const {
        UIManager* hub = Scene();
        if (!hub || !hub->mainMenuPage.get())
            return 1;
        const auto& menu = *hub->mainMenuPage.get();
        for (const Tessaron::UI::MenuCategory* tab : std::initializer_list<const Tessaron::UI::MenuCategory*>{
                 menu.mHome, menu.mShop, menu.mProfile, menu.mLeaderboard, menu.mFriends}) {
            if (tab && tab->btn == button)
                return 3;
        }
        if (menu.mHome && menu.mHome->home && button == menu.mHome->home->mstartBtn)
            return 8;
        if (hub->HudPage.get() && hub->HudPage->isAncestorOf(button))
            return 4;
        if (menu.shopPage && menu.shopPage->isAncestorOf(button))
            return 3;
        return 1;
    }

    static QString NameOf(const QQuickItem* item) {
        QString name = item->objectName();
        for (const QQuickItem* parent = item->parentItem(); name.isEmpty() && parent; parent = parent->parentItem())
            name = parent->objectName();
        const QStringList texts = SeenTexts(item);
        return QString("%1 [%2]").arg(name.isEmpty() ? item->metaObject()->className() : name, texts.join(" "));
    }

    /// The tutorial's scene is not part of this run.
    static bool LeadsToTheTutorial(const Button* button) {
        UIManager* hub = Scene();
        return hub && hub->mInfoPopUp.get() && button == hub->mInfoPopUp->mTutorialBtn;
    }

    void TapSomething() {
        std::vector<Button*> buttons = TappableButtons();
        std::erase_if(buttons, LeadsToTheTutorial);
        if (buttons.empty()) {
            Note("nothing to tap; waits");
            Advance(1);
            return;
        }
        std::vector<double> weights;
        for (const Button* button : buttons)
            weights.push_back(WeightOf(button));
        const Button* button = buttons.at(std::discrete_distribution<size_t>(weights.begin(), weights.end())(random));
        Note("taps " + NameOf(button));
        TapAt(button->WorldPosition());
        Advance(0.1 * Pick(10));
    }

    void TapTiles() {
        auto* board = Tessaron::GameManager::Instance() ? Tessaron::GameManager::BoardController() : nullptr;
        if (!board || !Scene() || !Scene()->HudPage.IsShowing())
            return TapSomething();
        const int taps = 1 + Pick(5);
        QStringList cells;
        for (int tap = 0; tap < taps; ++tap) {
            const int cell = Pick(60);
            if (const auto* tile = board->TileOf(cell)) {
                cells << QString::number(cell);
                TapAt(tile->WorldPosition());
            }
        }
        Note("taps the cells " + cells.join(','));
    }

    void SwipePager() {
        const float dx = (Roll() < 0.5 ? -1.0F : 1.0F) * static_cast<float>(200 + Pick(600));
        const float dy = static_cast<float>(Pick(400) - 200);
        const double seconds = 0.05 + 0.05 * Pick(8);
        Note(QString("swipes %1,%2 in %3 s").arg(dx).arg(dy).arg(seconds));
        Swipe({-dx / 2, -dy / 2, 0}, {dx / 2, dy / 2, 0}, seconds);
        Advance(0.5);
    }

    void TypeSomething() {
        const auto fields = Seen<InputField>();
        if (fields.empty())
            return TapSomething();
        static const char* texts[] = {"", "09121234567", "12345", "سارا", "a very long name that goes on", "0"};
        InputField* field = fields.at(static_cast<size_t>(Pick(static_cast<int>(fields.size()))));
        const QString text = texts[Pick(6)];
        Note(QString("types \"%1\" into %2").arg(text, NameOf(field)));
        Type(field, text);
    }

    void LeaveAndComeBack() {
        const double seconds = Roll() < 0.8 ? 1 + Pick(30) : 600 + Pick(3000);
        Note(QString("leaves the app for %1 s").arg(seconds));
        platform.device.OnFocusChanged.Raise(false);
        Step();
        platform.clock.Jump(seconds);
        platform.device.OnFocusChanged.Raise(true);
        Advance(0.5);
    }

    bool GatewayIsOpen() const {
        const FakeWebView* view = platform.webViews.Current();
        return view && view->visible && view->url.contains("/outside/gateway/");
    }

    void Pay(bool pay) {
        FakeWebView& view = *platform.webViews.Current();
        const QUrl page(view.url);
        Note(pay ? "pays at the gateway" : "cancels at the gateway");
        const QString callback = server.FinishPayment(page, pay).toString();
        if (pay)
            paid << page.fileName();
        view.Navigate(callback);
        Step();
    }

    void RestartApp() {
        CheckSecrets();
        Kill();
        platform.clock.Jump(Pick(60));
        Launch();
    }

    // What must hold.

    /// A reader that meets wrong contents reports it, and its caller gives up; any other report is a fault.
    void CheckUnobserved() {
        const QStringList errors = TakeUnobserved();
        // The answer may reach its reader an action or two later.
        if (lastSpoiled >= 0 && actionsRun - lastSpoiled <= SpoiledAnswerReach && !errors.isEmpty()) {
            Note("unobserved: " + errors.join("; "));
            return;
        }
        EXPECT_TRUE(errors.isEmpty()) << "Unobserved errors after action " << actionsRun << ": "
                                      << errors.join("; ").toStdString();
    }

    void Remember() {
        auto* registration = Tessaron::Service::Profile::UserRegistrationService::Instance();
        if (!registration || account != 0)
            return;
        if (const auto user = registration->GetUserData())
            account = user->userId;
    }

    QStringList Secrets() const {
        QStringList secrets;
        for (const auto& [key, value] : platform.protectedStorage.values)
            secrets << value;
        for (const Wire::Request& request : wire.Requests()) {
            for (const auto& [name, value] : request.headers) {
                if (name.compare("Authorization", Qt::CaseInsensitive) == 0)
                    secrets << value.section(' ', -1);
            }
        }
        for (const QString& line : console.filter("One-time code"))
            secrets << line.section(' ', -1);
        secrets << wire.MatchKeys() << settings.defaultPassword;
        secrets.removeDuplicates();
        secrets.removeIf([](const QString& secret) { return secret.size() < 5; });
        return secrets;
    }

    void CheckSecrets() {
        QStringList stored;
        for (const auto& [key, value] : platform.preferences.values) {
            if (const auto* text = std::get_if<QString>(&value))
                stored << key + '=' + *text;
        }
        const QString places[] = {log.Text(), server.LastSupportLog(), stored.join('\n')};
        const char* names[] = {"the log", "the support log", "the preferences"};
        for (const QString& secret : Secrets()) {
            const QRegularExpression word("(^|[^A-Za-z0-9_-])" + QRegularExpression::escape(secret) +
                                          "($|[^A-Za-z0-9_-])");
            for (int place = 0; place < 3; ++place)
                EXPECT_FALSE(places[place].contains(word)) << "A secret is in " << names[place] << ": " << secret;
        }
    }

    static Button* OnwardButton() {
        static const char* keys[] = {"TITLE_COMMON_CONTINUE", "TITLE_COMMON_OK",    "TITLE_COMMON_RETRY",
                                     "TITLE_COMMON_YES",      "TITLE_RESULT_CLOSE", "TITLE_WEB_CLOSE"};
        Button* found = nullptr;
        for (Button* button : TappableButtons()) {
            const QStringList texts = SeenTexts(button);
            for (const char* key : keys) {
                if (texts.contains(Localize(key)))
                    found = button;
            }
        }
        return found;
    }

    /// Why the menu is not reached.
    static QString Verdict() {
        UIManager* hub = Scene();
        if (!hub)
            return "\nNo scene";
        const Button* home = hub->mainMenuPage.get() ? hub->mainMenuPage->mHome->btn : nullptr;
        const QQuickItem* cover = home ? ItemAt(home->WorldPosition()) : nullptr;
        return QString("\nMenu showing %1, splash %2, busy %3, page %4, home button covered by %5")
            .arg(hub->mainMenuPage.IsShowing())
            .arg(hub->SplashPage.IsShowing())
            .arg(hub->mLoadingPopUp->IsShowing())
            .arg(hub->CurrentPage ? hub->CurrentPage->objectName() : "none")
            .arg(cover ? NameOf(cover) : "nothing");
    }

    static bool AtMenu() {
        UIManager* hub = Scene();
        return hub && hub->mainMenuPage.IsShowing() && !hub->SplashPage.IsShowing() &&
               !hub->mLoadingPopUp->IsShowing() && CanTap(hub->mainMenuPage->mHome->btn);
    }

    /// Heals the server and looks for the way back to the menu with taps and back presses.
    void FindTheWayBack() {
        const bool wasFaulty = std::exchange(isFaulty, false);
        Note("the server is well again");
        Advance(10);
        for (int move = 0; move < WayBackMoves && !AtMenu(); ++move) {
            if (GatewayIsOpen()) {
                Pay(false);
                continue;
            }
            // A player whom the app has left starts it again.
            if (std::exchange(platform.device.quitRequested, false)) {
                Note("way back: the app quits, and is started again");
                RestartApp();
                Advance(5);
                continue;
            }
            const std::vector<Button*> before = TappableButtons();
            Note("way back: back");
            PressBack();
            Advance(1);
            if (AtMenu() || TappableButtons() != before)
                continue;
            // Back does nothing here: often a button that closes or goes on, or else any button.
            if (Button* onward = Roll() < 0.5 ? OnwardButton() : nullptr) {
                Note("way back: taps " + NameOf(onward));
                TapAt(onward->WorldPosition());
            } else {
                TapSomething();
            }
            Advance(1);
        }
        isFaulty = wasFaulty;
        ASSERT_TRUE(AtMenu()) << "No way back to the menu. On screen: " << SeenTexts().join(" | ").toStdString()
                              << Verdict().toStdString();
    }

    void CheckTheEnd() {
        isFaulty = false;
        FindTheWayBack();
        if (HasFatalFailure())
            return;
        Note("the app is killed and started once more");
        RestartApp();
        FindTheWayBack();
        if (HasFatalFailure())
            return;
        Remember();
        const int player = Tessaron::Service::Profile::ProfileService::Instance()->UserId();
        EXPECT_EQ(player, account) << "the account has changed";
        EXPECT_TRUE(InAppPurchase::Receipts::PaidOrders::Of(player).empty());
        QStringList booked;
        for (const DevServer::Order& order : server.Orders())
            booked << order.reference;
        for (const QString& payment : paid)
            EXPECT_TRUE(booked.contains(payment) || refused.contains(payment))
                << "the paid order " << payment.toStdString() << " is lost";
        CheckSecrets();
    }

    int seed = 0;
    std::mt19937_64 random;
    bool isFaulty = true;
    int actionsRun = 0;
    QStringList actions;
    /// The payments made at the gateway, by their authority.
    QStringList paid;
    /// The orders that the store has refused.
    QStringList refused;
    int account = 0;
    /// The action during which the last answer with wrong contents went out, if any.
    int lastSpoiled = -1;
};

TEST_P(Chaos, NothingGetsStuckAndNothingIsLost) {
    const int count = EnvironmentInt("TESSARON_CHAOS_ACTIONS", CiActions);
    isFaulty = false;
    LaunchToMenu();
    isFaulty = true;
    Remember();
    while (actionsRun < count) {
        Act();
        const auto* hub = Tessaron::UI::SceneHub::Current();
        ASSERT_FALSE(hub && hub->IsTutorial()) << "The player has reached the tutorial";
        Remember();
        CheckUnobserved();
        if (HasFailure())
            return;
        if (actionsRun % 100 == 0) {
            FindTheWayBack();
            if (HasFatalFailure())
                return;
        }
    }
    CheckTheEnd();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Chaos, testing::ValuesIn(Seeds()));

} // namespace
