/*
 * Hands cosmetic prizes over through store orders and remembers the unanswered ones in the
 * preferences. Keep writes a title to the player's list, Place sends its order and strikes it off
 * once a reply is there, and DeliverKept repeats Place for whatever is left. The title alone
 * decides the kind of prize, and with it the order code, the unlock and the picture shown.
 */
#include "social/road/RoadPrizeOrders.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/log/Log.h"
#include "foundation/text/Localize.h"
#include "foundation/ui/UIManager.h"
#include "home/cosmetics/AvatarsRefrence.h"
#include "home/cosmetics/EmojiesRefrence.h"
#include "home/medals/AchievmentRecievedAnimate.h"
#include "home/menu/MainMenuPage.h"
#include "platform/Preferences.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/JsonRecord.h"
#include "server/legacy/ReplyTo.h"
#include "server/legacy/StoreItemPurchaseType.h"

namespace Tessaron::UI::RoadPrizeOrders {

using Platform::Preferences;
using Titles = std::vector<QString>;

namespace {

enum class Kind { Avatar, Emoji, Chat };

Kind KindOf(const QString& title) {
    if (title.contains("EMOJI_"))
        return Kind::Emoji;
    return title.contains("CHAT_") ? Kind::Chat : Kind::Avatar;
}

int Player() {
    return Service::Profile::ProfileService::Instance()->UserId();
}

QString KeyOf(int userId) {
    return "RoadPrizes-" + TextOf(userId);
}

// A player without an entry has an empty list, and so has one whose entry cannot be parsed.
Titles Kept(int userId) {
    try {
        return ParseJson<Titles>(Preferences::Get().GetString(KeyOf(userId), "[]"));
    } catch (const JsonError& error) {
        Log::Error("Cannot read the kept road prizes: {Error}", error);
        return {};
    }
}

void Store(int userId, const Titles& titles) {
    if (titles.empty())
        Preferences::Get().DeleteKey(KeyOf(userId));
    else
        Preferences::Get().SetString(KeyOf(userId), ToJson(titles).Dump());
}

void Forget(const QString& title) {
    // The list is read again here, not passed in, because titles may have been kept while the
    // order was under way.
    Titles titles = Kept(Player());
    std::erase(titles, title);
    Store(Player(), titles);
}

QString OrderCode(const QString& title) {
    // Only the order carries the upper-case code. Forget and Unlock work with the title as it was
    // kept.
    return KindOf(title) == Kind::Avatar ? title.toUpper() : title;
}

void Unlock(const QString& title) {
    switch (KindOf(title)) {
    case Kind::Avatar:
        AvatarsRefrence::Instance()->UnlockAvatar(title);
        break;
    case Kind::Emoji:
        EmojiesRefrence::Instance()->UnlockEmojiItem(title);
        break;
    case Kind::Chat:
        EmojiesRefrence::Instance()->UnlockChatItem(title);
        break;
    }
}

} // namespace

void Keep(const QString& title) {
    Titles titles = Kept(Player());
    // Keeping a title twice leaves one entry, so a repeated claim does not lead to two orders
    // later.
    if (std::ranges::find(titles, title) == titles.end())
        titles.push_back(title);
    Store(Player(), titles);
}

Task<std::optional<Answer>> Place(QString title) {
    const auto reply = co_await Server::ReplyTo(&Server::ServerManager::CommandAddStoreOrderItemsByType,
                                                OrderCode(title), NameOf(Server::StoreItemPurchaseType::PRIZE));
    // Without a reply the outcome is unknown, so the title stays on the list for DeliverKept.
    if (!reply)
        co_return std::nullopt;
    // Any reply settles the order, a refusal included, so a refused prize is not ordered again at
    // the next start.
    Forget(title);
    const auto answer = static_cast<Answer>(Server::ErrorCodeOf(*reply));
    if (IsOwned(answer))
        Unlock(title);
    co_return answer;
}

bool IsOwned(Answer answer) {
    // Ownership is told by exclusion: 0, 111 and codes that Answer does not name all count as
    // owned, and only 1, 101 and 103 do not.
    return answer != Answer::Failed && answer != Answer::NeedsCoins && answer != Answer::NotApplicable;
}

void ShowReward(const QString& title) {
    AchievmentRecievedAnimate* overlay = UIManager::Instance()->AchievmentRecievedAnimate.get();
    switch (KindOf(title)) {
    case Kind::Avatar:
        overlay->ShowLeaguePrize(AvatarsRefrence::Instance()->GetAvatars(title), 0, 0, Localize("TITLE_ROAD_AVATAR"),
                                 true);
        break;
    case Kind::Emoji: {
        const auto emoji = EmojiesRefrence::Instance()->GetEmojiItemByName(title);
        // An emoji that is not found still gets its overlay, with an empty picture name.
        overlay->ShowLeaguePrize(emoji ? emoji->spr : QString(), 0, 0, Localize("TITLE_ROAD_EMOJI"), false);
        break;
    }
    case Kind::Chat:
        overlay->ShowLeaguePrize(EmojiesRefrence::Instance()->GetChatByName(title), Localize("TITLE_ROAD_CHAT"));
        break;
    }
}

Task<> DeliverKept() {
    std::optional<QString> arrived;
    // The loop walks its own copy of the list, so Place can shorten the stored one meanwhile. The
    // orders go out one after another.
    for (const QString& title : Kept(Player())) {
        const auto answer = co_await Place(title);
        // Only the first prize that arrives is remembered for the overlay. Later ones are unlocked
        // by Place without being shown.
        if (answer && IsOwned(*answer) && !arrived)
            arrived = title;
        else if (!answer)
            Log::Warning("The road prize {Code} is still not handed over", title);
    }
    if (!arrived)
        co_return;
    UIManager* hub = UIManager::Instance();
    // The overlay has to wait, since the orders may be answered while the splash page still covers
    // the menu.
    co_await WaitUntil([hub] { return hub->mainMenuPage.IsShowing() && !hub->SplashPage.IsShowing(); });
    hub->mainMenuPage->UpdateHomePageNotif();
    ShowReward(*arrived);
}

} // namespace Tessaron::UI::RoadPrizeOrders
