/*
 * Covers how an install finds, creates, moves and restores the identity of its player. UserExists
 * is the way in: it answers from protected storage, moves an older install's values out of the
 * preferences, or proves a stored phone number to the server. The tests prepare the two storages
 * and the scripted replies, and call Reset where the next answer must come from what was stored
 * rather than from memory.
 */
#include "accounts/identity/UserRegistrationService.h"

#include "platform/ProtectedStorage.h"
#include "platform/core/Checked.h"
#include "support/game/ServerTest.h"

using namespace ServiceApi::Exceptions;
using Tessaron::Service::Profile::UserRegistrationService;

namespace {

constexpr auto Phone = "09120000001";

class Registration : public ServerTest {
protected:
    static UserRegistrationService& Device() { return *UserRegistrationService::Instance(); }
};

TEST_F(Registration, AFreshInstallHasNoUserUntilOneIsReallyCreated) {
    EXPECT_FALSE(Await(Device().UserExists()));
    EXPECT_EQ(wire.Count(), 0);

    // A success without a user in it, and then an answer lost on its way, both leave the install
    // without a user. The retry must still end in one account on the server.
    wire.Once("/api/users").Reply(200, "{}");
    EXPECT_THROW(Await(Device().CreateUser()), Error);
    wire.Once("/api/users").DropAnswer();
    EXPECT_THROW(Await(Device().CreateUser()), Error);
    EXPECT_FALSE(Await(Device().UserExists()));

    Await(Device().CreateUser());
    UserRegistrationService::Reset();
    EXPECT_TRUE(Await(Device().UserExists()));
    EXPECT_EQ(server.PlayerIds().size(), 1);
    EXPECT_EQ(platform.protectedStorage.GetString("USER_DATA"),
              QString(R"({"userId":%1,"uuid":"%2"})").arg(Me().id).arg(Me().uuid));
    for (const char* key : {"UUID", "USER_DATA", "PASSWORD"})
        EXPECT_FALSE(platform.preferences.HasKey(key)) << key;
    EXPECT_TRUE(log.Contains(QString("created with Id: %1").arg(Me().id)));
    // The id may be logged, the uuid may not.
    EXPECT_FALSE(log.Contains(Me().uuid));
}

TEST_F(Registration, AnOlderInstallsIdentityLeavesThePreferencesAndSurvivesTheirLoss) {
    platform.preferences.SetString("UUID", "u-1");
    platform.preferences.SetString("USER_DATA", R"({"userId":7,"uuid":"u-1"})");
    platform.preferences.SetString("PhoneNumberKEY", Phone);

    EXPECT_TRUE(Await(Device().UserExists()));
    EXPECT_EQ(Device().GetUuid(), "u-1");
    EXPECT_EQ(Required(Device().GetUserData(), "user").userId, 7);
    for (const char* key : {"UUID", "USER_DATA", "PhoneNumberKEY"}) {
        EXPECT_FALSE(platform.preferences.HasKey(key)) << key;
        EXPECT_TRUE(platform.protectedStorage.HasKey(key)) << key;
    }
    EXPECT_EQ(UserRegistrationService::IdentityStorage().GetString("PhoneNumberKEY"), Phone);

    // A preferences file that cannot be read is set aside.
    platform.preferences.values.clear();
    UserRegistrationService::Reset();
    EXPECT_TRUE(Await(Device().UserExists()));
    EXPECT_EQ(Device().GetUuid(), "u-1");
    EXPECT_EQ(wire.Count(), 0);
}

TEST_F(Registration, AnOlderInstallsIdentityLeavesThePreferencesOnlyOnceItIsSafelyStored) {
    platform.preferences.SetString("UUID", "u-1");
    platform.preferences.SetString("USER_DATA", R"({"userId":7,"uuid":"u-1"})");
    // The old values may leave the preferences only after protected storage has taken them. While
    // that write fails they must stay, and they still identify the player for this run; the next
    // run with room on the disk completes the move.
    platform.protectedStorage.isDiskFull = true;

    EXPECT_TRUE(Await(Device().UserExists()));
    EXPECT_EQ(Device().GetUuid(), "u-1");
    for (const char* key : {"UUID", "USER_DATA"})
        EXPECT_TRUE(platform.preferences.HasKey(key)) << key;

    platform.protectedStorage.isDiskFull = false;
    UserRegistrationService::Reset();
    EXPECT_TRUE(Await(Device().UserExists()));
    for (const char* key : {"UUID", "USER_DATA"})
        EXPECT_FALSE(platform.preferences.HasKey(key)) << key;
    EXPECT_EQ(wire.Count(), 0);
}

TEST_F(Registration, NoLoggedLineShowsTheDevicesOwnUuidOrNumber) {
    Await(Device().CreateUser());
    platform.protectedStorage.SetString(UserRegistrationService::PhoneNumberKey, Phone);
    const QString uuid = Me().uuid;
    log.Clear();
    Log::Warning("The server says: {Message}", "user " + uuid + " not found");
    // The uuid has to be masked in upper case and inside a URL too.
    Log::Information("GET https://a.test/users/" + uuid.toUpper() + "/profile");
    // This is the stored 09120000001 in its international form, with +98 for the leading 0 and
    // spaces between the groups, and it must be recognised as the same number.
    Log::Error("Code went to {Number}", "+98 912 000 0001");
    const QString logged = log.Text();
    EXPECT_FALSE(logged.contains(uuid, Qt::CaseInsensitive)) << logged.toStdString();
    EXPECT_FALSE(logged.contains("912 000 0001")) << logged.toStdString();
    // One mask for each of the three lines.
    EXPECT_EQ(log.Count("***"), 3);
}

TEST_F(Registration, AnInstallWithOnlyAUuidGetsANewAccount) {
    platform.preferences.SetString("UUID", "old");
    EXPECT_TRUE(Await(Device().UserExists()));
    EXPECT_EQ(Device().GetUuid(), Me().uuid);
}

TEST_F(Registration, AnInstallWithAPhoneNumberProvesItselfWithItsOldPassword) {
    platform.preferences.SetString("PhoneNumberKEY", Phone);
    platform.preferences.SetString("PASSWORD", "old&secret");
    wire.Once("/verified-user").Reply(200, R"({"userId":7,"uuid":"seven"})");

    EXPECT_TRUE(Await(Device().UserExists()));
    // The ampersand in the old password is sent as %26; left bare it would end the code parameter
    // at "old".
    EXPECT_EQ(wire.Last("/verified-user").url.section('?', 1), "phoneNumber=09120000001&code=old%26secret");
    EXPECT_EQ(Device().GetPassword(), settings.defaultPassword);
    EXPECT_FALSE(platform.preferences.HasKey("PASSWORD"));
    EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(Registration, ARefusedMigrationMeansNoUserAndIsNotTriedAgainButAnOutageIs) {
    AddPlayer().phone = Phone;
    platform.preferences.SetString("PhoneNumberKEY", Phone);
    // An outage, a rate limit and a lost connection say nothing about the password, so they throw
    // and a later call asks again.
    wire.Once("/verified-user").Reply(503);
    EXPECT_THROW(Await(Device().UserExists()), HttpServerErrorException);
    wire.Once("/verified-user").Reply(429);
    EXPECT_THROW(Await(Device().UserExists()), HttpClientErrorException);
    wire.GoOffline();
    EXPECT_THROW(Await(Device().UserExists()), Error);
    wire.GoOnline();
    EXPECT_EQ(wire.Count("/verified-user"), 3);

    EXPECT_FALSE(Await(Device().UserExists()));
    UserRegistrationService::Reset();
    EXPECT_FALSE(Await(Device().UserExists()));
    // The fourth request was the real refusal. It is remembered past Reset, so the last call makes
    // no fifth.
    EXPECT_EQ(wire.Count("/verified-user"), 4);
}

TEST_F(Registration, RestoringReplacesTheIdentityAndDropsItsTokens) {
    const int ownId = SignIn();
    DevServer::Account& other = AddPlayer();
    other.phone = Phone;
    const QString trackingCode = Device().GetTrackingCode();

    Await(Device().SendCodeToVerifiedUser(Phone));
    EXPECT_THROW(Await(Device().RestoreUser(Phone, "none")), BadRequestException);
    EXPECT_EQ(Me().id, ownId);

    Await(Device().RestoreUser(Phone, LastCode()));
    EXPECT_EQ(Me().id, other.id);
    EXPECT_EQ(Device().GetUuid(), other.uuid);
    // The tracking code belongs to the device and outlives the change of user, while the tokens of
    // the former user must go.
    EXPECT_EQ(Device().GetTrackingCode(), trackingCode);
    EXPECT_FALSE(platform.protectedStorage.HasKey("AccessTokenKey"));
    EXPECT_FALSE(platform.protectedStorage.HasKey("RefreshTokenKey"));
}

} // namespace
