/*
 * Carries the theme's colours and sprite addresses from the scene to the C++ code, so that pages
 * can swap pictures without holding addresses of their own. Nearly everything here is a plain
 * value that the scene may set. The exception is the medal lookup, which computes an address from
 * medalPattern instead of keeping a field for each combination of kind, tier and state. SceneHub
 * reads the red and green values for its short messages.
 */
#pragma once

#include "foundation/ui/HonorsType.h"
#include "platform/scene/SceneFields.h"

#include <QColor>
#include <QtQml/qqml.h>

/// The theme as code sees it: four colours, and the sprites that several pages swap at run time.
class UISettings : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    // GetAchievmentSpr uses these values as indexes into StateNames, so both lists must keep the
    // same order and start at 0. Deactive, for example, is 2 and yields the word "locked" in the
    // address. A new state needs a name at the same position there.
    enum class MedalState { Active, Progress, Deactive };

    // The last argument is the value used until the scene gives another. Where a field has two
    // names, the capitalised one is for C++ and the other for QML, whose property names cannot
    // begin with a capital letter.
    SCENE_VALUE(QColor, mRedColor, Qt::red)
    SCENE_VALUE(QColor, mWhiteColor, Qt::white)
    SCENE_VALUE(QColor, mGreenColor, Qt::green)
    SCENE_VALUE(QColor, mBlackColor, Qt::black)

    SCENE_VALUE_AS(QString, LeaderboarCupIcon, leaderboarCupIcon, {})
    SCENE_VALUE_AS(QString, LeaderboardStarIcon, leaderboardStarIcon, {})
    SCENE_VALUE_AS(QString, Coin, coin, {})
    SCENE_VALUE_AS(QString, Money, money, {})
    SCENE_VALUE_AS(QString, Gem, gem, {})
    SCENE_VALUE_AS(QString, TickSpr, tickSpr, {})
    SCENE_VALUE_AS(QString, IgnoreSpr, ignoreSpr, {})

    SCENE_VALUE_AS(QString, LeaderboardSelect, leaderboardSelect, {})
    SCENE_VALUE_AS(QString, LeaderboardUnSelect, leaderboardUnSelect, {})
    SCENE_VALUE_AS(QString, MyLeaderboardBG, myLeaderboardBG, {})
    SCENE_VALUE_AS(QString, RivalLeaderboardBG, rivalLeaderboardBG, {})
    SCENE_VALUE_AS(QString, MyLeaderboardCupBG, myLeaderboardCupBG, {})
    SCENE_VALUE_AS(QString, RivalLeaderboardCupBG, rivalLeaderboardCupBG, {})

    SCENE_VALUE(QString, leagueBtnCoinUsed, {})
    SCENE_VALUE(QString, leagueBtnCoinUseable, {})
    SCENE_VALUE(QString, leagueBtnCoinUnreach, {})
    SCENE_VALUE(QString, leagueBtnAvatarUsed, {})
    SCENE_VALUE(QString, leagueBtnAvatarUseable, {})
    SCENE_VALUE(QString, leagueBtnAvatarUnreach, {})
    SCENE_VALUE(QString, leagueBtnChatUsed, {})
    SCENE_VALUE(QString, leagueBtnChatUseable, {})
    SCENE_VALUE(QString, leagueBtnChatUnreach, {})

    SCENE_VALUE_AS(QString, SelectHeaderBG, selectHeaderBG, {})
    SCENE_VALUE_AS(QString, UnselectHeaderBG, unselectHeaderBG, {})
    SCENE_VALUE_AS(QString, SelectTitleBig, selectTitleBig, {})
    SCENE_VALUE_AS(QString, UnselectTitleBig, unselectTitleBig, {})
    SCENE_VALUE_AS(QString, SelectTitleLittle, selectTitleLittle, {})
    SCENE_VALUE_AS(QString, UnselectTitleLittle, unselectTitleLittle, {})
    SCENE_VALUE_AS(QString, FooterSelect, footerSelect, {})
    SCENE_VALUE_AS(QString, FooterUnselect, footerUnselect, {})

    SCENE_VALUE_AS(QString, CoinPack1, coinPack1, {})
    SCENE_VALUE_AS(QString, CoinPack2, coinPack2, {})
    SCENE_VALUE_AS(QString, CoinPack3, coinPack3, {})
    SCENE_VALUE_AS(QString, CoinPack4, coinPack4, {})
    SCENE_VALUE_AS(QString, CoinPack5, coinPack5, {})
    SCENE_VALUE_AS(QString, CoinPack6, coinPack6, {})
    SCENE_VALUE_AS(QString, FreeCoinActiveBtn, freeCoinActiveBtn, {})
    SCENE_VALUE_AS(QString, FreeCoinDeactiveBtn, freeCoinDeactiveBtn, {})

    /// The address of a medal, with %1 for its kind, %2 for its tier and %3 for its state.
    SCENE_VALUE(QString, medalPattern, {})

    /// Tiers count from 0; every tier but the first two shares the third picture.
    QString GetAchievmentSpr(Tessaron::UI::HonorsType kind, int tier, MedalState state = MedalState::Active) const;
};
