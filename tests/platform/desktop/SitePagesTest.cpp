/*
 * Plays the dev server's pages through in a real browser view, from loading them to the changes
 * they make in the player's account. Two loopback servers, one for the site's origin and one for
 * the outside one, pass their requests through Answer to a single DevServer::Server. The tests act
 * on a page by scripts, through Tell and Click, and read the outcome from the lists that the
 * view's signals fill or from the account. Pages answer in their own time, so a step has to wait
 * for the effect of the one before.
 */
#include "Loopback.h"

#include "devserver/Server.h"
#include "platform/desktop/web/BrowserWebViews.h"
#include "platform/scene/Stage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>

using namespace Platform;

namespace {

/// The dev server's own pages in the real browser, with the test in the app's place at the other end of the bridge.
class SitePages : public LoopTest {
protected:
    SitePages() {
        stage.Window().resize(540, 960);
        stage.Window().show();
        Serve(site, options.siteOrigin);
        Serve(outside, options.outsideOrigin);
        server.Player(userId).xp = 10'000;
        view->OnLoadStarted.Add(&scope, [this](const QString& url) { started << url; });
        view->OnLoaded.Add(&scope, [this](const QString& url) { loaded << url; });
        view->OnMessage.Add(&scope, [this](const QString& text, const QString&) {
            heard << QJsonDocument::fromJson(text.toUtf8())["key"].toString();
        });
        view->SetVisible(true);
    }

    void Serve(LoopbackServer& loopback, const QString& origin) {
        // The origin is captured for each listener, because the request line holds just a path
        // while Handle is given a full address.
        loopback.onRequest = [this, origin](const QByteArray& raw, QTcpSocket& socket) {
            socket.write(Answer(origin, raw));
        };
    }

    // Turns the bytes of a request into the parts that Handle takes, and its response back into
    // bytes. From "GET /site/ HTTP/1.1" it takes the method "GET" and the address origin +
    // "/site/". Lines are split at '\n', and trimmed drops the '\r' that is left.
    QByteArray Answer(const QString& origin, const QByteArray& raw) {
        const qsizetype headEnd = raw.indexOf("\r\n\r\n");
        QList<QByteArray> lines = raw.first(headEnd).split('\n');
        const QList<QByteArray> start = lines.takeFirst().trimmed().split(' ');
        DevServer::Headers headers;
        for (const QByteArray& line : lines) {
            // Splits at the first colon only, so a value with colons of its own, such as a host
            // with its port, stays whole.
            const qsizetype colon = line.indexOf(':');
            headers.emplace_back(line.first(colon).trimmed(), line.sliced(colon + 1).trimmed());
        }
        const auto response = server.Handle({start[0], origin + start[1], headers, raw.sliced(headEnd + 4)});
        // Fails the test when a page sends a request that the server blames on the client, even if
        // the page itself shows nothing of it.
        EXPECT_EQ(response.fault, DevServer::ClientFault::None) << start[0].data() << ' ' << start[1].data();
        QByteArray extra = "Content-Type: " + response.contentType + "\r\n";
        if (!response.location.isEmpty())
            extra += "Location: " + response.location.toUtf8() + "\r\n";
        return LoopbackServer::Reply(response.status, response.body, extra);
    }

    /// Loads a page and, as the app does, tells it who plays.
    void Open(const QString& url, const QString& token) {
        view->Load(url);
        // The list of loaded pages is never cleared, so an address opened a second time in one
        // test would pass this wait at once. A failure here leaves Open but not the test that
        // called it.
        ASSERT_TRUE(PumpUntil([&] { return loaded.contains(url); })) << loaded.join(", ").toStdString();
        Tell("initData", {{"userId", userId}, {"platform", "Android"}, {"language", "fa-IR"}});
        Tell("accessToken", {{"token", token}});
    }

    void Tell(const QString& key, const QJsonObject& data) {
        const QJsonObject message{{"key", key}, {"data", data}};
        // The text is pasted into a single-quoted script string. Compact keeps it on one line, as
        // a line break would end the string, and the values must hold no apostrophe and nothing
        // that JSON escapes with a backslash.
        const QString text = QJsonDocument(message).toJson(QJsonDocument::Compact);
        view->EvaluateScript(QString("%1('%2');").arg(options.pageReceiver, text));
    }

    void Click(const QString& id) { view->EvaluateScript(QString("document.getElementById('%1').click();").arg(id)); }

    /// Waits for the page to post this key, and forgets it.
    [[nodiscard]] testing::AssertionResult Hears(const QString& key) {
        if (!PumpUntil([&] { return heard.contains(key); }))
            return testing::AssertionFailure() << "Heard only: " << heard.join(", ").toStdString();
        // Takes out one entry only, so waiting for the same key after the next page needs a new
        // message from that page.
        heard.removeOne(key);
        return testing::AssertionSuccess();
    }

    DevServer::Account& Me() { return server.Player(userId); }
    /// Of the newest report of the player's subscription.
    QString Status() {
        const auto& events = Me().events;
        const auto report = std::ranges::find(events.rbegin(), events.rend(),
                                              DevServer::EventType::ChallengeSubscription, &DevServer::Event::type);
        // Without a report the status is empty, which equals none of the statuses that the tests
        // wait for.
        return report == events.rend() ? QString()
                                       : QJsonDocument::fromJson(report->data.toUtf8())["status"].toString();
    }
    int Reports() {
        return static_cast<int>(
            std::ranges::count(Me().events, DevServer::EventType::ChallengeSubscription, &DevServer::Event::type));
    }

    // The order of these members matters. Both loopback servers must be listening before options
    // asks for their ports through Url, the server is built from options, and the player's id
    // comes from the server.
    Stage stage;
    LoopbackServer site;
    LoopbackServer outside;
    DevServer::Options options{.siteOrigin = site.Url(""), .outsideOrigin = outside.Url("")};
    DevServer::Server server{options};
    int userId = server.AddPlayer("secret").id;
    std::unique_ptr<WebView> view = BrowserWebViews().Create();
    QStringList started;
    QStringList loaded;
    QStringList heard;
};

TEST_F(SitePages, TheChallengePageSubscribesAndClaimsWithTheAppsToken) {
    Open(site.Url("/site/"), server.IssueToken(userId));
    ASSERT_TRUE(Hears("LoadingComplete"));
    Click("subscribe");
    ASSERT_TRUE(PumpUntil([&] { return Reports() == 1; }));

    // Books won matches until the challenge is met. The limit of ten ends the loop if the status
    // never changes, and the claim below then fails instead.
    for (int won = 0; Status() != "SUCCESS" && won < 10; ++won)
        server.BookMatch(userId, true);
    Open(site.Url("/site/challenge-stats/1"), server.IssueToken(userId));
    ASSERT_TRUE(Hears("LoadingComplete"));
    Click("claim");
    ASSERT_TRUE(PumpUntil([&] { return Status() == "CLAIMED"; }));
    EXPECT_EQ(Me().awards["AWARD_CHALLENGE"], 1);
    Click("close");
    EXPECT_TRUE(Hears("close"));
}

TEST_F(SitePages, AStaleTokenIsRenewedThroughTheApp) {
    Open(site.Url("/site/"), "stale");
    ASSERT_TRUE(Hears("Unauthorized"));
    // The page is not loaded again: it has to go on by itself with the new token, and the
    // subscription that follows shows that it uses it.
    Tell("accessToken", {{"token", server.IssueToken(userId)}});
    EXPECT_TRUE(Hears("LoadingComplete"));
    Click("subscribe");
    EXPECT_TRUE(PumpUntil([&] { return Reports() == 1; }));
}

TEST_F(SitePages, TheGatewayLeadsToTheCallbackThatTheAppWaitsFor) {
    // Both outcomes run against the same server, each with a payment of its own.
    for (const bool pay : {false, true}) {
        const auto created = server.Handle(
            {"POST",
             options.apiOrigin + "/api/user/create_payment",
             {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + server.IssueToken(userId).toUtf8()}},
             R"({"amount": 150000, "description": "1", "mobile": null, "email": ""})"});
        const QJsonObject payment = QJsonDocument::fromJson(created.body)["results"].toObject();
        view->Load(payment["paymentUrl"].toString());
        ASSERT_TRUE(PumpUntil([&] { return loaded.contains(payment["paymentUrl"].toString()); }));
        Click(pay ? "pay" : "cancel");
        // The callback is compared as a whole, with authority and status, so mixing up the two
        // payments or their outcomes would be noticed.
        const QString callback = site.Url("/site/api/user/payment_callback?Authority=") +
                                 payment["authority"].toString() + (pay ? "&Status=OK" : "&Status=NOK");
        EXPECT_TRUE(PumpUntil([&] { return loaded.contains(callback); })) << loaded.join(", ").toStdString();
        // The app keeps a paid order from here on, before the page has come.
        EXPECT_TRUE(started.contains(callback)) << started.join(", ").toStdString();
    }
}

} // namespace
