// The figures that tools/bench/run measures inside one process: the real scenes, offscreen with the software
// renderer at 540 × 960, against the dev server in process, played by the test player's taps. Each figure prints
//     FIGURE<tab>figure<tab>measured<tab>target<tab>verdict
// and a line that says how it was measured.
#include "match/GameManager.h"
#include "match/board/BoardController.h"
#include "match/board/BoardItemController.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "support/game/MatchGameTest.h"

#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>

#include <malloc.h>

#include <chrono>

namespace {

using namespace std::chrono;

bool quick = false;

constexpr double FrameBudgetMs = 8;
constexpr double OpeningBudgetMs = 50;
constexpr double MostGrowth = 0.02;
constexpr int ListRows = 100;
constexpr int FramesToWatch = 10;
constexpr qint64 Day = 24 * 3600 * 1000;

void Report(const QString& figure, const QString& measured, const QString& target, bool met, const QString& how) {
    const QStringList fields{"FIGURE", figure, measured, target, met ? "met" : "MISSED"};
    std::cout << qPrintable(fields.join('\t')) << '\n' << "HOW\t" << qPrintable(figure + ": " + how) << '\n';
}

QString Ms(double value) {
    return QString::number(value, 'f', 1) + " ms";
}

/// What the process holds in memory now, in MiB. Freed heap goes back first, so that only what is held counts.
double ResidentMiB() {
    malloc_trim(0);
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.simplified().split(' ').at(1).toDouble() / 1024;
    }
    throw std::runtime_error("No VmRSS in /proc/self/status");
}

/// The heap that the dev server's world takes, in MiB: that of a second server loaded from what the first saves. What
/// a server holds besides its world is the same in both readings of a run, so it drops out of their difference.
double WorldMiB(const DevServer::Server& server) {
    const QByteArray saved = server.Save();
    malloc_trim(0);
    const auto before = static_cast<double>(mallinfo2().uordblks);
    const DevServer::Server copy({}, saved);
    return (static_cast<double>(mallinfo2().uordblks) - before) / (1024 * 1024);
}

QImage Draw() {
    return Stage::Get().Window().grabWindow();
}

/// Draws the next frame as a window on screen does: the software renderer repaints what changed into the backing store.
void Render() {
    QQuickWindow& window = Stage::Get().Window();
    if (!window.isVisible()) {
        window.show();
        // The platform says that the window is exposed through its event queue.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!window.isExposed())
            throw std::runtime_error("The offscreen window is not exposed");
    }
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &update);
}

/// Draws every frame that the test runs and times it, from the start of the frame's logic to the finished picture.
class FrameClock {
public:
    /// Paints the whole window once first, so that the first frame timed is not the first picture.
    FrameClock() {
        Render();
        FrameLoop::OnFrameStart().Add(&_scope, [this] { _began = steady_clock::now(); });
        LoopTest::afterFrame = [this] {
            Render();
            _lengths.push_back(duration<double, std::milli>(steady_clock::now() - _began).count());
        };
    }
    ~FrameClock() { LoopTest::afterFrame = nullptr; }
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    std::vector<double> Take() { return std::exchange(_lengths, {}); }

private:
    Scope _scope;
    steady_clock::time_point _began;
    std::vector<double> _lengths;
};

double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    return values.at(std::min(index, values.size() - 1));
}

class Bench : public MatchGameTest {
protected:
    /// The prompts that a long run of wins brings are for another bench; here every match starts from the menu.
    void LaunchWithoutPrompts() {
        server.SetConfiguration("PROPERTY_ALARM_REGISTER", "[999]");
        server.SetConfiguration("PROPERTY_ALARM_RATE_US", "[999]");
        LaunchToMenu();
    }

    void PlayOneMatch() {
        Me().energy.unlimitedUntil = platform.clock.Now().toMSecsSinceEpoch() + Day;
        Me().xp = Me().cups = Me().totalCups = 0;
        StartMatch();
        WinMatch();
        LeaveResult();
        // What the fakes record for tests is not the game's memory.
        log.Clear();
        wire.ClearRequests();
        platform.analytics.events.clear();
        console.clear();
        platform.audio.played.clear();
        // A line that only the fake still holds has been closed and let go by both ends.
        std::erase_if(platform.webSockets.lines, [](const auto& line) { return line.use_count() == 1; });
        for (const auto& line : platform.webSockets.lines)
            line->sent.clear(), line->delivered.clear();
        // A device's event loop delivers every posted event, and only such a delivery lets go of the places of those
        // delivered before; the frames stepped by hand deliver queued calls and deletions alone.
        QCoreApplication::sendPostedEvents();
    }
};

TEST_F(Bench, MemoryOverMatches) {
    const int matches = quick ? 20 : 100;
    constexpr int MatchesPerLoad = 5;
    constexpr int Baseline = 10;
    LaunchWithoutPrompts();
    double first = 0;
    double firstWorld = 0;
    for (int match = 1; match <= matches; ++match) {
        PlayOneMatch();
        Draw();
        if (match % MatchesPerLoad == 0) {
            Scenes::Get().Reload();
            AwaitMenu();
        }
        if (match == Baseline) {
            first = ResidentMiB();
            firstWorld = WorldMiB(server);
        }
    }
    const double last = ResidentMiB();
    const double lastWorld = WorldMiB(server);
    // The dev server shares the process, and its world grows by every match; a phone holds none of it.
    const double growth = (last - lastWorld) / (first - firstWorld) - 1;
    Report(QString("memory after %1 matches and %2 scene loads").arg(matches).arg(matches / MatchesPerLoad),
           QString("%1 MiB against %2 MiB, %3%4 %; the dev server's world %5 MiB against %6 MiB")
               .arg(last - lastWorld, 0, 'f', 1)
               .arg(first - firstWorld, 0, 'f', 1)
               .arg(growth >= 0 ? "+" : "")
               .arg(growth * 100, 0, 'f', 1)
               .arg(lastWorld, 0, 'f', 1)
               .arg(firstWorld, 0, 'f', 1),
           "≤ +2 % against after 10", growth <= MostGrowth,
           "resident memory of this process after the heap is trimmed, after match 10 and after the last, less the "
           "heap that a copy of the dev server's world takes; a match is won by taps, and the main scene is loaded "
           "again after every fifth");
}

TEST_F(Bench, MatchFrames) {
    LaunchWithoutPrompts();
    std::vector<double> turns;
    std::vector<double> results;
    for (int match = 0; match < (quick ? 1 : 3); ++match) {
        Me().energy.unlimitedUntil = platform.clock.Now().toMSecsSinceEpoch() + Day;
        StartMatch();
        FrameClock clock;
        WinMatch();
        const auto played = clock.Take();
        turns.insert(turns.end(), played.begin(), played.end());
        LeaveResult();
        const auto shown = clock.Take();
        results.insert(results.end(), shown.begin(), shown.end());
    }
    const double p99 = Percentile(turns, 0.99);
    Report("frame in a match, 99th percentile",
           QString("%1 (median %2, %3 frames); result page %4")
               .arg(Ms(p99), Ms(Percentile(turns, 0.5)))
               .arg(turns.size())
               .arg(Ms(Percentile(results, 0.99))),
           "≤ " + Ms(FrameBudgetMs), p99 <= FrameBudgetMs,
           "every frame from the first turn of a match, won by taps, until its result page shows, each timed from "
           "the start of its logic until the software renderer has painted what changed into the 540 × 960 window "
           "(offscreen); the result page's frames are shown beside it");
}

TEST_F(Bench, PageOpenings) {
    SignIn();
    for (int added = 0; added < ListRows; ++added)
        Backstage().MakeFriends(MyId(), Backstage().AddPlayer().Id());
    LaunchToMenu();
    FrameClock clock;
    double longest = 0;
    QString where;
    const std::pair<const Tessaron::UI::MenuCategory*, QString> tabs[] = {{Menu().mShop, "shop"},
                                                                          {Menu().mLeaderboard, "leaderboard"},
                                                                          {Menu().mFriends, "friends"},
                                                                          {Menu().mProfile, "profile"},
                                                                          {Menu().mHome, "home"}};
    for (const auto& [tab, name] : tabs) {
        OpenTab(tab);
        Advance(1);
        const auto lengths = clock.Take();
        if (const double slowest = *std::max_element(lengths.begin(), lengths.end()); slowest > longest)
            std::tie(longest, where) = std::pair(slowest, name);
    }
    Report("longest frame as a page or a list opens", QString("%1 (%2)").arg(Ms(longest), where),
           "≤ " + Ms(OpeningBudgetMs), longest <= OpeningBudgetMs,
           QString("the menu's tabs opened by taps, with %1 friends and more than %1 players on the leaderboard; each "
                   "frame from the tap until the page rests, timed as in a match")
               .arg(ListRows));
}

TEST_F(Bench, TapToPicture) {
    LaunchToMenu();
    Me().energy.unlimitedUntil = platform.clock.Now().toMSecsSinceEpoch() + Day;
    StartMatch();
    ASSERT_TRUE(AwaitMyTurn());
    const auto* tile = Game().BoardController()->TileOf(Backstage().BestWord(MyId()).at(0));
    const QRect box = tile->mapRectToScene(tile->boundingRect()).toAlignedRect();
    const QImage before = Draw().copy(box);
    Player::TapAt(tile->WorldPosition());
    int frames = 1;
    while (Draw().copy(box) == before && frames <= FramesToWatch) {
        Step();
        ++frames;
    }
    const QString measured = frames > FramesToWatch ? QString("unchanged after %1 frames").arg(FramesToWatch)
                                                    : QString("frame %1 after the tap").arg(frames);
    Report("tap on a tile to its changed picture", measured, "the next frame", frames == 1,
           "the pixels of the tile are compared before the tap and after each frame that follows it");
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    Stage::PrepareProcess();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    for (int index = 1; index < argc; ++index)
        quick = quick || std::string_view(argv[index]) == "--quick";

    testing::InitGoogleTest(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
