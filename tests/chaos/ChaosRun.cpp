#include "accounts/identity/UserRegistrationService.h"
#include "accounts/pages/CreateOrRestoreUserPopUp.h"
#include "accounts/profile/ProfileService.h"
#include "devserver/stage/Stage.h"
#include "foundation/text/Localize.h"
#include "foundation/ui/PageManager.h"
#include "foundation/ui/SceneHub.h"
#include "home/settings/HintPopUp.h"
#include "home/tab/HomePage.h"
#include "match/GameManager.h"
#include "match/board/BoardBase.h"
#include "match/board/BoardController.h"
#include "match/hud/HudPage.h"
#include "match/hud/parts/AnswerClass.h"
#include "match/hud/parts/BoardClass.h"
#include "match/hud/parts/TimerClass.h"
#include "server/socket/ServerComunnicator.h"
#include "shop/payment/PaidOrders.h"
#include "shop/tab/ShopPage.h"
#include "support/game/GameTest.h"
#include "support/platform/FakeWebSockets.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/hud/HudPage.h"
#include "tutorial/pages/NamePopUp.h"
#include "tutorial/pages/ResultPopUp.h"
#include "tutorial/pages/SplashPage.h"
#include "tutorial/pages/TutorialEndGamePopUp.h"
#include "tutorial/pages/TutorialMainMenu.h"
#include "tutorial/ui/TutorialLoadingPopUp.h"
#include "tutorial/ui/TutorialPopUpHandler.h"
#include "tutorial/ui/TutorialUIManager.h"

#include <QHashSeed>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <deque>
#include <random>

// A random player against a server that now and then fails, over socket lines that now and then are poor. One seed
// drives them all, so a seed replays exactly:
//
//     TESSARON_CHAOS_SEED=17 TESSARON_CHAOS_ACTIONS=500 build/test/bin/chaos_tests
//
// Whatever the player did, once the server is well again the main menu must be in reach by taps and back presses,
// no secret may reach a log or the preferences, and neither the account nor a paid order may be lost. Every third
// seed starts on a new device, whose first start leads into the tutorial; from there the way to the menu is the
// tutorial's end.

using namespace Player;
using Tessaron::Tutorial::Steps;
using Tessaron::Tutorial::TutorialManager;
using Tessaron::Tutorial::TutorialUIManager;
using Tessaron::UI::UIManager;

namespace {

constexpr int CiActions = 150;
/// How often, on the player's turn in a match, the player asks for something as the line goes bad.
constexpr double TroubleAskRate = 0.1;
constexpr double FaultRate = 0.07;
/// Moves that the player is given to find the way back to the menu.
constexpr int WayBackMoves = 120;
/// The same from inside the tutorial, which has four games to play before its end.
constexpr int TutorialWayBackMoves = 1500;
/// The parts that a way back may have: the tutorial, the menu's scene after it, and a few starts after a quit.
constexpr int WayBackParts = 5;
/// Virtual seconds within which a start must have settled, once the server is well.
constexpr double StartPatience = 120;
/// How often a player in the tutorial takes its way rather than a random action.
constexpr double TutorialWayRate = 0.3;
/// What a garbled answer may carry in place of any value.
constexpr qint64 HugeNumber = 9'007'199'254'740'991;
/// The actions within which an answer with wrong contents may still be read.
constexpr int SpoiledAnswerReach = 3;
/// How often a new socket line is a poor one, and how often a frame on a poor line comes twice or cut.
constexpr double LineFaultRate = 0.4;
constexpr double FrameFaultRate = 0.1;
/// How often a fetched board leaves the match key out, as a real server may.
constexpr double KeylessRunRate = 0.3;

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

/// A poor line between the app's socket and the server's: a slow handshake, frames that take their time, come
/// twice or cut, or a server that closes the line once it is subscribed, before the JOIN.
struct PoorLine {
    std::shared_ptr<FakeLine> app;
    std::shared_ptr<FakeLine> server;
    double handshake = 0;
    double latency = 0;
    bool mangles = false;
    bool closesAfterSubscribe = false;
    /// When a held line opens and when each waiting frame may pass, on the lines' own clock.
    double openAt = 0;
    qsizetype taken = 0;
    std::deque<std::pair<double, QString>> toApp;
    std::deque<std::pair<double, QString>> toServer;
};

class Chaos : public GameTest, public testing::WithParamInterface<int> {
protected:
    Chaos() { QHashSeed::setDeterministicGlobalSeed(); }

    void SetUp() override {
        seed = GetParam();
        random.seed(static_cast<std::mt19937_64::result_type>(seed));
        // A game server keeps to one shape of a fetched board; the seed picks which, as the dev server's own does.
        server.Backstage().SetBoardShape(seed % 2 == 0 ? DevServer::BoardShape::Envelope : DevServer::BoardShape::Run);
        wire.chance = [this](const Wire::Request& request) { return Fault(request); };
        wirePeer = platform.webSockets.peer;
        platform.webSockets.peer = [this](const std::shared_ptr<FakeLine>& line) { OnLine(line); };
        FrameLoop::OnUpdate().Add(&lineScope, [this] { CarryPoorLines(); });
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
        platform.webSockets.peer = wirePeer;
        lineScope.EndScope();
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
        // A fetched board names only its players for sure; a started game carries its key.
        if (Roll() < KeylessRunRate && route.contains("fetch_board")) {
            Note("server leaves the key out of " + route);
            rule.Edit([](Json& body) { RemoveKeys(body); });
            return rule;
        }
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
        const bool products = route.startsWith("/store/api/products");
        rule.Spoil([this, kind, where, products](Wire::Response& response) {
            if (Spoil(response, kind, where, products))
                lastSpoiled = actionsRun;
        });
        return rule;
    }

    /// A product's code, id and prices and a payment's authority go back to the server as they came, and once spoiled
    /// the server rightly refuses them: that is the server's word against itself, not a fault of the app.
    static bool IsEchoed(const QString& key, bool products) {
        return key == "code" || key == "authority" ||
               (products && (key == "id" || key == "price" || key == "currency"));
    }

    /// True when the answer is still JSON, with wrong contents.
    static bool Spoil(Wire::Response& response, int kind, quint64 where, bool products) {
        const auto isEchoed = [products](const QString& key) { return IsEchoed(key, products); };
        std::optional<Json> body = Json::TryParse(response.Text());
        if (kind == 0 || !body) {
            response.body = "<html>Bad gateway</html>";
            return false;
        }
        int count = 0;
        Walk(*body, [&](Json&, const QString& key) { count += isEchoed(key) ? 0 : 1; });
        int target = static_cast<int>(where % static_cast<quint64>(count));
        Walk(*body, [&](Json& node, const QString& key) {
            if (isEchoed(key) || target-- != 0)
                return;
            switch (kind) {
            case 1:
                node = node.IsText() ? Json(7) : Json("seven");
                break;
            case 2: {
                // Leaving out an echoed member spoils it as much as a wrong value would.
                std::optional<QString> left;
                for (const auto& [name, member] : node.IsObject() ? node.Members() : Json::Table()) {
                    if (!left && !isEchoed(name))
                        left = name;
                }
                if (left)
                    node.Remove(*left);
                else
                    node = Json();
                break;
            }
            case 3:
                node = Json::Array();
                break;
            default:
                node = Json(HugeNumber);
                break;
            }
        });
        response.body = body->Dump().toUtf8();
        return true;
    }

    /// Takes the match key out of every run, also of one that is carried as a JSON text.
    static void RemoveKeys(Json& body) {
        Walk(body, [](Json& node, const QString&) {
            if (node.IsObject() && node.Has("encryption_key")) {
                node.Remove("encryption_key");
            } else if (node.IsText() && node.ToText().contains("encryption_key")) {
                if (std::optional<Json> inner = Json::TryParse(node.ToText())) {
                    RemoveKeys(*inner);
                    node = Json(inner->Dump());
                }
            }
        });
    }

    /// Visits every value, parents first, with the key it is kept under (none in a list), and lets the visitor change
    /// it.
    static void Walk(Json& node, const std::function<void(Json&, const QString&)>& visit, const QString& key = {}) {
        visit(node, key);
        if (node.IsObject()) {
            for (auto [name, member] : node.Members()) {
                Walk(member, visit, name);
                node.Set(name, member);
            }
        } else if (node.IsArray()) {
            Json::List items = node.Items();
            for (Json& item : items)
                Walk(item, visit);
            node = Json::Array(std::move(items));
        }
    }

    // The socket's side.

    void OnLine(const std::shared_ptr<FakeLine>& line) {
        if (!isFaulty || Roll() >= LineFaultRate)
            return wirePeer(line);
        auto poor = std::make_shared<PoorLine>();
        poor->app = line;
        switch (Pick(4)) {
        case 0:
            poor->handshake = 1 + Pick(14);
            Note(QString("the socket's handshake takes %1 s").arg(poor->handshake));
            break;
        case 1:
            poor->latency = 0.2 * (1 + Pick(6));
            Note(QString("each socket frame takes %1 s").arg(poor->latency));
            break;
        case 2:
            poor->mangles = true;
            Note("socket frames come twice or cut");
            break;
        default:
            poor->closesAfterSubscribe = true;
            Note("the server closes the socket after its subscription");
            break;
        }
        poor->openAt = lineClock + poor->handshake;
        poorLines.push_back(poor);
    }

    /// Runs every frame: opens held lines and passes frames when their time has come.
    void CarryPoorLines() {
        lineClock += std::max(0.0, Time::Delta(TimeKind::Real));
        std::erase_if(poorLines, [this](const std::shared_ptr<PoorLine>& poor) { return !Carry(poor); });
    }

    /// False once the line is closed.
    bool Carry(const std::shared_ptr<PoorLine>& poor) {
        if (poor->app->IsClosed()) {
            if (poor->server)
                poor->server->Close();
            return false;
        }
        if (!poor->server) {
            if (lineClock < poor->openAt)
                return true;
            if (!Connect(poor))
                return false;
        }
        if (poor->server->IsClosed()) {
            poor->app->Close();
            return false;
        }
        for (; poor->taken < poor->server->delivered.size(); ++poor->taken)
            poor->toApp.emplace_back(lineClock + poor->latency, poor->server->delivered[poor->taken]);
        while (!poor->toApp.empty() && poor->toApp.front().first <= lineClock) {
            const QString frame = poor->toApp.front().second;
            poor->toApp.pop_front();
            const bool mangles = poor->mangles && isFaulty;
            if (mangles && Roll() < FrameFaultRate) {
                Note("a socket frame comes cut");
                poor->app->Deliver(frame.left(frame.size() / 2));
                continue;
            }
            poor->app->Deliver(frame);
            if (mangles && Roll() < FrameFaultRate) {
                Note("a socket frame comes twice");
                poor->app->Deliver(frame);
            }
        }
        while (!poor->toServer.empty() && poor->toServer.front().first <= lineClock) {
            const QString frame = poor->toServer.front().second;
            poor->toServer.pop_front();
            if (const auto receive = poor->server->onReceived)
                receive(frame);
            // The subscription is in, the JOIN not yet.
            if (poor->closesAfterSubscribe && frame.startsWith("SUBSCRIBE")) {
                poor->server->Close();
                poor->app->Close();
                return false;
            }
        }
        return true;
    }

    /// The server's end goes to the wire as an ordinary line; the app's end opens once the server's has.
    bool Connect(const std::shared_ptr<PoorLine>& poor) {
        poor->server = std::make_shared<FakeLine>(poor->app->url);
        wirePeer(poor->server);
        if (!poor->server->IsOpen()) {
            poor->app->Drop("Connection refused");
            return false;
        }
        poor->app->Accept();
        poor->app->onReceived = [this, weak = std::weak_ptr<PoorLine>(poor)](const QString& text) {
            if (const auto line = weak.lock())
                line->toServer.emplace_back(lineClock + line->latency, text);
        };
        return true;
    }

    // The player's side.

    static UIManager* Scene() { return UIManager::Instance(); }
    /// The tutorial's hub, while the tutorial runs.
    static TutorialUIManager* Guide() { return TutorialManager::Instance() ? TutorialUIManager::Instance() : nullptr; }

    void Act() {
        ++actionsRun;
        if (platform.device.quitRequested) {
            platform.device.quitRequested = false;
            Note("the app quits, and is started again");
            return RestartApp();
        }
        if (GatewayIsOpen() && Roll() < 0.5)
            return Pay(Roll() < 0.6);
        // Now and then the player in the tutorial does what it asks, and so gets on to its later games.
        if (Guide() && Roll() < TutorialWayRate)
            return TutorialMove();
        if (OnOwnTurn() && Roll() < TroubleAskRate) {
            AskThroughTrouble();
            return;
        }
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
            if (AskThroughTrouble())
                return;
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

    bool OnOwnTurn() {
        const auto* game = Tessaron::GameManager::Instance();
        if (Guide() || !game || !Scene() || !Scene()->HudPage.IsShowing() || !game->IsPlayerTurn() ||
            game->BlockTile() || game->TimerBlocked() || platform.webSockets.lines.empty() ||
            !server.Backstage().HasMatch(MyId()))
            return false;
        const DevServer::MatchView match = server.Backstage().MatchOf(MyId());
        return !match.IsFinished() && match.ownTurn;
    }

    /// On the player's turn in a match: a word or a paid command sent into a cut, a stalled reconnect or a line that
    /// died unnoticed. Once the line is back it has reached the server no more than once, and a word whose turn goes
    /// on has reached it. False when it is not the player's turn.
    bool AskThroughTrouble() {
        if (!OnOwnTurn())
            return false;
        auto* game = Tessaron::GameManager::Instance();
        DevServer::Stage& stage = server.Backstage();
        const DevServer::MatchView before = stage.MatchOf(MyId());
        auto* hud = Scene()->HudPage.get();
        const int ask = Pick(4);
        const std::vector<int> word = stage.WeakWord(MyId());
        const QString spelt = stage.Spell(MyId(), word);
        if (ask == 0) {
            for (const int cell : word) {
                if (const auto* tile = game->BoardController()->TileOf(cell))
                    TapAt(tile->WorldPosition());
            }
        }

        const std::shared_ptr<FakeLine> line = platform.webSockets.lines.back();
        const int trouble = Pick(3);
        const double seconds = trouble == 0 ? 5 + Pick(36) : trouble == 1 ? 10 + Pick(21) : 3 + Pick(6);
        if (trouble == 0) {
            Note(QString("the line is cut for %1 s").arg(seconds));
            wire.CutSocket();
        } else if (trouble == 1) {
            Note(QString("the line drops, and its reconnect takes %1 s").arg(seconds));
            wire.SlowSocket(seconds, 0);
            line->Drop();
        } else {
            Note(QString("the line dies unnoticed for %1 s").arg(seconds));
            line->onReceived = [](const QString&) {};
        }
        Advance(1);
        Button* buttons[] = {hud->answerClass->mSendBtn, hud->timerClass->extraTimeBtn, hud->board->hintBtn,
                             hud->board->shieldBtn};
        Button* button = buttons[ask];
        const bool asked = CanTap(button);
        if (asked) {
            Note("taps " + NameOf(button));
            TapAt(button->WorldPosition());
        }
        Advance(seconds - 1);
        if (trouble == 0)
            wire.RestoreSocket();
        else if (trouble == 1)
            wire.SlowSocket(0, 0);
        else
            line->Drop();

        // A line that stays poor is the way back's to judge.
        const bool settled =
            AdvanceUntil(
                [] {
                    const auto* game = Tessaron::GameManager::Instance();
                    return !game || (Tessaron::Server::Socket::ServerComunnicator::Instance()->IsOpen() &&
                                     !game->IsCatchingUp());
                },
                90) &&
            AdvanceUntil(
                [] {
                    const auto* game = Tessaron::GameManager::Instance();
                    return !game || !game->IsPlayerTurn() || !game->BlockTile();
                },
                30);
        // The scene may have been loaded anew meanwhile.
        game = Tessaron::GameManager::Instance();
        if (!settled || !game)
            return true;
        if (!asked || !stage.HasMatch(MyId()))
            return true;
        const DevServer::MatchView after = stage.MatchOf(MyId());
        if (after.id != before.id)
            return true;
        const auto grew = [&](int DevServer::Seat::*count) { return after.Own().*count - before.Own().*count; };
        EXPECT_LE(grew(&DevServer::Seat::timeResets), 1) << "a time reset went twice" << Verdict().toStdString();
        EXPECT_LE(grew(&DevServer::Seat::hints), 1) << "a hint went twice" << Verdict().toStdString();
        EXPECT_LE(grew(&DevServer::Seat::shields), 1) << "a shield went twice" << Verdict().toStdString();
        const auto sent = after.words.count(spelt) - before.words.count(spelt);
        EXPECT_LE(sent, 1) << "a word went twice" << Verdict().toStdString();
        // On the same turn only the player's own words are judged.
        if (ask == 0 && !after.IsFinished() && after.ownTurn && after.moveIndex == before.moveIndex &&
            after.words.size() == before.words.size() && !game->BlockTile())
            ADD_FAILURE() << "a word sent through trouble was lost" << Verdict().toStdString();
        return true;
    }

    /// Buttons of the main flows come up more often.
    double WeightOf(const Button* button) const {
        if (const TutorialUIManager* guide = Guide())
            return guide->HudPage->IsShowing() && guide->HudPage->isAncestorOf(button) ? 4 : 1;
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

    void TapSomething(const std::function<bool(const Button*)>& leaveOut = {}) {
        std::vector<Button*> buttons = TappableButtons();
        if (leaveOut)
            std::erase_if(buttons, leaveOut);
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

    /// The board of a match or of the tutorial, while its screen shows.
    static const Tessaron::InGame::Controller::BoardBase* ShownBoard() {
        if (const TutorialUIManager* guide = Guide())
            return guide->HudPage->IsShowing() ? TutorialManager::Instance()->GetBoard() : nullptr;
        if (!Tessaron::GameManager::Instance() || !Scene() || !Scene()->HudPage.IsShowing())
            return nullptr;
        return Tessaron::GameManager::BoardController();
    }

    void TapTiles() {
        const auto* board = ShownBoard();
        if (!board)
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
        secrets << wire.MatchKeys() << settings.defaultPassword << PlayersOwn();
        // A garbled answer may make a token of the huge number, which the server never gave out.
        secrets.removeAll(QString::number(HugeNumber));
        secrets.removeDuplicates();
        secrets.removeIf([](const QString& secret) { return secret.size() < 5; });
        return secrets;
    }

    /// The device's uuid, which signs in with the default password, and the phone numbers that the player gave.
    QStringList PlayersOwn() const {
        QStringList own;
        if (const auto* registration = Tessaron::Service::Profile::UserRegistrationService::Instance())
            own << registration->GetUuid();
        static const QRegularExpression phone("(?<!\\d)09\\d{9}(?!\\d)");
        for (const Wire::Request& request : wire.Requests()) {
            const QString sent = request.url + ' ' + QString::fromUtf8(request.body.value_or(QByteArray()));
            for (const QRegularExpressionMatch& number : phone.globalMatch(sent))
                own << number.captured();
        }
        return own;
    }

    /// The codes that the server texted and those that the player sent; too short to look for as bare numbers.
    QStringList OneTimeCodes() const {
        QStringList codes;
        for (const QString& line : console.filter("One-time code"))
            codes << line.section(' ', -1);
        for (const Wire::Request& request : wire.Requests("verify-phone-number")) {
            const QString body = request.body ? QString::fromUtf8(*request.body) : QString();
            codes << Json::TryParse(body).value_or(Json())["code"].ToText();
        }
        for (const Wire::Request& request : wire.Requests("verified-user"))
            codes << QUrlQuery(QUrl(request.url)).queryItemValue("code", QUrl::FullyDecoded);
        codes.removeDuplicates();
        // Shorter ones would be found in any number.
        codes.removeIf([](const QString& code) { return code.size() < 4; });
        return codes;
    }

    void CheckSecrets() {
        QStringList stored;
        for (const auto& [key, value] : platform.preferences.values) {
            if (const auto* text = std::get_if<QString>(&value))
                stored << key + '=' + *text;
        }
        QStringList analytics;
        for (const auto& event : platform.analytics.events) {
            for (const auto& [name, value] : event.parameters)
                analytics << event.name + ' ' + name + '=' + value;
        }
        const QString places[] = {log.Text(), server.LastSupportLog(), stored.join('\n'), analytics.join('\n')};
        const char* names[] = {"the log", "the support log", "the preferences", "the analytics"};
        const auto expectAbsent = [&](const QRegularExpression& pattern, const QString& secret) {
            for (int place = 0; place < 4; ++place)
                EXPECT_FALSE(places[place].contains(pattern)) << "A secret is in " << names[place] << ": " << secret;
        };
        for (const QString& secret : Secrets()) {
            expectAbsent(
                QRegularExpression("(^|[^A-Za-z0-9_-])" + QRegularExpression::escape(secret) + "($|[^A-Za-z0-9_-])"),
                secret);
        }
        // A four-digit code is looked for where it would be named: after a code's key, or as a stored value.
        for (const QString& code : OneTimeCodes()) {
            expectAbsent(
                QRegularExpression("(code|password)[\"'=: ]{1,4}" + QRegularExpression::escape(code) + "($|[^0-9])",
                                   QRegularExpression::CaseInsensitiveOption),
                code);
            const QRegularExpression storedAlone("=" + QRegularExpression::escape(code) + "$",
                                                 QRegularExpression::MultilineOption);
            EXPECT_FALSE(places[2].contains(storedAlone)) << "A one-time code is in the preferences: " << code;
        }
    }

    static bool IsAPagesBackButton(const Button* button) {
        for (const QQuickItem* item = button->parentItem(); item; item = item->parentItem()) {
            if (const auto* page = qobject_cast<const PageManager*>(item); page && page->backBtn == button)
                return true;
        }
        return false;
    }

    static Button* OnwardButton() {
        static const char* keys[] = {"TITLE_COMMON_CONTINUE", "TITLE_COMMON_OK",    "TITLE_COMMON_RETRY",
                                     "TITLE_COMMON_YES",      "TITLE_RESULT_CLOSE", "TITLE_WEB_CLOSE"};
        Button* found = nullptr;
        for (Button* button : TappableButtons()) {
            // A page's own back button closes it even where the back key is held back, as over the result page.
            if (IsAPagesBackButton(button))
                found = button;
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
        if (const TutorialUIManager* guide = Guide()) {
            const TutorialManager& tutorial = *TutorialManager::Instance();
            QString hand = "none";
            for (const auto* tile : tutorial.GetBoard()->AllTiles()) {
                if (tile && tile->mHandGo && tile->mHandGo->ActiveSelf()) {
                    const QQuickItem* cover = ItemAt(tile->WorldPosition());
                    hand = cover ? NameOf(cover) : "nothing";
                }
            }
            return QString("\nTutorial at step %1, index %2, paused %3, loading %4, matchmaking %5, game %6, turn %7, "
                           "tile taps %8, the hand's tile covered by %9")
                .arg(static_cast<int>(tutorial.CurrentStep()))
                .arg(tutorial.CurrentIndex())
                .arg(tutorial.GamePaused ? tutorial.GamePaused.Names() : "no")
                .arg(guide->LoadingPopUp->IsShowing())
                .arg(tutorial.matchMaking)
                .arg(tutorial.mGameId)
                .arg(tutorial.WhosTurn)
                .arg(tutorial.TakesTileTaps())
                .arg(hand);
        }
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

    // The tutorial's way: the bubbles, the presentations, words that a player who knows the boards finds, the
    // result and end pop-ups and a name. Its end is the menu.

    static Button* TappableBubble(const TutorialUIManager& guide) {
        for (const Tessaron::Tutorial::TutorialPopUpHandler* bubble :
             {guide.CommonPopUpHandler.get(), guide.Step3PopUpHandler.get(), guide.Step3_01PopUpHandler.get(),
              guide.PopUpGifHandler.get()}) {
            if (bubble->IsShowing() && CanTap(bubble->btn))
                return bubble->btn;
        }
        return nullptr;
    }

    void TapOnward(Button* button, const QString& why) {
        Note("tutorial's way: taps " + why + " " + NameOf(button));
        TapAt(button->WorldPosition());
        Advance(0.5);
    }

    /// Takes the letters of a word in the making out one by one, taps the cells and sends the word.
    void PlayTutorialWord(const std::vector<int>& cells) {
        auto* answer = Guide()->HudPage->answerClass;
        for (int letter = 0; !Guide()->HudPage->SelectedList().empty() && letter < 20 && CanTap(answer->mClearBtn);
             ++letter)
            TapAt(answer->mClearBtn->WorldPosition());
        QStringList names;
        for (const int cell : cells) {
            if (const auto* tile = TutorialManager::Instance()->GetBoard()->TileOf(cell)) {
                names << QString::number(cell);
                TapAt(tile->WorldPosition());
            }
        }
        Note("tutorial's way: plays the cells " + names.join(','));
        if (CanTap(answer->mSendBtn))
            TapAt(answer->mSendBtn->WorldPosition());
        Advance(1);
    }

    /// One move towards the tutorial's end, or a second's wait when the game has the turn.
    void TutorialMove() {
        TutorialUIManager& guide = *Guide();
        TutorialManager& tutorial = *TutorialManager::Instance();
        if (Button* onward = OnwardButton(); onward && guide.popUp->IsShowing())
            return TapOnward(onward, "the dialog's");
        if (Button* bubble = TappableBubble(guide))
            return TapOnward(bubble, "the bubble's");
        if (const auto* name = guide.mNamePopUp.get(); name->IsShowing() && CanSee(name->mInputField)) {
            if (!CanTap(name->registerBtn)) {
                Note("tutorial's way: types a name");
                Type(name->mInputField, "نیما");
                return;
            }
            return TapOnward(name->registerBtn, "register");
        }
        auto* board = tutorial.GetBoard();
        const bool canPlay = guide.HudPage->IsShowing() && tutorial.TakesTileTaps() && !tutorial.endGame &&
                             !tutorial.checkingAnswer && !guide.LoadingPopUp->IsShowing();
        const bool forcedWord = tutorial.CurrentStep() == Steps::step01 && tutorial.CurrentIndex() == 0;
        // The block page stays under the letters of the forced word.
        if (canPlay && forcedWord) {
            for (const auto* tile : board->AllTiles()) {
                if (tile && tile->mHandGo && tile->mHandGo->ActiveSelf() && CanSee(tile)) {
                    Note("tutorial's way: taps the tile under the hand");
                    TapAt(tile->WorldPosition());
                    Advance(0.5);
                    return;
                }
            }
            if (!guide.HudPage->SelectedList().empty() && CanTap(guide.HudPage->answerClass->mSendBtn)) {
                Note("tutorial's way: sends the forced word");
                TapAt(guide.HudPage->answerClass->mSendBtn->WorldPosition());
                Advance(1);
                return;
            }
        }
        for (Button* button : {guide.HudPage->blockGo, guide.HudPage->mForceHintBtn, guide.mResultPopUp->selectNameBtn,
                               guide.TutorialEndGamePopUp->mOkBtn, guide.TutorialMainMenu->startBtn}) {
            if (CanTap(button))
                return TapOnward(button, "on");
        }
        // During the forced word the guide's hand shows the letters, and between them there is nothing to play.
        if (canPlay && !forcedWord && !tutorial.IsServerGame() && tutorial.CurrentStep() != Steps::step05) {
            const std::vector<int> owned(board->ObtainedKeys.begin(), board->ObtainedKeys.end());
            return PlayTutorialWord(
                DevServer::Stage::TutorialWord(tutorial.CurrentStep() == Steps::step01 ? 0 : 1, owned));
        } else if (canPlay && tutorial.IsServerGame() && tutorial.gameWithAi && tutorial.WhosTurn == 0 &&
                   tutorial.Synced && !tutorial.GamePaused && !tutorial.useHint &&
                   !guide.HudPage->mBlock->ActiveSelf() && server.Backstage().HasMatch(MyId())) {
            return PlayTutorialWord(server.Backstage().BestWord(MyId()));
        }
        // The no-connection page and the support chat have their own ways on.
        if (Button* onward = OnwardButton())
            return TapOnward(onward, "on");
        Note("tutorial's way: waits");
        Advance(1);
    }

    /// A splash, of either scene, is up.
    static bool SplashShows() {
        if (const TutorialUIManager* guide = Guide())
            return guide->SplashPage->IsShowing();
        const UIManager* hub = Scene();
        return !hub || hub->SplashPage.IsShowing();
    }

    /// Waits for a start to settle: the splash goes to 100 %, and the menu comes a second later. A start that asks
    /// something over its splash, such as a retry, has settled too.
    void AwaitTheStart() {
        ASSERT_TRUE(AdvanceUntil([] { return AtMenu() || !TappableButtons().empty(); }, StartPatience))
            << "The start does not settle. On screen: " << SeenTexts().join(" | ").toStdString()
            << Verdict().toStdString();
    }

    static Button* Labelled(const char* key) {
        for (Button* button : TappableButtons()) {
            if (SeenTexts(button).contains(Localize(key)))
                return button;
        }
        return nullptr;
    }

    /// Quitting ends the app, which is no way back to its menu.
    static bool Quits(const Button* button) { return SeenTexts(button).contains(Localize("TITLE_UI_EXIT")); }

    /// Heals the server and looks for the way back to the menu with taps and back presses. Each part of the way has
    /// moves of its own: the tutorial, the menu's scene that its end leads to, and a start after the app has quit.
    void FindTheWayBack() {
        const bool wasFaulty = std::exchange(isFaulty, false);
        Note("the server is well again");
        Advance(10);
        int parts = 0;
        int moves = 0;
        bool inTutorial = false;
        const auto newPart = [&](bool started) {
            if (started || SplashShows())
                AwaitTheStart();
            inTutorial = Guide() != nullptr;
            moves = 0;
            ++parts;
        };
        newPart(false);
        while (!HasFatalFailure() && !AtMenu() && parts <= WayBackParts) {
            if ((Guide() != nullptr) != inTutorial) {
                Note("way back: on into the other scene");
                newPart(false);
                continue;
            }
            if (++moves > (inTutorial ? TutorialWayBackMoves : WayBackMoves))
                break;
            if (GatewayIsOpen()) {
                Pay(false);
                continue;
            }
            // The app may still quit of itself, as after a notice that it cannot go on.
            if (std::exchange(platform.device.quitRequested, false)) {
                Note("way back: the app quits, and is started again");
                RestartApp();
                newPart(true);
                continue;
            }
            if (Guide()) {
                TutorialMove();
                continue;
            }
            const std::vector<Button*> before = TappableButtons();
            Note("way back: back");
            PressBack();
            Advance(1);
            // Where the back key only asks whether to leave, the answer is to stay, and back has done nothing.
            if (Button* stay = SeesKey("MESSAGE_UI_EXIT_CONFIRMATION") ? Labelled("TITLE_COMMON_CONTINUE") : nullptr) {
                Note("way back: stays");
                TapAt(stay->WorldPosition());
                Advance(1);
                if (AtMenu())
                    continue;
            } else if (AtMenu() || TappableButtons() != before) {
                continue;
            }
            // Back does nothing here: often a button that closes or goes on, or else any button but one that quits.
            Button* onward = Roll() < 0.5 ? OnwardButton() : nullptr;
            if (onward && !Quits(onward)) {
                Note("way back: taps " + NameOf(onward));
                TapAt(onward->WorldPosition());
            } else {
                TapSomething(Quits);
            }
            Advance(1);
        }
        isFaulty = wasFaulty;
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(AtMenu()) << "No way back to the menu. On screen: " << SeenTexts().join(" | ").toStdString()
                              << Verdict().toStdString();
    }

    /// A new device's first start, which leads into the tutorial until it is finished.
    void EnterTheTutorial() {
        settings.showTutorial = true;
        for (const char* hint :
             {UIManager::FriendsTutorialShown, UIManager::LeagueTutorialShown, UIManager::LevelUpTutorialShown})
            platform.preferences.SetString(hint, hint);
        Launch();
        ASSERT_TRUE(AdvanceUntil([] { return Scene() && CanTap(Scene()->createOrRestoreUserPopUp->newUserBtn); }));
        Note("taps the new player's button");
        Tap(Scene()->createOrRestoreUserPopUp->newUserBtn);
        ASSERT_TRUE(AdvanceUntil([] { return Guide() && TappableBubble(*Guide()) != nullptr; }, 60))
            << "No tutorial. On screen: " << SeenTexts().join(" | ").toStdString();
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
    std::function<void(const std::shared_ptr<FakeLine>&)> wirePeer;
    std::vector<std::shared_ptr<PoorLine>> poorLines;
    /// Real time as the lines see it, which goes on when the app starts again.
    double lineClock = 0;
    Scope lineScope;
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
    if (seed % 3 == 0)
        EnterTheTutorial();
    else
        LaunchToMenu();
    if (HasFatalFailure())
        return;
    isFaulty = true;
    Remember();
    while (actionsRun < count) {
        Act();
        Remember();
        CheckUnobserved();
        if (HasFailure())
            return;
        // From inside the tutorial the way back is its end, which is looked for at the end of the run.
        if (actionsRun % 100 == 0 && !Guide()) {
            FindTheWayBack();
            if (HasFatalFailure())
                return;
        }
    }
    CheckTheEnd();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Chaos, testing::ValuesIn(Seeds()));

} // namespace
