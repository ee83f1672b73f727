/*
 * Checks the choice of medal pictures and that picture addresses lead to files in the app's
 * resources. The first test asks the theme for medals of different kinds, tiers and states; the
 * second searches the source files for quoted addresses.
 */
#include "foundation/ui/UISettings.h"
#include "support/game/GameTest.h"

#include <QDirIterator>
#include <QRegularExpression>

using Tessaron::UI::HonorsType;

namespace {

using PicturesTest = GameTest;

TEST_F(PicturesTest, MedalsAreChosenByKindTierAndState) {
    LaunchEmpty();
    const UISettings& theme = *Hub().UiSetting;
    EXPECT_EQ(theme.GetAchievmentSpr(HonorsType::TotalWin, 0), "qrc:/medals/win-1-active.svg");
    // A tier past either end, such as 7 or -1, gives picture 3.
    EXPECT_EQ(theme.GetAchievmentSpr(HonorsType::RareWord, 7), "qrc:/medals/word-3-active.svg");
    EXPECT_EQ(theme.GetAchievmentSpr(HonorsType::TotalCups, -1), "qrc:/medals/cup-3-active.svg");
    // Kinds run from 0 to 4; an unknown kind 5 gives the first streak medal, even with tier 2.
    EXPECT_EQ(theme.GetAchievmentSpr(HonorsType{5}, 2), "qrc:/medals/streak-1-active.svg");

    for (int kind = 0; kind < 5; ++kind) {
        for (int state = 0; state < 3; ++state) {
            QString sprite = theme.GetAchievmentSpr(HonorsType{kind}, 1, UISettings::MedalState{state});
            // Removing "qrc" leaves ":/medals/...", the form in which QFile finds resources.
            EXPECT_TRUE(QFile::exists(sprite.remove("qrc"))) << sprite;
        }
    }
}

// A picture is loaded only when it is first seen, so a misspelt one could otherwise hide in a rare state.
TEST(Pictures, EveryAddressInTheSourcesExists) {
    const QRegularExpression address(R"re("qrc(:/[\w/-]+\.svg)")re");
    QDirIterator sources(TESSARON_SOURCE_DIR "/src", {"*.qml", "*.cpp", "*.h"}, QDir::Files,
                         QDirIterator::Subdirectories);
    // With a wrong folder the loop would check nothing and the test would pass.
    ASSERT_TRUE(sources.hasNext());
    while (sources.hasNext()) {
        QFile source(sources.next());
        ASSERT_TRUE(source.open(QFile::ReadOnly));
        const QString text = source.readAll();
        for (const auto& match : address.globalMatch(text))
            EXPECT_TRUE(QFile::exists(match.captured(1))) << match.captured(1) << " in " << source.fileName();
    }
}

} // namespace
