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

const Source KeyGone{"key gone from the key store", true, [](auto&, auto& entry) { entry.secret.reset(); }, nullptr,
                     "credentials.sealed"};
const Source KeyFileGone{"key file gone", false,
                         [](const QString& folder, auto&) { Move(folder + "/credentials.key", Kept(folder, "key")); },
                         [](const QString& folder, auto&) { Move(Kept(folder, "key"), folder + "/credentials.key"); },
                         "credentials.sealed"};
/// The older install kept the identity among the preferences, and has no credentials.
const Source PreferencesCutShort{
    "older preferences cut short", true,
    [](const QString& folder, auto&) {
        QFile::remove(folder + "/credentials.sealed");
        Move(folder + "/preferences.json", Kept(folder, "preferences"));
        Platform::Files::Replace(folder + "/preferences.json", Read(Kept(folder, "preferences")).chopped(1));
    },
    [](const QString& folder, auto&) { Move(Kept(folder, "preferences"), folder + "/preferences.json"); },
    "preferences.json"};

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
        ASSERT_TRUE(AdvanceUntil([] { return SeesKey("MESSAGE_ACCOUNT_UNREADABLE", Hub().popUp); }));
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

    TapKey("TITLE_COMMON_RETRY");
    ExpectTheQuestion();

    Mend();
    TapKey("TITLE_COMMON_RETRY");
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

INSTANTIATE_TEST_SUITE_P(Each, UnreadableAccount, testing::Values(KeyGone, KeyFileGone, PreferencesCutShort),
                         [](const auto& info) { return QString(info.param.name).replace(' ', '_').toStdString(); });

} // namespace
