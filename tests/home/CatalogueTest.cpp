/*
 * Checks how the avatar and emoji catalogues join the products of the server with the pictures
 * authored in the game. Each test signs in through the fixture, may change the account, the
 * authored data or the server's replies, and then awaits LoadFromServer, which fills the lists
 * that the lookups read. Changes to the replies must be in place before that load.
 */
#include "accounts/profile/ProfileService.h"
#include "home/cosmetics/AvatarsRefrence.h"
#include "home/cosmetics/EmojiesRefrence.h"
#include "server/config/GameConfigs.h"
#include "support/game/ServerTest.h"

#include <QFile>

namespace {

using testing::ElementsAre;

QStringList CodesOf(const CosmeticList& list) {
    QStringList codes;
    for (const CosmeticRef& item : list)
        codes << item->code;
    return codes;
}

class CatalogueTest : public ServerTest {
protected:
    CatalogueTest() { SignIn(); }

    AvatarsRefrence avatars;
    EmojiesRefrence emojis;
};

TEST_F(CatalogueTest, JoinsProductsWithPicturesAndPutsWhatIsOwnedFirst) {
    Me().items = {"AVATAR_18"};
    // The code "avatar_1" is written in lower case and still has to meet its product AVATAR_1.
    // "unsold" has no product and so no place in the list, yet its picture is what unknown and
    // empty codes get.
    avatars.avatarsData = {{"avatar_1", "one", Grade::C}, {"AVATAR_18", "", Grade::A}, {"AVATAR_2", "", Grade::A},
                           {"AVATAR_8", "", Grade::A},    {"AVATAR_7", "", Grade::C},  {"AVATAR_16", "", Grade::B},
                           {"unsold", "placeholder"}};

    Await(avatars.LoadFromServer());

    EXPECT_THAT(CodesOf(avatars.avatarList),
                ElementsAre("AVATAR_2", "AVATAR_18", "AVATAR_1", "AVATAR_16", "AVATAR_7", "AVATAR_8"));
    EXPECT_EQ(avatars.GetAvatars("Avatar_1"), "one");
    EXPECT_EQ(avatars.GetAvatars("AVATAR_3"), "placeholder");
    EXPECT_EQ(avatars.GetAvatars({}), "placeholder");
}

TEST_F(CatalogueTest, AFailedLoadKeepsTheAvatars) {
    Await(avatars.LoadFromServer());
    // The second load fails with an error that the caller sees, but the 24 avatars of the first
    // load must stay.
    wire.Always("/static-assets").Reply(503);

    EXPECT_THROW(Await(avatars.LoadFromServer()), Error);

    EXPECT_EQ(avatars.avatarList.size(), 24U);
}

TEST_F(CatalogueTest, ALevelUnlocksOnlyWhatIsFree) {
    // An avatar that comes without any price list is not free, only one whose list is empty.
    wire.Always("tag=AVATAR").Edit([](Json& products) {
        // This is a copy, so the edited list has to be written back into the reply at the end.
        Json::List list = products.Items();
        for (Json& product : list) {
            if (product["code"].ToText() == "AVATAR_7")
                product.Remove("prices");
        }
        products = Json::Array(list);
    });
    Await(avatars.LoadFromServer());
    GameConfigs::Instance()->XpLevels = {50, 130, 250};
    // 200 points pass the thresholds 50 and 130 but not 250.
    Tessaron::Service::Profile::ProfileService::Instance()->CurrentUserData->xp = 200;

    avatars.UpdateBoughtAvatars();

    // AVATAR_7 lost its price list above and must not be taken for free; AVATAR_8 is the one that
    // the level grants.
    const std::pair<QString, bool> cases[] = {
        {"AVATAR_7", false}, {"AVATAR_8", true}, {"AVATAR_9", false}, {"AVATAR_16", false}};
    for (const auto& [code, owned] : cases)
        EXPECT_EQ(avatars.GetAvatarItem(code)->bought, owned) << code.toStdString();
    EXPECT_THAT(avatars.GetUnlockedAvatars(3), ElementsAre("AVATAR_8"));
    EXPECT_THAT(avatars.GetUnlockedAvatars(2), testing::IsEmpty());
}

TEST_F(CatalogueTest, FindsEmojiAndPhrasesAndRemembersTheChatSwitch) {
    // Stores the switch as it stands. The line after changes it only in memory, so the load has to
    // bring the stored value back.
    emojis.SetChatState();
    emojis.CanUseChat = true;

    Await(emojis.LoadFromServer());

    EXPECT_FALSE(emojis.CanUseChat);
    EXPECT_EQ(emojis.GetChatByName("Chat_1"), "سلام!");
    for (const CosmeticRef& emoji : emojis.emojiStoreItem)
        EXPECT_EQ(emojis.GetEmojiByIndex(emojis.GetIndexByName(emoji->code)), emoji->spr);
    // A phrase is no emoji, so its index leads to the first emoji's picture as the fallback.
    EXPECT_EQ(emojis.GetEmojiByIndex(emojis.GetIndexByName("CHAT_3")), emojis.Emojies.front().spr);
}

TEST_F(CatalogueTest, EveryAuthoredPictureExists) {
    for (const auto& entries : {avatars.avatarsData, emojis.Emojies}) {
        for (const CosmeticData& entry : entries) {
            // Qt opens resources as ":/path", while the entries are URLs that start with "qrc:/",
            // so the scheme's letters are cut off before the check.
            for (const QString& sprite : entry.sheets + QStringList(entry.spr))
                EXPECT_TRUE(QFile::exists(QString(sprite).remove("qrc"))) << sprite.toStdString();
        }
    }
}

} // namespace
