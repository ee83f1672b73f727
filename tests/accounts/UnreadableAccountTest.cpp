#include "accounts/identity/UserRegistrationService.h"
#include "accounts/profile/ProfileService.h"
#include "foundation/ui/LoadingPopUp.h"
#include "platform/Preferences.h"
#include "platform/ProtectedStorage.h"
#include "platform/desktop/storage/Files.h"
#include "platform/desktop/storage/ProfileStorage.h"
#include "support/game/GameTest.h"
#include "support/platform/MemoryKeyStore.h"

#include <QDir>
#include <QTemporaryDir>

using namespace Player;
using Platform::Files::Read;

namespace {

/// How an earlier account comes to be unreadable, and how it comes back.
struct Source {
    const char* name;
    bool hasKeyStore;
    void (*make)(const QString& folder, MemoryKeyEntry& entry);
    void (*mend)(const QString& folder, MemoryKeyEntry& entry);
    /// The file that cannot be read.
    const char* unreadable;
    /// What the player is told.
    const char* question;
    /// Only where that may help.
    bool canTryAgain = false;
};

void PrintTo(const Source& each, std::ostream* out) {
    *out << each.name;
}

/// Where a test keeps what it took away, out of the profile's sight.
QString Kept(const QString& folder, const QString& name) {
    QDir(folder).mkdir("kept");
    return folder + "/kept/" + name;
}

void Move(const QString& from, const QString& to) {
    QFile::remove(to);
    ASSERT_TRUE(QFile::rename(from, to)) << from.toStdString();
}

const Source KeyGone{"key gone from the key store",
                     true,
                     [](auto&, auto& entry) { entry.secret.reset(); },
                     nullptr,
                     "credentials.sealed",
                     "MESSAGE_ACCOUNT_UNREADABLE_KEY_MISSING"};
const Source KeyStoreLocked{"key store locked",
                            true,
                            [](auto&, auto& entry) { entry.isAvailable = false; },
                            [](auto&, auto& entry) { entry.isAvailable = true; },
                            "credentials.sealed",
                            "MESSAGE_ACCOUNT_UNREADABLE_KEY_STORE",
                            true};
const Source KeyFileGone{"key file gone",
                         false,
                         [](const QString& folder, auto&) { Move(folder + "/credentials.key", Kept(folder, "key")); },
                         [](const QString& folder, auto&) { Move(Kept(folder, "key"), folder + "/credentials.key"); },
                         "credentials.sealed",
                         "MESSAGE_ACCOUNT_UNREADABLE_KEY_MISSING"};
/// The older install kept the identity among the preferences, and has no credentials.
const Source PreferencesCutShort{
    "older preferences cut short",
    true,
    [](const QString& folder, auto&) {
        QFile::remove(folder + "/credentials.sealed");
        Move(folder + "/preferences.json", Kept(folder, "preferences"));
        Platform::Files::Replace(folder + "/preferences.json", Read(Kept(folder, "preferences")).chopped(1));
    },
    [](const QString& folder, auto&) { Move(Kept(folder, "preferences"), folder + "/preferences.json"); },
    "preferences.json",
    "MESSAGE_ACCOUNT_UNREADABLE_DAMAGED"};

/// The desktop's own storage in a folder of the test's, in place of the fake device's.
class OnDisk : public GameTest {
protected:
    /// The device starts again, as the program does, with what it stored.
    void StartDevice() {
        storage.reset();
        storage.emplace(folder, entry);
    }

    /// Every file of the profile, the old ones set aside too.
    QByteArray AllStored() const {
        QByteArray all;
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
            all += Read(file.filePath());
        return all;
    }

    QTemporaryDir temporary;
    const QString folder = temporary.path();
    MemoryKeyEntry entry;
    std::optional<Platform::ProfileStorage> storage;
};

TEST_F(OnDisk, PreferencesCutShortThatNameNoAccountAreSetAsideWithoutAQuestion) {
    StartDevice();
    const int id = SignIn();
    storage.reset();
    const QString preferences = folder + "/preferences.json";
    Platform::Files::Replace(preferences, Read(preferences).chopped(1));

    StartDevice();
    Launch();
    AwaitMenu();
    EXPECT_EQ(MyId(), id);
    EXPECT_FALSE(Hub().popUp->IsShowing());
    EXPECT_FALSE(Read(preferences + ".unreadable").contains("GUID")) << "sealed";
}

class UnreadableAccount : public OnDisk, public testing::WithParamInterface<Source> {
protected:
    /// A player of the menu whose account the next start cannot read.
    void Damage() {
        entry.isAvailable = GetParam().hasKeyStore;
        StartDevice();
        oldId = SignIn();
        Platform::Preferences::Get().SetInt("TUTORIAL", 1);
        if (GetParam().unreadable == QString("preferences.json")) {
            auto& secrets = Platform::ProtectedStorage::Get();
            for (const char* key : {"UUID", "USER_DATA"})
                Platform::Preferences::Get().SetString(key, secrets.GetString(key));
        }
        oldUuid = Me().uuid;
        storage.reset();
        savedKey = entry.secret;
        GetParam().make(folder, entry);
        StartDevice();
        wire.ClearRequests();
    }

    void Mend() {
        if (GetParam().mend)
            GetParam().mend(folder, entry);
        entry.secret = savedKey;
    }

    int AccountsAskedFor() const {
        const auto requests = wire.Requests("/api/users");
        return static_cast<int>(std::count_if(requests.begin(), requests.end(), [](const auto& request) {
            return request.method == "POST" && request.url.endsWith("/api/users");
        }));
    }

    void ExpectTheQuestion() {
        ASSERT_TRUE(AdvanceUntil([] { return SeesKey(GetParam().question, Hub().popUp); }));
        EXPECT_EQ(SeesKey("TITLE_COMMON_RETRY", Hub().popUp), GetParam().canTryAgain);
        EXPECT_FALSE(Hub().mLoadingPopUp->IsShowing());
        EXPECT_EQ(wire.Count(), 0) << "nothing is asked of the server before the player chooses";
    }

    std::optional<QByteArray> savedKey;
    int oldId = 0;
    QString oldUuid;
};

TEST_P(UnreadableAccount, IsAskedAboutAndOpensOnceItCanBeReadAgain) {
    Damage();
    Launch();
    ExpectTheQuestion();

    if (GetParam().canTryAgain) {
        TapKey("TITLE_COMMON_RETRY");
        ExpectTheQuestion();
        Mend();
        TapKey("TITLE_COMMON_RETRY");
    } else {
        // The player mends it as the question says, and opens the game again.
        Kill();
        Mend();
        StartDevice();
        Launch();
    }
    AwaitMenu();
    EXPECT_EQ(MyId(), oldId);
    EXPECT_EQ(AccountsAskedFor(), 0);
}

TEST_P(UnreadableAccount, MakesANewPlayerOnlyWhenChosenAndKeepsTheOldFilesSealed) {
    Damage();
    Launch();
    ExpectTheQuestion();

    TapKey("TITLE_ACCOUNT_START_AFRESH");
    AwaitMenu();
    // The server may give a device the account of its tracking code again.
    EXPECT_EQ(AccountsAskedFor(), 1);
    EXPECT_FALSE(AllStored().contains(oldUuid.toUtf8()));
    EXPECT_FALSE(AllStored().contains(Me().uuid.toUtf8()));
    EXPECT_TRUE(QFile::exists(folder + '/' + GetParam().unreadable + ".unreadable"));

    // The next start asks nothing.
    Kill();
    StartDevice();
    Launch();
    AwaitMenu();
    EXPECT_FALSE(Hub().popUp->IsShowing());
}

INSTANTIATE_TEST_SUITE_P(Each, UnreadableAccount,
                         testing::Values(KeyGone, KeyStoreLocked, KeyFileGone, PreferencesCutShort),
                         [](const auto& info) { return QString(info.param.name).replace(' ', '_').toStdString(); });

/// A server may give the device its account back after it started afresh, or make a new one: either way the profile
/// and the account end in one state.
class StartingAfresh : public UnreadableAccount {
protected:
    static constexpr auto Phone = "09120000007";

    void StartAfresh() {
        Launch();
        ExpectTheQuestion();
        TapKey("TITLE_ACCOUNT_START_AFRESH");
        AwaitMenu();
    }

    static const Tessaron::Service::Profile::ProfileService& Profile() {
        return *Tessaron::Service::Profile::ProfileService::Instance();
    }
    static QString StoredNumber() {
        using Tessaron::Service::Profile::UserRegistrationService;
        return UserRegistrationService::Stored(UserRegistrationService::PhoneNumberKey);
    }
};

TEST_P(StartingAfresh, TakesBackTheOldAccountWhole) {
    Damage();
    Me().phone = Phone;
    Me().name = "سارا";
    StartAfresh();
    EXPECT_EQ(MyId(), oldId);
    EXPECT_EQ(Profile().UserId(), oldId);
    EXPECT_EQ(Profile().GetDisplayName(), "سارا");
    EXPECT_EQ(Profile().GetPhoneNumber(), Phone);
    EXPECT_EQ(StoredNumber(), Phone);
}

TEST_P(StartingAfresh, OrGoesOnAsANewPlayer) {
    Damage();
    Me().phone = Phone;
    Me().name = "سارا";
    Me().trackingCode = "another device";
    StartAfresh();
    EXPECT_NE(MyId(), oldId);
    EXPECT_EQ(Profile().UserId(), MyId());
    EXPECT_NE(Profile().GetDisplayName(), "سارا");
    EXPECT_EQ(Profile().GetPhoneNumber(), "");
    EXPECT_EQ(StoredNumber(), "");
}

INSTANTIATE_TEST_SUITE_P(Each, StartingAfresh, testing::Values(KeyGone, KeyFileGone),
                         [](const auto& info) { return QString(info.param.name).replace(' ', '_').toStdString(); });

} // namespace
