#include "platform/core/Json.h"
#include "platform/desktop/kits/FileAnalytics.h"
#include "platform/desktop/storage/FilePreferences.h"
#include "platform/desktop/storage/Files.h"
#include "platform/desktop/storage/ProfileFolder.h"
#include "platform/desktop/storage/SealedStorage.h"
#include "platform/desktop/storage/UptimeClock.h"
#include "support/platform/LoopTest.h"

#include <QDir>
#include <QTemporaryDir>

using namespace Platform;

namespace {

struct MemoryKeyEntry : KeyStoreEntry {
    std::optional<QByteArray> Read() const override {
        if (!isAvailable)
            throw KeyStoreUnavailable("locked");
        return secret;
    }
    void Write(const QByteArray& value) const override { secret = value; }

    bool isAvailable = true;
    mutable std::optional<QByteArray> secret;
};

class Storage : public LoopTest {
protected:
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
    EXPECT_EQ(next.GetString("empty", "fallback"), "");
    EXPECT_FALSE(next.HasKey("gone"));
    EXPECT_EQ(next.GetInt("name", 9), 9);
    EXPECT_EQ(next.GetString("count", "fallback"), "fallback");
}

TEST_F(Storage, UnreadablePreferencesAreSetAsideAndNeverOverwritten) {
    const QString path = folder + "/preferences.json";
    for (const char* damaged : {R"({"count": 3)", "[3]"}) {
        Files::Replace(path, damaged);
        FilePreferences(folder).SetInt("count", 1);
        EXPECT_EQ(FilePreferences(folder).GetInt("count"), 1);
    }
    EXPECT_EQ(Files::Read(path + ".unreadable"), R"({"count": 3)");
    EXPECT_EQ(Files::Read(path + ".unreadable-2"), "[3]");
}

TEST_F(Storage, AFailedWriteIsMadeUpForByTheNextOne) {
    FilePreferences preferences(folder + "/later");
    preferences.SetInt("count", 1);
    EXPECT_EQ(preferences.GetInt("count"), 1);

    QDir(folder).mkdir("later");
    preferences.SetInt("count", 1);
    EXPECT_EQ(FilePreferences(folder + "/later").GetInt("count"), 1);
}

TEST_F(Storage, CredentialsAreEncryptedAndOwnerOnlyWithOrWithoutAKeyStore) {
    for (const bool hasKeyStore : {true, false}) {
        const QTemporaryDir place;
        MemoryKeyEntry entry;
        entry.isAvailable = hasKeyStore;
        SealedStorage(place.path(), entry).SetString("PASSWORD", "open sesame");

        // A key store that turns up later must not take over.
        entry.isAvailable = true;
        EXPECT_EQ(SealedStorage(place.path(), entry).GetString("PASSWORD"), "open sesame");

        const QFileInfoList files = QDir(place.path()).entryInfoList(QDir::Files);
        EXPECT_EQ(files.size(), hasKeyStore ? 1 : 2);
        for (const QFileInfo& file : files) {
            EXPECT_FALSE(Files::Read(file.filePath()).contains("sesame"));
            EXPECT_FALSE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther));
        }
    }
}

TEST_F(Storage, ALockedKeyStoreStopsTheStartAndLosesNothing) {
    MemoryKeyEntry entry;
    SealedStorage(folder, entry).SetString("PASSWORD", "open sesame");

    entry.isAvailable = false;
    EXPECT_THROW(SealedStorage(folder, entry), Error);
    entry.isAvailable = true;
    EXPECT_EQ(SealedStorage(folder, entry).GetString("PASSWORD"), "open sesame");
}

TEST_F(Storage, AnalyticsOfTheLatestRunAreKeptWhileCollectionIsOn) {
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
        EXPECT_EQ(eventsOnDisk(), expected);
    }
    const FileAnalytics nextRun(folder);
    EXPECT_THAT(eventsOnDisk(), testing::IsEmpty());
}

TEST_F(Storage, AProfileIsOpenOnlyOnceAndStaysInsideTheDataFolder) {
    {
        const ProfileFolder first(folder, "sara");
        EXPECT_NE(ProfileFolder(folder, "dara").Path(), first.Path());
        EXPECT_THROW(ProfileFolder(folder, "sara"), Error);
    }
    EXPECT_NO_THROW(ProfileFolder(folder, "sara"));
    for (const char* name : {"", "..", "a/b"})
        EXPECT_THROW(ProfileFolder(folder, name), ArgumentError) << name;
}

TEST_F(Storage, TheClockIgnoresTheDeviceClockUntilTheMachineRestarts) {
    const QDateTime noon(QDate(2025, 3, 10), QTime(12, 0), Qt::UTC);
    TimeReading system{noon, 5000, "first boot"};
    const auto read = [&] { return system; };
    const UptimeClock running(folder, read);

    system.uptime += 60'000;
    system.deviceTime = noon.addDays(1);
    EXPECT_EQ(running.Now(), noon.addSecs(60));
    EXPECT_EQ(UptimeClock(folder, read).Now(), noon.addSecs(60));

    system = {noon.addDays(2), 1000, "second boot"};
    EXPECT_EQ(UptimeClock(folder, read).Now(), noon.addDays(2));
}

} // namespace
