/*
 * Drives the in-game web view with a fake page and checks what passes between the two. A test
 * opens an address, lets the page navigate, post messages or fail, and moves the clock by hand so
 * that pending work gets done. It then reads the scripts sent to the page, the log, the overlay
 * and the purchase callbacks. Most cases turn on the page's current address, which decides whether
 * it may have the token or report a payment, and on the limits for what a page may write to the
 * log.
 */
#include "accounts/profile/Profile.h"
#include "foundation/log/Console.h"
#include "server/auth/AuthManager.h"
#include "server/legacy/ServerManager.h"
#include "shop/web/PageLog.h"
#include "shop/web/WebViewManager.h"
#include "shop/web/WebViewPopUp.h"
#include "support/game/GameTest.h"

#include <QJSEngine>

using Tessaron::Server::AuthManager;
using Tessaron::Server::ServerManager;
using Tessaron::WebView::PageLog;
using Tessaron::WebView::WebViewManager;

namespace {

class WebPages : public GameTest {
protected:
    void SetUp() override { LaunchToMenu(); }

    static WebViewManager& Web() { return *WebViewManager::Instance(); }
    FakeWebView& Page() const { return *platform.webViews.Current(); }
    static QString Token() { return Await(AuthManager::Instance()->GetAccessToken()); }

    // The load has to be finished as well as started before the tests look for the page's first
    // messages.
    void OpenOwnPage() {
        Web().OpenUrl(settings.urls.webview, 0, 0, 0, 0);
        Page().FinishLoad();
    }

    /// Runs the scripts sent since the last call as a page would, and gives the messages with this key.
    std::vector<Json> Received(const QString& key) const {
        Advance(0.3);
        // The receiver defined here returns its argument, so evaluating a script gives back the
        // text that a real page would be handed. This also proves that the script is valid
        // JavaScript after quoting.
        QJSEngine page;
        page.evaluate("function " + settings.pageReceiver + "(text) { return text }");
        std::vector<Json> messages;
        // Taking the list empties it. Messages with other keys are dropped along with it, so
        // asking for one key loses the others sent in the same span.
        for (const QString& script : std::exchange(Page().scripts, {})) {
            if (const Json message = Json::Parse(page.evaluate(script).toString()); message["key"].ToText() == key)
                messages.push_back(message["data"]);
        }
        return messages;
    }

    QStringList ReceivedTokens() const {
        QStringList tokens;
        for (const Json& data : Received("accessToken"))
            tokens << data.At("token").ToText();
        return tokens;
    }
};

TEST_F(WebPages, AnOwnPageLearnsWhoPlaysAndFollowsTheToken) {
    // Closing and reloading with nothing open must not create a view.
    Web().CloseWebView();
    Web().ReloadWebView();
    EXPECT_TRUE(platform.webViews.views.empty());

    OpenOwnPage();
    EXPECT_EQ(Received("initData"),
              std::vector{Json::Object({{"userId", MyId()}, {"platform", "Android"}, {"language", "fa"}})});
    // Opened again because reading initData above also used up the first token message. The second
    // opening reuses the same view.
    OpenOwnPage();
    const QString first = Token();
    EXPECT_EQ(ReceivedTokens(), QStringList{first});
    EXPECT_EQ(platform.webViews.views.size(), 1U);

    Page().PostMessage(R"({"key":"unauthorized"})");
    // Read before Token() below, since collecting the messages moves the clock and lets the
    // renewal finish.
    const QStringList renewed = ReceivedTokens();
    EXPECT_NE(Token(), first);
    // The page is told twice, and both times it must be the new token, not the one it complained
    // about.
    EXPECT_EQ(renewed, QStringList(2, Token()));
    EXPECT_FALSE(log.Contains(first));
    EXPECT_FALSE(log.Contains(Token()));

    // Quotes, a backslash, a comment sign and two kinds of line break could each end a script
    // string early. The token must still arrive unchanged.
    const QString awkward = "it's \\ \"');alert(1)//\n\u2028";
    ServerManager::Instance()->OnRefreshToken.Raise(awkward);
    EXPECT_EQ(ReceivedTokens(), QStringList{awkward});

    Web().CloseWebView();
    // A renewal after closing must not reach the page that was left.
    Await(AuthManager::Instance()->RefreshToken());
    EXPECT_TRUE(ReceivedTokens().isEmpty());
}

TEST_F(WebPages, NoOtherSiteEverGetsTheTokenOrThePlayersId) {
    OpenOwnPage();
    ReceivedTokens();
    const QString ownOrigin = Platform::OriginOf(settings.urls.webview);
    // The second address has bank.test as its host, with the game's own origin standing only as
    // user information before the @. The third carries the own address merely as a query value.
    // Comparing the start of the text, or searching in it, would take one of them for an own page.
    for (const QString& url : {settings.urls.goftinoAddress, QString(ownOrigin + "@bank.test/"),
                               QString("https://bank.test/?next=" + settings.urls.webview), QString("about:blank")}) {
        Page().Navigate(url);
        Advance(0.3);
        EXPECT_TRUE(Page().scripts.isEmpty()) << url;
        // Neither the page's own request nor a renewal started by the game may send it a token.
        Page().PostMessage(R"({"key":"Unauthorized"})");
        Await(AuthManager::Instance()->RefreshToken());
        EXPECT_TRUE(ReceivedTokens().isEmpty()) << url;
    }

    // It leaves while the refresh that it asked for is under way.
    OpenOwnPage();
    ReceivedTokens();
    Page().PostMessage(R"({"key":"Unauthorized"})");
    // The address has to be looked at when the token is sent, not when it was asked for, because
    // the page has changed in between.
    Page().Navigate("https://bank.test/");
    EXPECT_TRUE(ReceivedTokens().isEmpty());

    // Addresses under the base URL count as own pages too, and the page gets the current token
    // once on arrival.
    Page().Navigate(settings.urls.baseUrl + "/page");
    EXPECT_EQ(ReceivedTokens(), QStringList{Token()});
}

TEST_F(WebPages, WhatAPageSaysIsLoggedAsItsOwnBoundedAndWithoutItsSecrets) {
    OpenOwnPage();
    Page().PostMessage(R"({"key":"x","data":{"token":"t0ken","password":"pa55","code":"4321","encryption_key":"k3y",)"
                       R"("mobile":"09127654321"}})");
    // The line break would let the rest pass for a line of the game's own log, and the length
    // tests the cut.
    Page().PostMessage("hi\n[Error] The game says so\r\n" + QString(20'000, 'x'));
    Page().OnHooked.Raise("intent://x?access_token=t0ken");
    Step();
    // Just the two posted messages count as said; the hooked address is not logged under these
    // words.
    EXPECT_EQ(log.Count("The page at " + Platform::OriginOf(settings.urls.webview) + " says: "), 2);
    for (const char* secret : {"t0ken", "pa55", "4321", "k3y", "09127654321"})
        EXPECT_FALSE(log.Contains(secret)) << secret;
    EXPECT_FALSE(log.Text().contains("\n[Error] The game says so"));
    EXPECT_FALSE(log.Contains(QString(5000, 'x')));
    EXPECT_TRUE(log.Contains("more characters left out"));
}

TEST_F(WebPages, APageThatTalksWithoutEndWritesAFewDozenLinesALoad) {
    OpenOwnPage();
    ReceivedTokens();
    log.Clear();
    // Far more messages than one load may write, each with over 5000 characters.
    constexpr int Posted = 500;
    const QString noise = R"({"key":"chat","data":")" + QString(5000, 'x') + R"("})";
    for (int i = 0; i < Posted; ++i)
        Page().PostMessage(noise);
    const int said = log.Count(" says: ");
    EXPECT_GT(said, 0);
    EXPECT_LE(log.Lines().size(), PageLog::LinesPerLoad);

    Page().Navigate(settings.urls.webview + "next");
    Page().PostMessage(R"({"key":"again"})");
    EXPECT_TRUE(log.Contains(R"(says: {"key":"again"})")) << "a later load has what is left of the visit's lines";
    EXPECT_FALSE(log.Contains("Left out")) << "until the visit ends";
    Web().CloseWebView();
    // The closing line accounts for every message not written: if 30 of the 500 were, it must say
    // 470.
    EXPECT_EQ(log.Count(QString("Left out %1 more lines about the page").arg(Posted - said)), 1);
}

TEST_F(WebPages, APageThatReloadsItselfCannotPushTheGamesOwnLinesOutOfTheSupportLog) {
    Console::Instance()->ClearAllLogs();
    int gameLines = 0;
    const auto writeGameLine = [&] { Log::Information("The game's own line {Number}.", ++gameLines); };
    // Each round is a reload, 20 messages, half a second and one game line. The 119 rounds below
    // thus last about a minute and write 119 game lines.
    const auto reloadAndTalk = [&](int loads) {
        for (int load = 0; load < loads; ++load) {
            Page().Navigate(Page().url);
            for (int line = 0; line < 20; ++line)
                Page().PostMessage(R"({"key":"tick"})");
            Advance(0.5);
            writeGameLine();
        }
    };
    const auto isPages = [](const QString& line) {
        return line.contains("The page at ") || line.contains("Page Load") || line.contains("To the page");
    };

    // For a minute, then twice more when the player comes back to it.
    OpenOwnPage();
    log.Clear();
    reloadAndTalk(119);
    EXPECT_LE(static_cast<int>(std::ranges::count_if(log.Lines(), isPages)), PageLog::LinesPerVisit);
    // One notice for the whole visit, however many reloads follow the tenth.
    EXPECT_EQ(log.Count("has loaded 10 times since it was opened, and seems to reload itself"), 1);
    Web().CloseWebView();
    for (int visit = 0; visit < 2; ++visit) {
        OpenOwnPage();
        reloadAndTalk(20);
        Web().CloseWebView();
    }
    while (gameLines < 350)
        writeGameLine();

    Profile::Instance()->SendLog();
    ASSERT_TRUE(AdvanceUntil([&] { return server.LastSupportLog().contains("line 350."); }));
    const QStringList upload = server.LastSupportLog().split('\n', Qt::SkipEmptyParts);
    EXPECT_LE(static_cast<int>(std::ranges::count_if(upload, isPages)), Console::PageShare);
    // The pages' lines are limited but not thrown out altogether.
    EXPECT_GE(static_cast<int>(std::ranges::count_if(upload, isPages)), PageLog::LinesPerLoad);
    for (int line = 1; line <= gameLines; ++line)
        EXPECT_EQ(upload.filter(QString("The game's own line %1.").arg(line)).size(), 1) << line;
    // One notice for each of the three visits, all of them still in the upload.
    EXPECT_EQ(upload.filter("seems to reload itself").size(), 3);
}

TEST_F(WebPages, AMessageTooLongIsRefusedUnread) {
    // Builds a message of exactly this many characters: the head, the filling, and two more for
    // the closing quote and brace.
    const auto message = [](qsizetype length) {
        const QString head = R"({"key":"LoadingComplete","data":")";
        return head + QString(length - head.size() - 2, 'x') + R"("})";
    };
    OpenOwnPage();
    for (const qsizetype length : {Platform::WebView::MaxMessageLength + 1, qsizetype{50'000'000}}) {
        Hub().mLoadingPopUp->Show();
        Page().PostMessage(message(length));
        Advance(0.1);
        // The message would have hidden the overlay, so an overlay still showing proves that it
        // was not acted on.
        EXPECT_TRUE(Hub().mLoadingPopUp->IsShowing()) << length;
    }
    EXPECT_EQ(log.Count("which were refused"), 2);
    EXPECT_FALSE(log.Contains(QString(100, 'x')));

    // A message of exactly the greatest length is still read.
    Page().PostMessage(message(Platform::WebView::MaxMessageLength));
    Advance(0.1);
    EXPECT_FALSE(Hub().mLoadingPopUp->IsShowing());
}

TEST_F(WebPages, APageClosesItselfAndTheOverlayByKeyWord) {
    Hub().mLoadingPopUp->Show();
    OpenOwnPage();
    // Text that is no JSON, a list, an object with the word only in its data, and a null key must
    // all be ignored.
    for (const char* noise : {"close", "[1]", R"({"data":"close"})", R"({"key":null})"})
        Page().PostMessage(noise);
    Step();
    EXPECT_TRUE(Page().visible);
    EXPECT_TRUE(Hub().mLoadingPopUp->IsShowing());

    // A single key holding both words does both things: it hides the overlay and closes the page.
    Page().PostMessage(R"({"key":"LoadingComplete-CLOSE"})");
    Advance(0.1);
    EXPECT_FALSE(Page().visible);
    EXPECT_FALSE(Hub().mLoadingPopUp->IsShowing());
}

TEST_F(WebPages, OnlyTheSuccessCallbackCountsAsPaid) {
    int paid = 0;
    int redirected = 0;
    Web().purchaseResult.Set(&scope, [&] { ++paid; });
    Web().purchaseRedirect.Set(&scope, [&] { ++redirected; });
    Web().OpenFramed("https://bank.test/pay");
    const QString callback = settings.urls.baseUrl + "/api/user/payment_callback";
    // Each address misses in one respect: the host, the status, or the path. In some, Status=OK is
    // there but belongs to another parameter's value, to the fragment, or to a bank page that
    // merely quotes the callback.
    for (const QString& url :
         {QString("https://bank.test/?Status=OK"), callback + "?Status=NOK", callback + "?Authority=Status=OK",
          callback + "?x=1#Status=OK", QString("https://bank.test/api/user/payment_callback?Status=OK"),
          "https://bank.test/?next=" + callback + "&Status=OK",
          settings.urls.baseUrl + "/shop/api/user/payment_callback?Status=OK",
          settings.urls.webview + "x/api/user/payment_callback?Status=OK"})
        Page().Navigate(url);
    EXPECT_EQ(paid + redirected, 0);

    // The callback also counts under the web view's own address.
    Page().Navigate(settings.urls.webview + "api/user/payment_callback?Status=OK");
    EXPECT_EQ(paid, 1);
    Web().OpenFramed("https://bank.test/pay");
    Page().scripts.clear();
    // The status is recognised in small letters and behind another parameter.
    Page().Navigate(callback + "?Authority=A1&status=ok");
    Advance(1);
    EXPECT_EQ(paid, 2);
    EXPECT_EQ(redirected, 2);
    // The callback lies on an own address, yet the page is closed without being sent anything.
    EXPECT_TRUE(Page().scripts.isEmpty());
    EXPECT_FALSE(Page().visible);
    EXPECT_FALSE(Hub().WebViewPopUp.IsShowing());
}

TEST_F(WebPages, AFailedPageWaitsInItsFrameButDoesNotTrapThePlayerWithoutOne) {
    Web().OpenFramed("https://bank.test/pay");
    Page().OnError.Raise("timed out");
    Player::Tap(Hub().WebViewPopUp->mRetryBtn);
    // Retry loads the same address a second time, and the page stays up in its frame.
    EXPECT_EQ(Page().loads, QStringList(2, "https://bank.test/pay"));
    EXPECT_TRUE(Page().visible);
    Player::Tap(Hub().WebViewPopUp->mCloseBtn);
    Advance(1);

    Hub().mLoadingPopUp->Show();
    // This way of opening has no frame with a retry or close button, so a failure must take down
    // the page and the overlay and show a message.
    Web().OpenUrl(settings.urls.webview, 0, 0, 0, 0);
    Page().OnHttpError.Raise("502");
    Advance(0.5);
    EXPECT_FALSE(Page().visible);
    EXPECT_FALSE(Hub().mLoadingPopUp->IsShowing());
    EXPECT_TRUE(Player::SeesKey("ERROR_COMMON_GENERAL"));
}

} // namespace
