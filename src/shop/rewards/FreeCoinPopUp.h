#pragma once

#include "foundation/ui/PageManager.h"
#include "platform/core/Json.h"
#include "shop/rewards/FreeCoinCard.h"

#include <QDateTime>

namespace Tessaron::UI {

/// The gift pop-up, which takes the main menu's place: six ways to get coins, all granted by the server.
class FreeCoinPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using Category = FreeCoinCard;

    static constexpr auto InstagramKey = "InstagramKey";
    static constexpr auto TelegramKey = "TelegramKey";
    static constexpr auto TimeKey = "TimeKey";

    SCENE_REF(Tessaron::UI::FreeCoinCard, mDaily)
    SCENE_REF(Tessaron::UI::FreeCoinCard, mFreeCoin)
    SCENE_REF(Tessaron::UI::FreeCoinCard, mInviteFriend)
    SCENE_REF(Tessaron::UI::FreeCoinCard, mSupportUs)
    SCENE_REF(Tessaron::UI::FreeCoinCard, mJoinInstagram)
    SCENE_REF(Tessaron::UI::FreeCoinCard, mJoinTelegram)

    /// How many gifts are waiting.
    int NotifCount() const;
    bool HaveFreeVideo() const { return SecondsToNextVideo() <= 0; }

    void Show() override;
    void Hide() override;
    /// Draws the daily card from the season record.
    void SetDailyRewardTime();

    /// Opens what follows this pop-up or the daily ladder, once that one has faded. Only the newest call counts, so
    /// a quick back key cannot open two pages.
    void ShowNext(Action open);

private:
    void Start() override;
    void BackToMainMenu();
    void UpdateData() const;
    void UpdateButtons() const;

    double SecondsToNextVideo() const;
    void DrawVideoCard();
    Task<> CountDownToVideo();
    Task<> CountDownToDailyPrize();
    bool IsOpen() const { return IsShowing() && !IsHiding(); }

    void Daily();
    void FreeCoin();
    Task<> VideoReward();
    void JoinInstagram();
    void JoinTelegram();
    Task<> Join(Task<std::optional<Json>> request, QString key, QString network, QString event);

    /// Invalid when no video was ever rewarded.
    QDateTime lastRewardTime;
    Routine _videoTimer;
    Routine _dailyTimer;
    Routine _next;
};

} // namespace Tessaron::UI
