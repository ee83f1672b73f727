/*
 * Puts a player into a challenge and keeps client and server in step: each change is made on the
 * server directly, and the helper then waits until the client has heard of it.
 */
#include "support/game/ChallengeGameTest.h"

#include "challenges/ChallengeManager.h"
#include "home/menu/MainMenuPage.h"
#include "platform/scene/Stage.h"

using Tessaron::Challenge::ChallengeManager;
using Tessaron::UI::ChallengePage;

void ChallengeGameTest::LaunchUnlocked(int coins) {
    // Early in a high level, so that no match of a test ends in a level-up.
    constexpr int Xp = 1901;
    SignIn();
    Me().xp = Xp;
    Me().coins = coins;
    // Experience and coins are set before the launch, so the client starts with them.
    LaunchToMenu();
}

Tessaron::UI::HomePageChallengeView& ChallengeGameTest::Panel() {
    return *Menu().homePageChallengeView;
}

// An empty action subscribes the player. Any other must bring its own slash, as it is put straight
// after the id: "/x" for player 5 ends in "subscriptions/5/x".
void ChallengeGameTest::OnSite(const QByteArray& method, const QString& action) {
    const QString subscriptions = server.ClientRoots().webview + "api/challenges/1/subscriptions";
    const bool subscribes = action.isEmpty();
    const auto response = server.Handle(
        {method,
         subscribes ? subscriptions : subscriptions + '/' + QString::number(MyId()) + action,
         {{"Authorization", "Bearer " + server.IssueToken(MyId()).toUtf8()}, {"Content-Type", "application/json"}},
         (subscribes ? Json::Object({{"userId", MyId()}}) : Json()).Dump().toUtf8()});
    ASSERT_LT(response.status, 300) << response.body.toStdString();
    AwaitReport();
}

void ChallengeGameTest::Book(bool won) {
    server.BookMatch(MyId(), won);
    // Medals would cover the home tab.
    std::erase_if(Me().events, [](auto& event) { return event.type != DevServer::EventType::ChallengeSubscription; });
    AwaitReport();
}

void ChallengeGameTest::AwaitReport() {
    // Declared before the listener and so destroyed after it, as the handler writes to this flag.
    // A report that came before the listener was added is not counted.
    bool reported = false;
    Scope listener;
    ChallengeManager::Instance()->OnUpdateSubscriptionDataEvent.Add(&listener, [&] { reported = true; });
    AwaitThat("the subscription's report", [&] { return reported; });
    Advance(1);
}

ChallengePage& ChallengeGameTest::OpenPopUp(const QString& name) {
    QQmlComponent source(&Stage::Get().Engine(), QUrl("qrc:/qt/qml/Tessaron/Challenges/" + name + "Ui.qml"));
    // The page is placed beside the menu, under the same parent.
    auto* page = Instantiate<ChallengePage>(&source, Menu().parentItem());
    page->Setup();
    Advance(1.5);
    return *page;
}
