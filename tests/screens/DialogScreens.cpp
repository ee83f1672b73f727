/*
 * Pictures the shared dialogs for connection, server and coin trouble.
 */
#include "screens/LongData.h"
#include "support/game/GameTest.h"

namespace {

using DialogScreens = LongData::Tour<GameTest>;

TEST_F(DialogScreens, DialogsAndMessages) {
    LaunchEmpty();

    Hub().NetworkError();
    Advance(1);
    EXPECT_TRUE(Player::SeesKey("ERROR_COMMON_CONNECTION"));
    Picture("dialog-question");

    Hub().UnavailableServer();
    Advance(1);
    Picture("dialog-notice");
    Hub().popUp->Hide();

    // Shown first and left up, so that the coin message has to appear while the game is busy.
    Hub().mLoadingPopUp->Show();
    Hub().NeedCoin();
    Advance(1);
    EXPECT_TRUE(Player::SeesKey("ERROR_COMMON_INSUFFICIENT_COIN"));
    Picture("busy-with-message");
}

} // namespace
