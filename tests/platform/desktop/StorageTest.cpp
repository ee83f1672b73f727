/*
 * Checks that desktop storage keeps its data through restarts, damaged files and failing key
 * stores, and leaves no secret readable. A restart is played by building a new storage object on
 * the same temporary folder, while a MemoryKeyEntry stands for the key store and outlives both.
 * The suites Traces and SetAside run over tables of damage: one ProfileStorage writes an account,
 * a lambda spoils a file or the key, and a new ProfileStorage has to cope. Inner blocks end one
 * storage before the next begins, so they are part of what is tested.
 */
#include "platform/Crypto.h"
#include "platform/core/Json.h"
#include "platform/desktop/kits/FileAnalytics.h"
#include "platform/desktop/storage/FilePreferences.h"
#include "platform/desktop/storage/Files.h"
#include "platform/desktop/storage/ProfileFolder.h"
#include "platform/desktop/storage/ProfileStorage.h"
#include "platform/desktop/storage/SealedStorage.h"
#include "platform/desktop/storage/UptimeClock.h"
#include "support/platform/LoopTest.h"
#include "support/platform/MemoryKeyStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Platform;

namespace {

class Storage : public LoopTest {
protected:
    // Has to come before folder, which takes its path from it. The directory is removed with the
    // fixture, so tests share no files.
    QTemporaryDir temporary;
    const QString folder = temporary.path();
};

TEST_F(Storage, EveryChangeOfAPreferenceIsOnDiskAtOnce) {
    FilePreferences running(folder);
    running.SetInt("count", -3);
    running.SetString("name", "سارا \"7\"\n");
    running.SetString("empty", "");
    running.SetInt("gone", 1);
    running.DeleteKey("gone");

    // The first is never told to end, as when its process is killed.
    const FilePreferences next(folder);
    EXPECT_EQ(next.GetInt("count"), -3);
    EXPECT_EQ(next.GetString("name"), "سارا \"7\"\n");
    // An empty string is a stored value, so the fallback is not used.
    EXPECT_EQ(next.GetString("empty", "fallback"), "");
    EXPECT_FALSE(next.HasKey("gone"));
    // A value of the other type reads as if it were absent: "name" holds text and "count" a
    // number, so both give the fallback.
    EXPECT_EQ(next.GetInt("name", 9), 9);
    EXPECT_EQ(next.GetString("count", "fallback"), "fallback");
}

TEST_F(Storage, UnreadablePreferencesAreLeftAsTheyAreAndSetAsideSealed) {
    const QString path = folder + "/preferences.json";
    MemoryKeyEntry entry;
    // The first text lacks its closing brace, and the second is valid JSON but an array instead of
    // an object. Both count as unreadable.
    for (const char* damaged : {R"({"count": 3, "PASSWORD": "old&secret")", "[3]"}) {
        SCOPED_TRACE(damaged);
        Files::Replace(path, damaged);
        ProfileStorage running(folder, entry);
        // This change must stay in memory for now, as writing it would replace the damaged file.
        // It reaches the disk with SetAside, which the fresh FilePreferences below confirms.
        Preferences::Get().SetInt("count", 1);
        // IsEmpty is about the unreadable remains, not about stored values: it is false here and
        // true after SetAside, although "count" is set both times.
        EXPECT_FALSE(running.IsEmpty());
        EXPECT_EQ(Files::Read(path), damaged);

        Await(running.SetAside());
        EXPECT_TRUE(running.IsEmpty());
        EXPECT_EQ(FilePreferences(folder).GetInt("count"), 1);
    }
    // Both rounds used the same folder, so the second copy got a number instead of replacing the
    // first.
    for (const char* aside : {".unreadable", ".unreadable-2"}) {
        const QByteArray copy = Files::Read(path + aside);
        EXPECT_FALSE(copy.contains("secret") || copy.contains("[3]")) << aside;
    }
}

TEST_F(Storage, AFailedWriteIsMadeUpForByTheNextOne) {
    // The folder "later" does not exist yet, so the first write fails while the value can still be
    // read from memory.
    FilePreferences preferences(folder + "/later");
    preferences.SetInt("count", 1);
    EXPECT_EQ(preferences.GetInt("count"), 1);

    QDir(folder).mkdir("later");
    // Sets the same value again on purpose. Skipping it as unchanged would leave the disk without
    // it for good.
    preferences.SetInt("count", 1);
    EXPECT_EQ(FilePreferences(folder + "/later").GetInt("count"), 1);

    MemoryKeyEntry entry;
    SealedStorage credentials(folder + "/sooner", entry);
    EXPECT_FALSE(credentials.SetString("PASSWORD", "open sesame"));
    // The repeat must fail as well: a value that is already in memory but not on disk may not be
    // reported as stored.
    EXPECT_FALSE(credentials.SetString("PASSWORD", "open sesame"));
    QDir(folder).mkdir("sooner");
    EXPECT_TRUE(credentials.SetString("PASSWORD", "open sesame"));
    EXPECT_EQ(SealedStorage(folder + "/sooner", entry).GetString("PASSWORD"), "open sesame");
}

TEST_F(Storage, CredentialsAreEncryptedAndOwnerOnlyWithOrWithoutAKeyStore) {
    for (const bool hasKeyStore : {true, false}) {
        const QTemporaryDir place;
        MemoryKeyEntry entry;
        entry.isAvailable = hasKeyStore;
        // The storage ends with this statement, so the one built below has to find everything on
        // disk or in the entry.
        SealedStorage(place.path(), entry).SetString("PASSWORD", "open sesame");

        // A key store that turns up later must not take over.
        entry.isAvailable = true;
        EXPECT_EQ(SealedStorage(place.path(), entry).GetString("PASSWORD"), "open sesame");

        // The credentials, where their key is and, without a key store, the key.
        const QFileInfoList files = QDir(place.path()).entryInfoList(QDir::Files);
        EXPECT_EQ(files.size(), hasKeyStore ? 2 : 3);
        for (const QFileInfo& file : files) {
            EXPECT_FALSE(Files::Read(file.filePath()).contains("sesame"));
            EXPECT_FALSE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther));
        }
    }
}

/// How an earlier account's traces come to be unreadable, and how they come back.
struct Damage {
    const char* name;
    bool hasKeyStore;
    std::function<void(const QString& folder, MemoryKeyEntry& entry)> make;
    // Left empty where giving the entry its key and availability back is enough, which Mend does
    // in every case.
    std::function<void(const QString& folder, MemoryKeyEntry& entry)> mend;
};

// GoogleTest finds this by the type of its argument and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const Damage& each, std::ostream* out) {
    *out << each.name;
}

const std::vector<Damage>& Damages() {
    // Complete but for the last brace, which mend appends. It is static so that the lambdas below
    // can use it without capturing it.
    static const QByteArray cutShort = R"({"UUID": "u-1", "USER_DATA": "{\"userId\":7,\"uuid\":\"u-1\"}")";
    static const std::vector<Damage> damages{
        {"key gone from the key store", true, [](auto&, auto& entry) { entry.secret.reset(); }, {}},
        {"key of the wrong size", true, [](auto&, auto& entry) { entry.secret = "short"; }, {}},
        {"key store locked", true, [](auto&, auto& entry) { entry.isAvailable = false; }, {}},
        {"key file gone", false,
         [](const QString& folder, auto&) { QFile::rename(folder + "/credentials.key", folder + "/key.saved"); },
         [](const QString& folder, auto&) { QFile::rename(folder + "/key.saved", folder + "/credentials.key"); }},
        {"older preferences cut short", true,
         [](const QString& folder, auto&) { Files::Replace(folder + "/preferences.json", cutShort); },
         [](const QString& folder, auto&) { Files::Replace(folder + "/preferences.json", cutShort + "}"); }},
    };
    return damages;
}

class Traces : public Storage, public testing::WithParamInterface<Damage> {
protected:
    /// An account as the damaged start finds it. A key store that comes back brings the key it held.
    void Damaged() {
        entry.isAvailable = GetParam().hasKeyStore;
        {
            const ProfileStorage earlier(folder, entry);
            // In the preferences case the UUID comes from the cut-short file that make writes, so
            // nothing is stored here. The case is known by its name, and renaming it would change
            // this setup.
            if (!QString(GetParam().name).contains("preferences"))
                ProtectedStorage::Get().SetString("UUID", "u-1");
        }
        // Must come before make, which may clear or replace the secret.
        savedKey = entry.secret;
        GetParam().make(folder, entry);
        // Taken after the damage, as it is the damaged files that have to stay as they are.
        damaged = Contents();
    }
    void Mend() {
        if (GetParam().mend)
            GetParam().mend(folder, entry);
        entry.isAvailable = GetParam().hasKeyStore;
        entry.secret = savedKey;
    }
    /// Each file that the damaged start found.
    std::map<QString, QByteArray> Untouched() const {
        std::map<QString, QByteArray> now = Contents();
        // Drops files that were added since, so new ones are no difference. One that has vanished
        // or changed still is.
        std::erase_if(now, [this](const auto& file) { return !damaged.contains(file.first); });
        return now;
    }
    std::map<QString, QByteArray> Contents() const {
        std::map<QString, QByteArray> contents;
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
            contents[file.fileName()] = Files::Read(file.filePath());
        return contents;
    }
    // Looks in the protected storage first and then in the plain preferences, where the UUID of
    // the cut-short file turns up once it is mended.
    static QString Uuid() {
        return ProtectedStorage::Get().HasKey("UUID") ? ProtectedStorage::Get().GetString("UUID")
                                                      : Preferences::Get().GetString("UUID");
    }

    MemoryKeyEntry entry;
    std::optional<QByteArray> savedKey;
    std::map<QString, QByteArray> damaged;
};

TEST_P(Traces, AreLeftAsTheyAreUntilTheyCanBeReadAgain) {
    Damaged();
    ProfileStorage storage(folder, entry);
    EXPECT_FALSE(storage.IsEmpty());
    EXPECT_TRUE(storage.MayHold({"PASSWORD", "UUID"}));
    EXPECT_EQ(Uuid(), "");
    // These two are written while the old account cannot be read. They must leave its files alone
    // and still be there, next to the old values, after the successful TryAgain below.
    Preferences::Get().SetInt("TUTORIAL", 1);
    ProtectedStorage::Get().SetString("AccessTokenKey", "token");
    // Nothing has been mended yet, so this attempt has to fail, and failing must not alter a file
    // either.
    EXPECT_FALSE(Await(storage.TryAgain()));
    EXPECT_EQ(Untouched(), damaged);

    Mend();
    EXPECT_TRUE(Await(storage.TryAgain()));
    EXPECT_TRUE(storage.IsEmpty());
    EXPECT_EQ(Uuid(), "u-1");
    EXPECT_EQ(Preferences::Get().GetInt("TUTORIAL"), 1);
    EXPECT_EQ(ProtectedStorage::Get().GetString("AccessTokenKey"), "token");
}

TEST_P(Traces, AreSetAsideWithNoSecretInTheClearForANewPlayer) {
    Damaged();
    {
        ProfileStorage storage(folder, entry);
        Await(storage.SetAside());
        EXPECT_TRUE(storage.IsEmpty());
        EXPECT_EQ(Uuid(), "");
        ProtectedStorage::Get().SetString("UUID", "u-2");
    }
    const ProfileStorage next(folder, entry);
    EXPECT_TRUE(next.IsEmpty());
    EXPECT_EQ(Uuid(), "u-2");
    // Goes through the copies set aside as well as the live files, so neither the old nor the new
    // player's UUID may show in plain text in any of them.
    for (const auto& [name, content] : Contents())
        EXPECT_FALSE(content.contains("u-1") || content.contains("u-2")) << name.toStdString();
}

// GoogleTest takes only letters, digits and underscores in these names, so "key file gone" becomes
// "key_file_gone".
INSTANTIATE_TEST_SUITE_P(Each, Traces, testing::ValuesIn(Damages()), [](const auto& info) {
    return QString(info.param.name).replace(' ', '_').replace('-', '_').toStdString();
});

/// How a start comes to set an earlier account aside, and what it finds.
struct SetAsideCause {
    const char* name;
    bool hasKeyStore;
    std::function<void(const QString& folder, MemoryKeyEntry& entry)> make;
    UnreadableCause cause;
    /// What lies beside the copy afterwards, given the key that opens it; nothing where no key was at hand.
    std::function<std::optional<QByteArray>(const QByteArray& key)> beside;
    /// Between the question and the player's answer.
    std::function<void(MemoryKeyEntry& entry)> meanwhile = {};
};

void PrintTo(const SetAsideCause& each, std::ostream* out) {
    *out << each.name;
}

// Flips the lowest bit of the middle byte, such as byte 50 of 101. Doing it twice restores the
// file, which is how the test below mends its copies, so the size must stay the same in between.
// The file must not be empty.
void Garble(const QString& path) {
    QByteArray content = Files::Read(path);
    content[content.size() / 2] = static_cast<char>(content[content.size() / 2] ^ 1);
    Files::Replace(path, content);
}

const std::vector<SetAsideCause>& SetAsideCauses() {
    const auto asItWas = [](const QByteArray& key) { return std::optional(key); };
    const auto nothing = [](const QByteArray&) { return std::optional<QByteArray>(); };
    // The two cases with a locked key store differ in what happens before the player answers. If
    // it opens by then, the key is expected beside the copy; if it stays shut, there is no key to
    // put there.
    static const std::vector<SetAsideCause> causes{
        {"key file with a stray byte", false,
         [](const QString& folder, auto&) {
             // The added newline spoils the key file but loses nothing, so its whole content,
             // newline included, is expected beside the copy.
             Files::Replace(folder + "/credentials.key", Files::Read(folder + "/credentials.key") + "\n");
         },
         UnreadableCause::KeyUnreadable, [](const QByteArray& key) { return std::optional(key + "\n"); }},
        {"key file gone", false,
         [](const QString& folder, auto&) { QFile::rename(folder + "/credentials.key", folder + "/key.saved"); },
         UnreadableCause::KeyMissing, nothing},
        {"key store locked and then open", true, [](auto&, auto& entry) { entry.isAvailable = false; },
         UnreadableCause::KeyStoreUnavailable, asItWas, [](auto& entry) { entry.isAvailable = true; }},
        {"key store refusing", true, [](auto&, auto& entry) { entry.isAvailable = false; },
         UnreadableCause::KeyStoreUnavailable, nothing},
        {"key gone from the key store", true, [](auto&, auto& entry) { entry.secret.reset(); },
         UnreadableCause::KeyMissing, nothing},
        {"credentials damaged", true, [](const QString& folder, auto&) { Garble(folder + "/credentials.sealed"); },
         UnreadableCause::Damaged, asItWas},
    };
    return causes;
}

class SetAside : public Storage, public testing::WithParamInterface<SetAsideCause> {
protected:
    /// The key of the credentials, wherever it is.
    QByteArray LiveKey() const {
        // A key file is taken before the entry's secret. Without the file the entry must hold a
        // secret, which is why the test calls this only after storing a value.
        return QFile::exists(folder + "/credentials.key") ? Files::Read(folder + "/credentials.key") : *entry.secret;
    }
    /// What a copy holds, opened with the key.
    Json Opened(const QString& name, const QByteArray& key) const {
        return Json::Parse(QString::fromUtf8(Crypto::Unseal(Files::Read(folder + '/' + name), key)));
    }
    QByteArray Beside(const QString& name) const { return Files::Read(Files::KeyOf(folder + '/' + name)); }

    MemoryKeyEntry entry;
};

TEST_P(SetAside, SaysWhatItFoundAndKeepsEachCopyWithTheKeyThatOpensIt) {
    entry.isAvailable = GetParam().hasKeyStore;
    {
        const ProfileStorage earlier(folder, entry);
        ProtectedStorage::Get().SetString("UUID", "u-1");
    }
    // Noted before the damage, since some of the cases take the key away and the first copy is
    // still to be opened with it.
    const QByteArray firstKey = LiveKey();
    GetParam().make(folder, entry);
    QByteArray secondKey;
    {
        ProfileStorage storage(folder, entry);
        EXPECT_EQ(storage.Cause(), GetParam().cause);
        if (GetParam().meanwhile)
            GetParam().meanwhile(entry);
        Await(storage.SetAside());
        EXPECT_EQ(storage.Cause(), UnreadableCause::None);
        ProtectedStorage::Get().SetString("UUID", "u-2");
        // Read after the new player's first write, as the key of the new credentials can differ
        // from the old one.
        secondKey = LiveKey();
    }
    // Once more, with the new player's credentials damaged and an older install's preferences cut short.
    Garble(folder + "/credentials.sealed");
    Files::Replace(folder + "/preferences.json", R"({"UUID": "u-0")");
    {
        ProfileStorage storage(folder, entry);
        // Both the credentials and the preferences are bad this time, and the one cause reported
        // is Damaged.
        EXPECT_EQ(storage.Cause(), UnreadableCause::Damaged);
        Await(storage.SetAside());
        EXPECT_TRUE(storage.IsEmpty());
    }

    // Damaged copies are mended by hand first, as the byte that changed is known here.
    const QString first = "credentials.sealed.unreadable";
    if (GetParam().cause == UnreadableCause::Damaged)
        Garble(folder + '/' + first);
    // The old key opens the copy in every case, even where none could be kept beside it: the copy
    // is the old file's content, not something sealed anew.
    EXPECT_EQ(Opened(first, firstKey)["UUID"], "u-1");
    if (const auto beside = GetParam().beside(firstKey))
        EXPECT_EQ(Beside(first), *beside);
    else
        EXPECT_FALSE(QFile::exists(Files::KeyOf(folder + '/' + first)));
    if (GetParam().cause == UnreadableCause::KeyStoreUnavailable && !GetParam().meanwhile)
        EXPECT_EQ(entry.secret, firstKey) << "a key store that would not answer is never written over";

    // The second copy of the credentials has a name and a key of its own, so the first one and its
    // key are still there to be opened.
    EXPECT_EQ(Beside(first + "-2"), secondKey);
    Garble(folder + '/' + first + "-2");
    EXPECT_EQ(Opened(first + "-2", secondKey)["UUID"], "u-2");
    const QString preferences = "preferences.json.unreadable";
    // The preferences were plain text, so their copy was sealed only when it was set aside, and
    // its key has to lie beside it. Unsealing gives back the exact text, still without its closing
    // brace.
    EXPECT_EQ(Crypto::Unseal(Files::Read(folder + '/' + preferences), Beside(preferences)), R"({"UUID": "u-0")");

    // Covers live files, copies and keys alike: no UUID of the three accounts in plain text, and
    // no reading by group or others.
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
        const QByteArray content = Files::Read(file.filePath());
        EXPECT_FALSE(content.contains("u-0") || content.contains("u-1") || content.contains("u-2"))
            << file.fileName().toStdString();
        EXPECT_FALSE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther)) << file.fileName().toStdString();
    }
}

// Only spaces are replaced here, so a name in SetAsideCauses must not hold a hyphen.
INSTANTIATE_TEST_SUITE_P(Each, SetAside, testing::ValuesIn(SetAsideCauses()),
                         [](const auto& info) { return QString(info.param.name).replace(' ', '_').toStdString(); });

TEST_F(Storage, AnalyticsOfTheLatestRunAreKeptWhileCollectionIsOn) {
    // Parses each line and dumps it again, as is done for the expected events, so spacing and the
    // way of escaping make no difference.
    const auto eventsOnDisk = [&] {
        QStringList events;
        for (const QByteArray& line : Files::Read(folder + "/analytics.jsonl").split('\n')) {
            if (!line.isEmpty())
                events << Json::Parse(QString::fromUtf8(line)).Dump();
        }
        return events;
    };
    const QStringList expected{
        Json::Parse(R"({"event": "Visit_Scenes", "parameters": {"To_Scene": "سارا"}})").Dump(),
        Json::Parse(R"({"event": "purchase", "parameters": {"value": 12, "currency": "USD"}})").Dump(),
    };
    {
        FileAnalytics analytics(folder);
        analytics.LogEvent("Before", {});
        analytics.SetCollectionEnabled(true);
        analytics.LogEvent("Visit_Scenes", {{"To_Scene", "سارا"}});
        analytics.LogPurchase({{"value", qint64{12}}, {"currency", "USD"}});
        analytics.SetCollectionEnabled(false);
        analytics.LogEvent("After", {});
        // Checked while the analytics object is still alive, so events have to be on disk without
        // waiting for its end. "Before" and "After" fall outside the time of collection and must
        // be missing.
        EXPECT_EQ(eventsOnDisk(), expected);
    }
    // Building the object for the next run is enough to empty the file, even though collection has
    // not been turned on.
    const FileAnalytics nextRun(folder);
    EXPECT_THAT(eventsOnDisk(), testing::IsEmpty());
}

TEST_F(Storage, AProfileIsOpenOnlyOnceAndStaysInsideTheDataFolder) {
    {
        const ProfileFolder first(folder, "sara");
        EXPECT_NE(ProfileFolder(folder, "dara").Path(), first.Path());
        // The first one still holds "sara", while another name opens beside it without trouble.
        // Once the block has ended, the same name can be opened again.
        EXPECT_THROW(ProfileFolder(folder, "sara"), Error);
    }
    EXPECT_NO_THROW(ProfileFolder(folder, "sara"));
    // An empty name would mean the data folder itself, ".." its parent, and "a/b" a folder further
    // down.
    for (const char* name : {"", "..", "a/b"})
        EXPECT_THROW(ProfileFolder(folder, name), ArgumentError) << name;
}

TEST_F(Storage, TheClockIgnoresTheDeviceClockUntilTheMachineRestarts) {
    const QDateTime noon(QDate(2025, 3, 10), QTime(12, 0), Qt::UTC);
    TimeReading system{noon, 5000, "first boot"};
    // Captures the reading by reference, so later changes to it reach the clock that is already
    // running.
    const auto read = [&] { return system; };
    const UptimeClock running(folder, read);

    system.uptime += 60'000;
    // The uptime grew by 60'000 milliseconds while the device clock jumped a whole day. Only the
    // uptime counts, so the time is noon plus 60 seconds, also for a clock newly built in the same
    // boot.
    system.deviceTime = noon.addDays(1);
    EXPECT_EQ(running.Now(), noon.addSecs(60));
    EXPECT_EQ(UptimeClock(folder, read).Now(), noon.addSecs(60));

    // Another boot has its own uptime, here 1000 after 65'000, so the two cannot be compared and
    // the device clock is taken as it stands.
    system = {noon.addDays(2), 1000, "second boot"};
    EXPECT_EQ(UptimeClock(folder, read).Now(), noon.addDays(2));
}

} // namespace
