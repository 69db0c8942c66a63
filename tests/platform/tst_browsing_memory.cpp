#include "platform/real/sqlite_browsing_memory.h"
#include "support/fake_services.h"
#include "support/files.h"
#include "support/forked_child.h"
#include "support/test_main.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <sys/stat.h>

namespace {

const QString kSite = QStringLiteral("https://a.test");

// One statement's first value, read through a connection of the test's own.
QVariant valueIn(const QString& path, const QString& statement)
{
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "check");
        db.setDatabaseName(path);
        QSqlQuery query(db);
        if (db.open() && query.exec(statement) && query.next())
            value = query.value(0);
    }
    QSqlDatabase::removeDatabase("check");
    return value;
}

QStringList addresses(const QList<HistoryPage>& pages)
{
    QStringList found;
    for (const HistoryPage& page : pages)
        found.append(page.address);
    return found;
}

// The messages the memory told, once the event loop let it.
QStringList told(FakeMessageBox& messages)
{
    QCoreApplication::processEvents();
    return messages.prompts;
}

} // namespace

// The SQLite database: its layout from an empty file on, and what it costs when the file is
// damaged, the disk full, the folder read-only, or another copy writes at the same time.
class TestBrowsingMemory : public QObject {
    Q_OBJECT
private slots:
    void startsFromAnEmptyFileAndKeepsWhatItRecords()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("browsing.sqlite");
        QVERIFY(writeFile(path, {}));
        FakeMessageBox messages;
        {
            SqliteBrowsingMemory memory(path, messages);
            QVERIFY(memory.onDisk());
            memory.recordVisit(QUrl("https://ann:secret@a.test/page"), "");
            memory.recordTitle(QUrl("https://a.test/page"), "A page");
            memory.recordVisit(QUrl("https://a.test/page"), "");
            memory.recordVisit(QUrl("https://b.test/"), "Bee");
            memory.setZoomFactor("a.test", 1.5);
            memory.rememberPermission({kSite, "know your location", true});
            memory.rememberPermission({"https://b.test", "use your camera", false});
        }
        QCOMPARE(valueIn(path, "PRAGMA user_version").toInt(),
                 SqliteBrowsingMemory::kSchemaVersion);
        QCOMPARE(valueIn(path, "PRAGMA journal_mode").toString(), "wal");
        QCOMPARE(valueIn(path, "SELECT count(*) FROM pages WHERE address LIKE '%secret%'").toInt(),
                 0);

        SqliteBrowsingMemory memory(path, messages);
        const QList<HistoryPage> pages = memory.completions("a.t", 8);
        QCOMPARE(addresses(pages), QStringList{"https://a.test/page"});
        QCOMPARE(pages[0].title, "A page");
        QCOMPARE(pages[0].visitCount, 2);
        QCOMPARE(memory.visits("").size(), 3);
        QCOMPARE(memory.visits("bee").size(), 1);
        QCOMPARE(memory.visits("100%").size(), 0); // LIKE's wildcards are plain text
        QCOMPARE(memory.zoomFactor("a.test"), 1.5);
        QCOMPARE(memory.permission(kSite, "know your location"), std::optional<bool>(true));
        QCOMPARE(memory.permission("https://b.test", "use your camera"),
                 std::optional<bool>(false));
        QCOMPARE(memory.permission(kSite, "use your camera"), std::nullopt);
        memory.forgetPermission(kSite, "know your location");
        QCOMPARE(memory.permissions().size(), 1);
        memory.setZoomFactor("a.test", 1);
        QCOMPARE(valueIn(path, "SELECT count(*) FROM site_zoom").toInt(), 0);
        QCOMPARE(told(messages), QStringList());
    }

    // A page keeps the visits left; one with none left is no longer offered, and the others
    // still are. Clearing the history keeps zoom and permissions.
    void removesVisitsAndClears()
    {
        QTemporaryDir dir;
        FakeMessageBox messages;
        SqliteBrowsingMemory memory(dir.filePath("b.sqlite"), messages);
        for (const char* address :
             {"https://a.test/", "https://a.test/", "https://ab.test/", "https://ac.test/"})
            memory.recordVisit(QUrl(address), "");
        memory.setZoomFactor("a.test", 2);
        const QList<HistoryVisit> visits = memory.visits(""); // newest first
        memory.removeVisits({visits[1].id, visits[2].id});    // ab.test's and one of a.test's
        QStringList offered = addresses(memory.completions("a", 8));
        offered.sort();
        QCOMPARE(offered, (QStringList{"https://a.test/", "https://ac.test/"}));
        QCOMPARE(memory.completions("a.test", 8)[0].visitCount, 1);
        QCOMPARE(memory.visits("").size(), 2);
        memory.clearHistory();
        QVERIFY(memory.completions("a", 8).isEmpty());
        QVERIFY(memory.visits("").isEmpty());
        QCOMPARE(memory.zoomFactor("a.test"), 2.0);
    }

    // Two copies of the program over one file, as in two sessions: what one writes, and what it
    // clears, reaches the other's completions, and the other's own visits not written yet stay.
    void anotherCopysPagesAreOffered()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("shared.sqlite");
        FakeMessageBox messages;
        SqliteBrowsingMemory mine(path, messages);
        SqliteBrowsingMemory other(path, messages);
        mine.recordVisit(QUrl("https://a.test/mine"), "");
        other.recordVisit(QUrl("https://a.test/other"), "");
        other.flush();
        QStringList offered = addresses(mine.completions("a", 8));
        offered.sort();
        QCOMPARE(offered, (QStringList{"https://a.test/mine", "https://a.test/other"}));
        other.clearHistory();
        QVERIFY(mine.completions("a", 8).isEmpty());
    }

    // The damaged file is kept aside under a name that says so, and the user told once.
    void damagedDatabaseIsMovedAside()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("browsing.sqlite");
        const QByteArray garbage = QByteArray("this is no database ").repeated(500);
        QVERIFY(writeFile(path, garbage));
        FakeMessageBox messages;
        SqliteBrowsingMemory memory(path, messages);
        QVERIFY(memory.onDisk());
        const QStringList aside = QDir(dir.path()).entryList({"browsing.sqlite.damaged-*"});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(fileBytes(dir.filePath(aside[0])), garbage);
        memory.recordVisit(QUrl("https://a.test/"), "A");
        memory.flush();
        QCOMPARE(memory.visits("").size(), 1);
        const QStringList prompts = told(messages);
        QCOMPARE(prompts.size(), 1);
        QVERIFY(prompts[0].contains(aside[0]));
    }

    // A layout from a later version is left as it is; the session is remembered in memory.
    void newerLayoutIsLeftAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("browsing.sqlite");
        valueIn(path, "PRAGMA user_version = 99");
        FakeMessageBox messages;
        SqliteBrowsingMemory memory(path, messages);
        QVERIFY(!memory.onDisk());
        memory.recordVisit(QUrl("https://a.test/"), "A");
        QCOMPARE(memory.visits("").size(), 1);
        QCOMPARE(told(messages).size(), 1);
        QCOMPARE(valueIn(path, "PRAGMA user_version").toInt(), 99);
    }

    // A full disk costs the visits that did not fit, with one message; what was there stays.
    // The disk is a file system of 64 KiB, which the database with its WAL index nearly fills.
    void fullDiskLosesOnlyWhatDidNotFit()
    {
        QTemporaryDir dir, small;
        const QString prepared = dir.filePath("prepared.sqlite");
        {
            FakeMessageBox messages;
            SqliteBrowsingMemory memory(prepared, messages);
            memory.recordVisit(QUrl("https://a.test/old"), "Old");
        }
        const auto result = ForkedChild::run(
            ForkedChild::Setting::SmallDisk,
            [&] {
                const QString path = small.filePath("browsing.sqlite");
                if (!QFile::copy(prepared, path))
                    return QStringLiteral("cannot copy the database");
                FakeMessageBox messages;
                SqliteBrowsingMemory memory(path, messages);
                const QString title(1000, QLatin1Char('t'));
                for (int visit = 0; visit < 300; ++visit) {
                    memory.recordVisit(QUrl(QStringLiteral("https://a.test/%1").arg(visit)), title);
                    if (visit % 10 == 9)
                        memory.flush();
                }
                const QList<HistoryVisit> kept = memory.visits("");
                const QStringList prompts = told(messages);
                return QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(memory.onDisk())
                    .arg(prompts.size())
                    .arg(kept.isEmpty() ? QString() : kept.last().address)
                    .arg(kept.size() < 301)
                    .arg(memory.completions("a.test", 1000).size());
            },
            small.path());
        if (!result.skipped.isEmpty())
            QSKIP(qPrintable(result.skipped));
        // On the disk, told once, the old visit kept, not every new one written, all offered.
        QCOMPARE(result.output, "1 1 https://a.test/old 1 301");
    }

    // A folder the user cannot write: its history is still read, what is new is not written
    // and the user told once. Without even a folder, the session is remembered in memory.
    void readOnlyFolder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("browsing.sqlite");
        {
            FakeMessageBox messages;
            SqliteBrowsingMemory memory(path, messages);
            memory.recordVisit(QUrl("https://a.test/old"), "Old");
        }
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
        const QByteArray before =
            valueIn(path, "SELECT group_concat(address) FROM pages").toByteArray();
        const auto result = ForkedChild::run(ForkedChild::Setting::Unprivileged, [&] {
            FakeMessageBox messages;
            QStringList report;
            {
                SqliteBrowsingMemory memory(path, messages);
                report << addresses(memory.completions("a.test", 8)).join(',');
                memory.recordVisit(QUrl("https://a.test/new"), "New");
                memory.flush();
                memory.recordVisit(QUrl("https://a.test/newer"), "Newer");
                memory.flush();
                report << QString::number(told(messages).size());
            }
            SqliteBrowsingMemory elsewhere(dir.filePath("sub/browsing.sqlite"), messages);
            elsewhere.recordVisit(QUrl("https://c.test/"), "C");
            report << QString::number(elsewhere.onDisk())
                   << QString::number(elsewhere.visits("").size())
                   << QString::number(told(messages).size());
            return report.join(' ');
        });
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!result.skipped.isEmpty())
            QSKIP(qPrintable(result.skipped));
        QCOMPARE(result.output, "https://a.test/old 1 0 1 2");
        QCOMPARE(valueIn(path, "SELECT group_concat(address) FROM pages").toByteArray(), before);
    }

    // Two connections, each in a thread of its own, write at the same time; none loses a visit.
    void twoConnectionsWriteAtOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("browsing.sqlite");
        constexpr int kVisits = 200;
        const auto writer = [&path](const QString& own) {
            return QThread::create([&path, own] {
                FakeMessageBox messages;
                SqliteBrowsingMemory memory(path, messages);
                for (int visit = 0; visit < kVisits; ++visit) {
                    memory.recordVisit(QUrl("https://shared.test/"), "Shared");
                    memory.recordVisit(QUrl(own), "");
                    if (visit % 10 == 9)
                        memory.flush();
                }
            });
        };
        {
            FakeMessageBox messages;
            SqliteBrowsingMemory first(path, messages); // the file and its layout exist
        }
        std::unique_ptr<QThread> one(writer("https://one.test/"));
        std::unique_ptr<QThread> two(writer("https://two.test/"));
        one->start();
        two->start();
        QVERIFY(one->wait(60000) && two->wait(60000));
        QCOMPARE(valueIn(path, "SELECT count(*) FROM visits").toInt(), 4 * kVisits);
        QCOMPARE(
            valueIn(path, "SELECT visit_count FROM pages WHERE address = 'https://shared.test/'")
                .toInt(),
            2 * kVisits);
        QCOMPARE(valueIn(path, "SELECT count(*) FROM pages").toInt(), 3);
    }
};

BRIVOLA_TEST_MAIN(TestBrowsingMemory)
#include "tst_browsing_memory.moc"
