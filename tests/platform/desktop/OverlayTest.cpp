/*
 * Tests the desktop's advertisement, share notice, log console and web view in a real window. The
 * fixtures build on each other: Overlay shows a stage, Advertisement adds rewarded ads, and
 * Browser adds a web view. Sheets and notices are driven by Advance and by key or mouse events
 * sent to the window. The browser works in real time, so its tests load pages from loopback
 * servers and wait with PumpUntil until the view's signals have put the expected text into a list.
 */
#include "Loopback.h"

#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/kits/DesktopAds.h"
#include "platform/desktop/kits/DesktopConsole.h"
#include "platform/desktop/overlay/Notice.h"
#include "platform/desktop/overlay/SystemSheet.h"
#include "platform/desktop/web/BrowserWebViews.h"
#include "platform/log/SystemLog.h"
#include "platform/scene/Input.h"
#include "platform/scene/Stage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>

using namespace Platform;

namespace {

class Overlay : public LoopTest {
protected:
    Overlay() {
        stage.Window().resize(540, 960);
        stage.Window().show();
    }

    // Takes the first match among the overlay's direct children. An item faded to opacity 0 counts
    // as gone even if it has not been deleted yet, and null means that none is showing.
    template <class T>
    T* Shown() {
        for (QQuickItem* item : stage.Overlay().childItems()) {
            if (auto* found = qobject_cast<T*>(item); found && found->isVisible() && found->opacity() > 0)
                return found;
        }
        return nullptr;
    }

    /// Draws the window, and saves it as NAME.png when TESSARON_PICTURES names a folder.
    void Picture(const QString& name) {
        const QImage picture = stage.Window().grabWindow();
        if (const QString folder = qEnvironmentVariable("TESSARON_PICTURES"); !folder.isEmpty())
            picture.save(folder + '/' + name + ".png");
    }

    Stage stage;
};

class Advertisement : public Overlay {
protected:
    Advertisement() {
        // Keeps unrewarded closings too, so a test can check how many advertisements ended as well
        // as how.
        ads.OnRewardedClosed.Add(&scope, [this](const QString&, bool isRewarded) { rewards.push_back(isRewarded); });
        ads.PrepareRewarded("zone");
    }

    DesktopAds ads;
    std::vector<bool> rewards;
};

TEST_F(Advertisement, RewardsOnceWhenWatchedToTheEnd) {
    ads.Show("zone");
    Advance(1.2);
    Picture("system-advertisement");
    // Asks again while the first advertisement is still up. The single reward expected below shows
    // that this neither restarts it nor queues another.
    ads.Show("zone");
    Advance(30);

    EXPECT_EQ(rewards, std::vector{true});
    EXPECT_FALSE(Shown<AdSheet>());
    // PrepareRewarded was called just once, in the fixture, so the zone has to load its next
    // advertisement by itself.
    EXPECT_TRUE(ads.IsLoaded("zone"));
}

TEST_F(Advertisement, ClosedEarlyGivesNothingAndKeepsTheBackKeyFromTheGame) {
    int backPresses = 0;
    Input::Get().onBack.Add(&scope, [&] { ++backPresses; });

    ads.Show("zone");
    Advance(3);
    const Button* close = Shown<AdSheet>()->closeButton;
    // The click is sent to the window at the button's centre, so it takes the same way as a
    // player's and fails if something covers the button.
    QTest::mouseClick(&stage.Window(), Qt::LeftButton, {}, close->mapToScene(close->boundingRect().center()).toPoint());
    Advance(0.1);
    ads.Show("zone");
    QTest::keyClick(&stage.Window(), Qt::Key_Escape);
    Advance(0.1);

    EXPECT_EQ(rewards, (std::vector{false, false}));
    EXPECT_EQ(backPresses, 0);
    // With no advertisement up the same key does reach the game. This proves that the listener
    // works, and so that the zero above means the key was held back.
    QTest::keyClick(&stage.Window(), Qt::Key_Escape);
    EXPECT_EQ(backPresses, 1);
}

TEST_F(Overlay, SharingCopiesAndSaysSoForAWhile) {
    DesktopDevice device({}, false);
    device.Share({.text = "بیا بازی کنیم!", .url = "https://example.org/invite"});
    Advance(1);
    Picture("system-share");

    EXPECT_EQ(QGuiApplication::clipboard()->text(), "بیا بازی کنیم!\nhttps://example.org/invite");
    EXPECT_TRUE(Shown<Notice>());
    // The notice is up after one second and has to be gone after five.
    Advance(4);
    EXPECT_FALSE(Shown<Notice>());
}

TEST_F(Overlay, OnlyAMinimisedWindowIsInTheBackground) {
    DesktopDevice device({}, false);
    std::vector<bool> changes;
    device.OnFocusChanged.Add(&scope, [&](bool hasFocus) { changes.push_back(hasFocus); });

    QWindow rival;
    rival.show();
    rival.requestActivate();
    // Waits until the rival is really active, as the stage's loss of activation has to have
    // happened before the list is checked for being empty.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rival));
    stage.Window().showMaximized();
    EXPECT_TRUE(changes.empty());

    stage.Window().showMinimized();
    stage.Window().showNormal();
    // Minimising gives the one false and restoring the one true; neither the rival nor maximising
    // adds an entry.
    EXPECT_EQ(changes, (std::vector{false, true}));
}

TEST_F(Overlay, TheConsoleShowsTheLog) {
    DesktopConsole console;
    SystemLog::Write(LogType::Log, "Starting request to https://example.org/api/config with method GET");
    SystemLog::Write(LogType::Error, "Socket lost");
    QTest::keyClick(&stage.Window(), Qt::Key_F12);
    Picture("system-console");

    ASSERT_TRUE(Shown<ConsoleSheet>());
    // The error was written last, so the newest line comes first.
    EXPECT_EQ(Shown<ConsoleSheet>()->Lines().first(), "Socket lost");
    QTest::keyClick(&stage.Window(), Qt::Key_Escape);
    Step();
    EXPECT_FALSE(Shown<ConsoleSheet>());
}

class Browser : public Overlay {
protected:
    Browser() {
        // The view is declared further down but, as a member, is already built when this body
        // runs.
        view->OnLoaded.Add(&scope, [this](const QString& url) { events << "loaded " + url; });
        view->OnMessage.Add(&scope, [this](const QString& text, const QString& from) { events << text + " " + from; });
        view->OnHttpError.Add(&scope, [this](const QString& status) { events << "status " + status; });
        view->OnError.Add(&scope, [this](const QString&) { events << "error"; });
        view->OnHooked.Add(&scope, [this](const QString& url) { events << "hooked " + url; });
        view->SetVisible(true);
    }

    static void Serve(LoopbackServer& server, int status, const QByteArray& page) {
        server.onRequest = [=](auto&, QTcpSocket& socket) {
            socket.write(LoopbackServer::Reply(status, page, "Content-Type: text/html\r\n"));
        };
    }

    // Matches the whole text of an event. Events stay in the list, so one that came before the
    // call counts as well.
    [[nodiscard]] testing::AssertionResult Sees(const QString& event) {
        if (PumpUntil([&] { return events.contains(event); }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "Saw only: " << events.join(", ").toStdString();
    }

    std::unique_ptr<WebView> view = BrowserWebViews().Create();
    QStringList events;
};

TEST_F(Browser, PagesAndTheAppTalkAndASecretStaysInItsOrigin) {
    LoopbackServer site;
    LoopbackServer bank;
    Serve(site, 200, "<script>tessaron.postMessage('early')</script>");
    Serve(bank, 200, "<p>bank</p>");
    const QString origin = site.Url("");
    view->SetMargins({20, 100, 40, 960});

    view->Load(site.Url("/start?a=b%20c"));
    ASSERT_TRUE(Sees("loaded " + site.Url("/start?a=b%20c")));
    EXPECT_TRUE(Sees("early " + origin));

    // One page pixel is one window pixel.
    view->EvaluateScript("tessaron.postMessage(innerWidth + 'x' + innerHeight);", origin);
    // The margins are halved on this 540x960 window: (20 + 40) / 2 = 30 off the width and (100 +
    // 960) / 2 = 530 off the height leave 510x430.
    EXPECT_TRUE(Sees("510x430 " + origin));

    view->EvaluateScript(QString("tessaron.postMessage('leaving'); location = '%1';").arg(bank.Url()));
    ASSERT_TRUE(Sees("loaded " + bank.Url()));
    EXPECT_TRUE(Sees("leaving " + origin));
    // The origin given is the site's but the bank's page is showing, so this script must not run.
    // The next one names no origin and runs on whatever page is there. Once its message has come,
    // the secret one would have come too.
    view->EvaluateScript("tessaron.postMessage('secret');", origin);
    view->EvaluateScript("tessaron.postMessage('public');");
    EXPECT_TRUE(Sees("public " + bank.Url("")));
    EXPECT_TRUE(events.filter("secret").isEmpty());

    view->EvaluateScript("location = 'app://hook';");
    EXPECT_TRUE(Sees("hooked app://hook"));
}

TEST_F(Browser, OfAMessageTooLongOnlyEnoughLeavesThePageToShowThatItIs) {
    LoopbackServer site;
    Serve(site, 200, "<p>chatty</p>");
    view->Load(site.Url());
    ASSERT_TRUE(Sees("loaded " + site.Url()));
    std::vector<qsizetype> lengths;
    view->OnMessage.Add(&scope, [&](const QString& text, const QString&) { lengths.push_back(text.size()); });

    constexpr qsizetype Most = WebView::MaxMessageLength;
    // The first two messages arrive whole, and the one of 50000000 is cut to Most + 1. The
    // receiver can thus tell a message that is too long from one that just fits. The closing 'end'
    // accounts for the 3, and its arrival means that the others are in.
    view->EvaluateScript(QString("for (const n of [%1, %2, 50000000]) tessaron.postMessage('x'.repeat(n));"
                                 "tessaron.postMessage('end');")
                             .arg(Most)
                             .arg(Most + 1));
    ASSERT_TRUE(Sees("end " + site.Url("")));
    EXPECT_EQ(lengths, (std::vector<qsizetype>{Most, Most + 1, Most + 1, 3}));
}

TEST_F(Browser, AFailedPageIsNeverReportedAsLoaded) {
    LoopbackServer site;
    Serve(site, 500, "<p>broken</p>");
    view->Load(site.Url());
    EXPECT_TRUE(Sees("status 500"));
    // The temporary server is destroyed at the end of this statement, so nobody listens at the
    // address any more.
    view->Load(LoopbackServer().Url());
    EXPECT_TRUE(Sees("error"));

    Serve(site, 200, "<p>mended</p>");
    view->Load(site.Url("/again"));
    ASSERT_TRUE(Sees("loaded " + site.Url("/again")));
    // Only the mended page counts; the status 500 and the refused connection must have added no
    // "loaded" of their own.
    EXPECT_EQ(events.filter("loaded").size(), 1);
}

} // namespace
