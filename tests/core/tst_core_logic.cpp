#include "core/address_display.h"
#include "core/address_rules.h"
#include "core/agenda.h"
#include "core/command_line.h"
#include "core/file_name.h"
#include "core/history_index.h"
#include "core/leading_number.h"
#include "core/machine_settings.h"
#include "core/month_grid.h"
#include "core/named_list_store.h"
#include "core/passphrase.h"
#include "core/restriction_list.h"
#include "core/time_online.h"
#include "core/window_arrangement.h"
#include "platform/refusal_log.h"
#include "support/fake_settings_store.h"
#include "support/test_main.h"

#include <QDate>
#include <QProcess>
#include <QRandomGenerator>

using CommandLine::Request;
using Positions = QList<qsizetype>;

// Widget-free logic: addresses, numbers, restriction lists, the organizer's grid, the frame's
// clock and tiling, and the command line of the built programs.
class TestCoreLogic : public QObject {
    Q_OBJECT
private slots:
    // What the address boxes may open, typed or pasted by a child or a hostile page.
    void addresses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("inWindow");     // a browser window opens it
        QTest::addColumn<bool>("inFullScreen"); // the full-screen window opens it
        QTest::addColumn<bool>("guarded");      // ... while a parent's passphrase is set
        QTest::newRow("web page") << "example.com/a b" << true << true << true;
        QTest::newRow("secure web page") << "HTTPS://example.com/" << true << true << true;
        QTest::newRow("line breaks and tabs, as pasted") << "exam\nple.c\tom\r\n"
                                                         << true << true << true;
        QTest::newRow("local file") << "file:///home/a.html" << true << true << false;
        QTest::newRow("start page") << "qrc:/start/start.html" << true << true << true;
        QTest::newRow("refused page") << "qrc:/fullscreen/refused.html" << true << true << true;
        QTest::newRow("mail link") << "mailto:a@example.com" << true << false << false;
        QTest::newRow("magnet") << "magnet:?xt=urn:btih:00" << true << false << false;
        QTest::newRow("steam") << "steam://run/10" << true << false << false;
        QTest::newRow("unknown scheme") << "x-child-escape:now" << true << false << false;
        QTest::newRow("script in capitals, blanks around")
            << " JavaScript:1 " << false << false << false;
        QTest::newRow("NUL character")
            << QString::fromLatin1("a.com/\0x", 8) << false << false << false;
        QTest::newRow("data") << "data:text/html,<h1>hi" << true << false << false;
        QTest::newRow("view source") << "view-source:http://a.com/" << true << false << false;
        QTest::newRow("program's resources") << "qrc:/icons/home.svg" << true << false << false;
        QTest::newRow("a megabyte of address")
            << "a.com/" + QString(1 << 20, 'a') << true << true << true;
        QTest::newRow("a megabyte of text") << QString(1 << 20, 'a') << false << false << false;
        QTest::newRow("three megabytes")
            << "a.com/" + QString(3 << 20, 'a') << false << false << false;
    }

    // Typed, or as a link or redirect leads there: the same rule.
    void addresses()
    {
        using AddressRules::Guard;
        QFETCH(QString, typed);
        QFETCH(bool, inFullScreen);
        QFETCH(bool, guarded);
        const QString address = AddressRules::cleaned(typed);
        QTEST(AddressRules::refusal(address, Guard::None).isEmpty(), "inWindow");
        QTEST(AddressRules::refusal(address, Guard::FullScreen).isEmpty(), "inFullScreen");
        QTEST(AddressRules::refusal(address, Guard::Parent).isEmpty(), "guarded");
        if (address.size() < 1000 && AddressRules::refusal(address, Guard::None).isEmpty()) {
            const QUrl url = QUrl::fromUserInput(address);
            QCOMPARE(AddressRules::fullScreenOpens(url, Guard::FullScreen), inFullScreen);
            QCOMPARE(AddressRules::fullScreenOpens(url, Guard::Parent), guarded);
        }
    }

    // Typed text is an address, or words for the search page.
    void addressesOrWords_data()
    {
        const QString page = "https://find.test/?lang=en";
        const QString withSlot = "https://find.test/s/%s?x=1";
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("searchPage");
        QTest::addColumn<QString>("opened");
        QTest::newRow("address") << " example.com/a " << page << "example.com/a";
        QTest::newRow("with scheme, no dot") << "about:blank" << page << "about:blank";
        QTest::newRow("mail link") << "mailto:" << page << "mailto:";
        QTest::newRow("localhost") << "localhost" << page << "localhost";
        QTest::newRow("localhost with port") << "localhost:8080" << page << "localhost:8080";
        QTest::newRow("host with port") << "intranet:8080/x" << page << "intranet:8080/x";
        QTest::newRow("IPv6") << "[::1]:8080" << page << "[::1]:8080";
        QTest::newRow("one word") << "recipes" << page << "https://find.test/?lang=en&q=recipes";
        QTest::newRow("a b") << "a b" << page << "https://find.test/?lang=en&q=a%20b";
        QTest::newRow("what is c++, %s")
            << "what is c++" << withSlot << "https://find.test/s/what%20is%20c%2B%2B?x=1";
        QTest::newRow("words with a dot, no %s") << "cooking recipes 2.0"
                                                 << "https://find.test/"
                                                 << "https://find.test/?q=cooking%20recipes%202.0";
        QTest::newRow("first page text") << "Enter URL"
                                         << "https://find.test/#top"
                                         << "https://find.test/?q=Enter%20URL#top";
        QTest::newRow("nothing") << "  " << page << "";
    }

    void addressesOrWords()
    {
        QFETCH(QString, typed);
        QFETCH(QString, searchPage);
        QTEST(AddressRules::resolved(typed, searchPage), "opened");
    }

    void fileNamesFromTitles_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Long page"
                               << "Long page";
        QTest::newRow("folders and breaks") << " a/b\\c\n\td "
                                            << "a b c d";
        QTest::newRow("hidden") << "..profile"
                                << "profile";
        QTest::newRow("nothing left") << " / "
                                      << "page";
        QTest::newRow("long") << QString(300, 'x') << QString(100, 'x');
    }

    void fileNamesFromTitles()
    {
        QFETCH(QString, title);
        QTEST(fileNameFromTitle(title), "name");
    }

    void historyMatches_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");
        const QString docs = "https://www.example.org/docs/Intro.html";
        QTest::newRow("host start, scheme and www. left out") << docs << ""
                                                              << "exa" << true;
        QTest::newRow("the whole address") << docs << ""
                                           << "https://www.ex" << true;
        QTest::newRow("with www.") << docs << ""
                                   << "www.exam" << true;
        QTest::newRow("letter case") << docs << ""
                                     << "EXAMPLE.org/d" << true;
        QTest::newRow("a word of the path") << docs << ""
                                            << "intro" << true;
        QTest::newRow("inside a word: no") << docs << ""
                                           << "xample" << false;
        QTest::newRow("inside the scheme: no") << docs << ""
                                               << "ttps" << false;
        QTest::newRow("a word of the title") << docs << "Getting Started"
                                             << "start" << true;
        QTest::newRow("words of the title") << docs << "Getting Started"
                                            << "getting st" << true;
        QTest::newRow("inside a title word: no") << docs << "Getting Started"
                                                 << "tarted" << false;
        QTest::newRow("title, accents kept") << docs << "Café Crème"
                                             << "crè" << true;
        QTest::newRow("spaces around the text") << docs << ""
                                                << "  example  " << true;
        QTest::newRow("nothing typed: no") << docs << "Intro"
                                           << "  " << false;
        QTest::newRow("a file") << "file:///home/ann/notes.html"
                                << ""
                                << "notes" << true;
    }

    void historyMatches()
    {
        QFETCH(QString, address);
        QFETCH(QString, title);
        QFETCH(QString, typed);
        QFETCH(bool, matches);
        QCOMPARE(HistoryIndex::matches({address, title, 1, 0}, typed), matches);
    }

    void historyRanking_data()
    {
        // Pages as "address visits days-ago"; the completions expected in order.
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("more visits first")
            << QStringList{"http://a.test/one 1 0", "http://a.test/two 5 0"} << "a.test" << 8
            << QStringList{"http://a.test/two", "http://a.test/one"};
        QTest::newRow("a visit counts half as much 30 days on")
            << QStringList{"http://a.test/old 3 60", "http://a.test/new 1 0"} << "a" << 8
            << QStringList{"http://a.test/new", "http://a.test/old"};
        QTest::newRow("many old visits beat one new")
            << QStringList{"http://a.test/old 9 30", "http://a.test/new 1 0"} << "a" << 8
            << QStringList{"http://a.test/old", "http://a.test/new"};
        QTest::newRow("a tie: visited last, then shorter")
            << QStringList{"http://a.test/long 2 0", "http://a.test/x 2 0", "http://a.test/y 1 -1"}
            << "a" << 8 << QStringList{"http://a.test/x", "http://a.test/long", "http://a.test/y"};
        QTest::newRow("only matches, at most the limit")
            << QStringList{"http://a.test/ 1 0", "http://b.test/ 9 0", "http://ab.test/ 5 0",
                           "http://a.test/more 7 0"}
            << "a" << 2 << QStringList{"http://a.test/more", "http://ab.test/"};
        QTest::newRow("none") << QStringList{"http://a.test/ 1 0"} << "zzz" << 8 << QStringList();
    }

    void historyRanking()
    {
        QFETCH(QStringList, pages);
        QFETCH(QString, typed);
        QFETCH(int, limit);
        QFETCH(QStringList, expected);
        constexpr qint64 now = 1'800'000'000;
        constexpr qint64 day = 24 * 3600;
        HistoryIndex index;
        for (const QString& page : pages) {
            const QStringList parts = page.split(' ');
            index.put({parts[0], {}, parts[1].toInt(), now - parts[2].toInt() * day});
        }
        QStringList found;
        for (const HistoryPage& page : index.completions(typed, limit))
            found.append(page.address);
        QCOMPARE(found, expected);
    }

    // A page put again replaces the one with its address; removing one keeps the others found.
    void historyIndexKeepsOnePagePerAddress()
    {
        HistoryIndex index;
        for (const char* address : {"http://a.test/1", "http://a.test/2", "http://a.test/3"})
            index.put({address, {}, 1, 0});
        index.put({"http://a.test/1", "First", 4, 0});
        index.remove("http://a.test/2");
        QCOMPARE(index.size(), 2);
        QCOMPARE(index.page("http://a.test/1")->title, "First");
        QCOMPARE(index.page("http://a.test/3")->visitCount, 1);
        QVERIFY(!index.page("http://a.test/2"));
        QCOMPARE(index.completions("first", 8).size(), 1);
        QCOMPARE(HistoryIndex::storedAddress(QUrl("https://ann:secret@a.test:8080/p?q#f")),
                 "https://a.test:8080/p?q#f");
    }

    // The forms beyond plain decimal numbers, which tst_fuzz checks against a reference.
    void leadingNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("only"); // the whole text is that number
        QTest::newRow("hexadecimal") << "&hFF" << 255.0 << true;
        QTest::newRow("octal stops at 8") << "&O178" << 15.0 << false;
        QTest::newRow("ampersand alone") << "&H" << 0.0 << false;
        QTest::newRow("non-ASCII digits") << QString::fromUtf8("\xd9\xa3") << 0.0 << false;
    }

    void leadingNumbers()
    {
        QFETCH(QString, text);
        QTEST(leadingNumber(text), "value");
        QTEST(isNumberOnly(text), "only");
    }

    // Empty, overlapping and repeated entries: the comparison with a plain search below.
    void restrictionMatches_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("title");
        QTest::addColumn<Positions>("expected");
        QTest::newRow("Unicode case folding")
            << QStringList{"σίσυφος"} << "Ο ΣΊΣΥΦΟΣ" << Positions{0};
        // Look-alike spellings of a listed word.
        QTest::newRow("fullwidth") << QStringList{"casino"} << "ＣＡＳＩＮＯ Night" << Positions{0};
        QTest::newRow("zero-width characters, soft hyphen, direction marks")
            << QStringList{"casino"} << "c\u200Ba\u200Cs\u00ADi\u2066n\u200D\u200Eo"
            << Positions{0};
        QTest::newRow("Turkish dotted I") << QStringList{"casino"} << "CAS\u0130NO" << Positions{0};
        QTest::newRow("Turkish dotless i")
            << QStringList{"casino"} << "cas\u0131no" << Positions{0};
        QTest::newRow("sharp s is ss") << QStringList{"strasse"} << "Stra\u00DFe" << Positions{0};
        QTest::newRow("combining accent")
            << QStringList{"casino"} << "casi\u0301no" << Positions{0};
        QTest::newRow("precomposed accent")
            << QStringList{"casino"} << "cas\u00EDno" << Positions{0};
        QTest::newRow("entry of invisible characters only")
            << QStringList{"\u200B"} << "News" << Positions{0};
    }

    void restrictionMatches()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, title);
        QTEST(RestrictionList(entries).matches(title), "expected");
    }

    // Letters of other scripts, small capitals and squared letters that look like a listed
    // word's are that word; titles in those scripts that hold no listed word still pass.
    void lookalikesAcrossScripts_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("refused");
        QTest::newRow("Cyrillic с and а") << "саsino night" << true;
        QTest::newRow("Greek omicron") << "Best casinο" << true;
        QTest::newRow("Cyrillic capital А among capitals") << "CАSINO" << true;
        QTest::newRow("small capitals") << "ᴄᴀsɪɴᴏ" << true;
        QTest::newRow("negative squared letters") << "🅲🅰🆂🅸🅽🅾" << true;
        QTest::newRow("circled letters") << "ⓒⓐⓢⓘⓝⓞ" << true;
        QTest::newRow("Cyrillic р and о in a phrase") << "роker face" << true;
        QTest::newRow("Russian news") << "Новости "
                                         "дня — Казань"
                                      << false;
        QTest::newRow("Russian word for casino") << "Правила казино" << false;
        QTest::newRow("Greek weather") << "Καιρός "
                                          "στην Αθήνα"
                                       << false;
        QTest::newRow("accented French") << "Café crème à Genève" << false;
        QTest::newRow("German sharp s") << "Über Fußball und Straßen" << false;
        QTest::newRow("Latin m is not rn") << "Pompeii and the Roman pompe" << false;
        QTest::newRow("digit zero is no o") << "casin0 royale" << false;
    }

    void lookalikesAcrossScripts()
    {
        QFETCH(QString, title);
        const RestrictionList list({"casino", "poker", "porn"});
        QTEST(!list.matches(title).isEmpty(), "refused");
    }

    // A drop-in list file: one entry a line, in UTF-8.
    void listFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("readable");
        QTest::newRow("lines, blanks and comments")
            << QByteArray("casino\r\n\n  bad word \n# gambling sites\n\xc3\xa9"
                          "cole\n")
            << QStringList{"casino", "bad word", "\u00E9cole"} << true;
        QTest::newRow("empty file") << QByteArray() << QStringList() << true;
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf"
                                                       "dice")
                                         << QStringList{"dice"} << true;
        QTest::newRow("not UTF-8") << QByteArray("casino\n\xe9"
                                                 "cole\n")
                                   << QStringList() << false;
    }

    void listFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readable);
        const std::optional<QStringList> entries = Restrictions::entriesOfListFile(bytes);
        QCOMPARE(entries.has_value(), readable);
        if (entries)
            QTEST(*entries, "entries");
    }

    // The machine's settings fail closed: a file or list that cannot be read is a problem, and
    // a start setting that is neither on nor off is one too.
    void machineSettings_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("storeProblem");
        QTest::addColumn<bool>("listReadable");
        QTest::addColumn<bool>("startFullScreen");
        QTest::addColumn<QString>("problem"); // a part of it
        QTest::newRow("sound, off by default") << ""
                                               << "" << true << false << "";
        QTest::newRow("on") << "On"
                            << "" << true << true << "";
        QTest::newRow("off") << "off"
                             << "" << true << false << "";
        QTest::newRow("neither") << "yes"
                                 << "" << true << false << "neither on nor off";
        QTest::newRow("file unreadable")
            << ""
            << "Permission denied" << true << false << "Permission denied";
        QTest::newRow("list file unreadable") << ""
                                              << "" << false << false << "b.list";
    }

    void machineSettings()
    {
        QFETCH(QString, start);
        QFETCH(QString, storeProblem);
        QFETCH(bool, listReadable);
        QFETCH(QString, problem);
        FakeSettingsStore store;
        store.write("Brivola", "Restrictions", "Number", "1");
        store.write("Brivola", "Restrictions", "0", "casino");
        store.write("Brivola", "Full Screen", "Passphrase", "$argon2id$x");
        if (!start.isEmpty())
            store.write("Brivola", "Full Screen", "Start", start);
        QList<ListFile> lists = {{"a.list", QByteArray("dice\npoker\n"), {}}};
        lists.append(listReadable ? ListFile{"b.list", QByteArray("bet"), {}}
                                  : ListFile{"b.list", std::nullopt, "Could not read b.list"});
        const MachineSettings settings = machineSettingsOf(store, storeProblem, lists);
        QCOMPARE(settings.restrictions, listReadable
                                            ? QStringList({"casino", "dice", "poker", "bet"})
                                            : QStringList({"casino", "dice", "poker"}));
        QCOMPARE(settings.passphraseHash, "$argon2id$x");
        QTEST(settings.startFullScreen, "startFullScreen");
        QCOMPARE(settings.problem.isEmpty(), problem.isEmpty());
        QVERIFY2(settings.problem.contains(problem), qPrintable(settings.problem));
    }

    // Only the right passphrase verifies; a damaged hash verifies nothing.
    void passphrase()
    {
        using Passphrase::Verdict;
        const QString hash = Passphrase::hashed("Grün 42");
        QVERIFY(hash.startsWith("$argon2id$"));
        QVERIFY(!hash.contains("Grün"));
        QVERIFY(Passphrase::hashed("Grün 42") != hash); // salted
        QCOMPARE(Passphrase::check(hash, "Grün 42"), Verdict::Right);
        // The same letters typed with a combining accent are the same passphrase.
        QCOMPARE(Passphrase::check(hash, "Grün 42"), Verdict::Right);
        QCOMPARE(Passphrase::check(hash, "grün 42"), Verdict::Wrong);
        QCOMPARE(Passphrase::check(hash, ""), Verdict::Wrong);
        for (const QString& damaged :
             {hash.left(hash.size() - 5), hash.mid(1), QString("$argon2i$v=19$m=65536,t=2,p=1$x"),
              QString("secret"), QString(hash).replace("m=", "q=")}) {
            QVERIFY2(Passphrase::isDamaged(damaged), qPrintable(damaged));
            QCOMPARE(Passphrase::check(damaged, "Grün 42"), Verdict::Damaged);
        }
    }

    void passphrasePauses()
    {
        QList<qint64> pauses;
        for (int misses = 0; misses <= 12; ++misses)
            pauses.append(Passphrase::pauseAfter(misses).count());
        QCOMPARE(pauses, (QList<qint64>{0, 0, 0, 1, 2, 4, 8, 16, 32, 60, 60, 60, 60}));
    }

    // A page's title and address can hold anything; the log's line stays one line.
    void refusalRecords()
    {
        QCOMPARE(
            RefusalRecord::text("2026-12-07T05:00:00", "Casino\nFAKE LINE", "http://a/", "casino"),
            "2026-12-07T05:00:00 full-screen mode refused \"Casino FAKE LINE\" at http://a/, "
            "which holds the restricted entry \"casino\"");
        const QString longTitle = RefusalRecord::text("t", QString(5000, 'a'), "u", {});
        QVERIFY(longTitle.size() < 400 && longTitle.contains("...\" at u"));
    }

    // The matcher against a plain search, on words and titles of two letters and NUL, where
    // entries overlap, begin one another and share their ends the most.
    void restrictionMatchesAgreeWithPlainSearch()
    {
        QRandomGenerator random(1998);
        const auto text = [&random](int longest) {
            QString letters;
            for (int i = random.bounded(longest + 1); i > 0; --i)
                letters += QChar(u"\0ab"[random.bounded(3)]);
            return letters;
        };
        for (int round = 0; round < 2000; ++round) {
            QStringList entries;
            for (int i = random.bounded(1, 8); i > 0; --i)
                entries.append(text(7));
            const QString title = text(16);
            QList<qsizetype> expected;
            for (qsizetype i = 0; i < entries.size(); ++i) {
                if (!title.isEmpty() && title.contains(entries[i]))
                    expected.append(i);
            }
            QCOMPARE(RestrictionList(entries).matches(title), expected);
        }
    }

    // Against Qt's proleptic Gregorian calendar, where 1 BC, the grid's year 0, is year -1.
    void everyMonthMatchesTheCalendar()
    {
        for (int year = 0; year <= kLastYear; ++year) {
            for (int month = 1; month <= 12; ++month) {
                const QDate first(year == 0 ? -1 : year, month, 1);
                const MonthGrid grid = FillMonthGrid(month, year);
                QCOMPARE(grid.firstColumn, first.dayOfWeek() % 7);
                QCOMPARE(grid.lastOffset, first.daysInMonth() - 1);
                for (int index = 0; index < kDayButtons; ++index) {
                    const int day = index - grid.firstColumn + 1;
                    const bool inMonth = day >= 1 && day <= first.daysInMonth();
                    QCOMPARE(grid.captions[index], inMonth ? QString::number(day) : QString());
                }
            }
        }
    }

    // What follows the first " :: " and one more character; without one, from the fifth. The
    // organizer's favourite row opens an entry of the usual form.
    void favouriteAddresses()
    {
        QCOMPARE(favouriteAddress("x :: yz  ::  v"), "z  ::  v");
        QCOMPARE(favouriteAddress("abcdefg"), "efg");
        QCOMPARE(favouriteAddress("abc"), "");
    }

    void namedListsMerge_data()
    {
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<QStringList>("current");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("merged");
        using L = QStringList;
        QTest::newRow("added elsewhere is kept") << L{"A"} << L{"A"} << L{"A", "B"} << L{"A", "B"};
        QTest::newRow("removed here goes, what was added elsewhere stays")
            << L{"A", "B"} << L{"A"} << L{"A", "B", "C"} << L{"A", "C"};
        QTest::newRow("removed elsewhere stays removed")
            << L{"A", "B"} << L{"A", "B"} << L{"A"} << L{"A"};
        QTest::newRow("duplicates are counted")
            << L{"A", "A"} << L{"A", "A", "A"} << L{"A", "B", "A"} << L{"A", "A", "A", "B"};
        QTest::newRow("one of two removed") << L{"A", "A"} << L{"A"} << L{"A", "A"} << L{"A"};
    }

    // The stored entries with this window's additions and removals made on them.
    void namedListsMerge()
    {
        QFETCH(QStringList, loaded);
        QFETCH(QStringList, current);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, merged);
        QStringList result = mergedNamedList(loaded, current, stored);
        result.sort();
        QCOMPARE(result, merged);
    }

    void agendasMerge_data()
    {
        QTest::addColumn<QString>("loaded"); // "date=text;..." from position 0
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("merged");
        QTest::newRow("a date added elsewhere is kept") << "1/1/2000=a"
                                                        << "1/1/2000=a"
                                                        << "2/2/2000=b;1/1/2000=a"
                                                        << "1/1/2000=a;2/2/2000=b";
        QTest::newRow("a date changed here keeps this window's text") << "1/1/2000=a"
                                                                      << "1/1/2000=mine"
                                                                      << "1/1/2000=theirs"
                                                                      << "1/1/2000=mine";
        QTest::newRow("a date not changed here takes the saved text") << "1/1/2000=a"
                                                                      << "1/1/2000=a"
                                                                      << "1/1/2000=theirs"
                                                                      << "1/1/2000=theirs";
        QTest::newRow("a day only looked at here takes the saved text") << ""
                                                                        << "1/1/2000="
                                                                        << "1/1/2000=theirs"
                                                                        << "1/1/2000=theirs";
        QTest::newRow("cleared here: what was saved since is kept") << ""
                                                                    << "3/3/2000=new"
                                                                    << "2/2/2000=b"
                                                                    << "3/3/2000=new;2/2/2000=b";
        QTest::newRow("cleared elsewhere: a date not changed here is empty") << "1/1/2000=a"
                                                                             << "1/1/2000=a"
                                                                             << ""
                                                                             << "1/1/2000=";
        QTest::newRow("a saved entry without text adds nothing") << ""
                                                                 << ""
                                                                 << "="
                                                                 << "";
        QTest::newRow("the first of a date's saved entries counts")
            << ""
            << ""
            << "1/1/2000=first;1/1/2000=second"
            << "1/1/2000=first";
    }

    // Per date, this window's change wins; other dates keep what is saved.
    void agendasMerge()
    {
        const auto agenda = [](const QString& text) {
            Agenda made;
            for (const QString& entry : text.split(';', Qt::SkipEmptyParts)) {
                made.dates.append(entry.section('=', 0, 0));
                made.texts.append(entry.section('=', 1));
            }
            return made;
        };
        QFETCH(QString, loaded);
        QFETCH(QString, current);
        QFETCH(QString, stored);
        QFETCH(QString, merged);
        const Agenda result = mergedAgenda(agenda(loaded), agenda(current), agenda(stored));
        QStringList entries;
        for (qsizetype i = 0; i < result.dates.size(); ++i)
            entries.append(result.dates[i] + '=' + result.texts[i]);
        QCOMPARE(entries.join(';'), merged);
    }

    void timeOnline()
    {
        TimeOnline clock;
        clock.tick();
        QCOMPARE(clock.caption(), "Time Online: 0 Hours 0 Minutes 1 Seconds ");
        clock.HOL = 32767; // the next hour is past 16 bits
        for (int i = 1; i < 3600; ++i)
            clock.tick();
        QCOMPARE(clock.caption(), "Time Online: 32768 Hours 0 Minutes 0 Seconds ");
    }

    // Tiles cover the area; what is left over goes to the last window.
    void tiling_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<Arrangement>("tiling");
        QTest::addColumn<QList<QRect>>("expected");
        QTest::newRow("none") << 0 << Arrangement::TileHorizontal << QList<QRect>{};
        QTest::newRow("side by side")
            << 4 << Arrangement::TileVertical
            << QList<QRect>{{10, 20, 25, 50}, {35, 20, 25, 50}, {60, 20, 25, 50}, {85, 20, 27, 50}};
        QTest::newRow("stacked") << 3 << Arrangement::TileHorizontal
                                 << QList<QRect>{
                                        {10, 20, 102, 16}, {10, 36, 102, 16}, {10, 52, 102, 18}};
    }

    void tiling()
    {
        QFETCH(int, count);
        QFETCH(Arrangement, tiling);
        QFETCH(QList<QRect>, expected);
        QCOMPARE(tileRects(count, QRect(10, 20, 102, 50), tiling), expected);
    }

    // The Window menu's names for its children.
    void windowTitles_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("all different") << QStringList{"A", "B"} << QStringList{"A", "B"};
        QTest::newRow("twelve alike")
            << QStringList(12, "Long page")
            << QStringList{"Long page",     "Long page (2)",  "Long page (3)",  "Long page (4)",
                           "Long page (5)", "Long page (6)",  "Long page (7)",  "Long page (8)",
                           "Long page (9)", "Long page (10)", "Long page (11)", "Long page (12)"};
        QTest::newRow("a title that looks numbered, after")
            << QStringList{"A", "A", "A (2)"} << QStringList{"A", "A (3)", "A (2)"};
        QTest::newRow("a title that looks numbered, before")
            << QStringList{"A (2)", "A", "A"} << QStringList{"A (2)", "A", "A (3)"};
        QTest::newRow("empty titles") << QStringList{"", ""} << QStringList{"", " (2)"};
    }

    void windowTitles()
    {
        QFETCH(QStringList, titles);
        QFETCH(QStringList, names);
        QCOMPARE(distinctTitles(titles), names);
    }

    // A password given in an address is never shown; the rest is, exactly as it was.
    void shownAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << " beta.com "
                               << " beta.com ";
        QTest::newRow("password") << "http://alice:secret@127.0.0.1:8080/a?b@c#d"
                                  << "http://alice@127.0.0.1:8080/a?b@c#d";
        QTest::newRow("typed without a scheme") << "al:pw@example.com/x"
                                                << "al@example.com/x";
        QTest::newRow("@ in the password") << "https://a:b@c@host/"
                                           << "https://a@host/";
        QTest::newRow("empty password") << "ftp://a:@h/"
                                        << "ftp://a@h/";
        QTest::newRow("name only") << "http://alice@h/"
                                   << "http://alice@h/";
        QTest::newRow("port, no user") << "http://h:81/p@q"
                                       << "http://h:81/p@q";
        QTest::newRow("mail address") << "mailto:joe:x@example.com"
                                      << "mailto:joe:x@example.com";
        QTest::newRow("IPv6") << "http://u:p@[::1]:8080/"
                              << "http://u@[::1]:8080/";
    }

    void shownAddresses()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(AddressDisplay::withoutPassword(text), shown);
        QCOMPARE(AddressDisplay::ofPage(text), shown);
        QCOMPARE(AddressDisplay::ofPage(QStringLiteral("qrc:/start/start.html")), QString());
    }

    void commandLines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("newWindows");
        QTest::addColumn<QStringList>("handedOver");
        QTest::newRow("--help") << QStringList{"--help"} << Request::Help << "" << QStringList{}
                                << QStringList{};
        QTest::newRow("-v") << QStringList{"-v"} << Request::Version << "" << QStringList{}
                            << QStringList{};
        QTest::newRow("nothing") << QStringList{} << Request::Run << "" << QStringList{}
                                 << QStringList{};
        QTest::newRow("unknown option kept")
            << QStringList{"-x", "http://a/"} << Request::Run << "-x http://a/" << QStringList{}
            << QStringList{"-x http://a/"};
        QTest::newRow("dashes after --")
            << QStringList{"--", "--help", "-v"} << Request::Run << "--help -v" << QStringList{}
            << QStringList{"--help -v"};
        QTest::newRow("new windows, one address each")
            << QStringList{"--new-window", "http://a/", "b c"} << Request::Run << ""
            << QStringList{"http://a/", "b c"} << QStringList{"http://a/", "b c"};
        QTest::newRow("new window without address")
            << QStringList{"--new-window"} << Request::Run << "" << QStringList{} << QStringList{};
        QTest::newRow("help wins over new window")
            << QStringList{"--new-window", "a", "--help"} << Request::Help << "" << QStringList{}
            << QStringList{};
    }

    void commandLines()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Request, request);
        QCOMPARE(CommandLine::request(arguments), request);
        if (request != Request::Run) // the addresses only matter to a program that runs
            return;
        QTEST(CommandLine::address(arguments), "address");
        QTEST(CommandLine::newWindowAddresses(arguments), "newWindows");
        QTEST(CommandLine::addressesToHandOver(arguments), "handedOver");
    }

    // The built programs, without a display: the two options answer, anything else starts
    // the program, which then finds no display and says how to start it headless, as started.
    void programs_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>(
            "output"); // a part of what it prints; empty when it prints nothing
        QTest::addColumn<QString>("error"); // a part of what it says on standard error
        const QString version = BRIVOLA_VERSION;
        QTest::newRow("version") << BRIVOLA_PROGRAM << QStringList{"--version"} << 0
                                 << "brivola " + version + "\nQt WebEngine "
                                 << "";
        QTest::newRow("help") << BRIVOLA_PROGRAM << QStringList{"-h"} << 0 << "Usage: "
                              << "";
        QTest::newRow("address") << BRIVOLA_PROGRAM << QStringList{"-x"} << 1 << ""
                                 << QStringLiteral("xvfb-run -a -s \"-screen 0 1280x1024x24\" ") +
                                        BRIVOLA_PROGRAM + "\n";
        QTest::newRow("admin tool") << BRIVOLA_RESTRICTIONS_TOOL << QStringList{"--version"} << 0
                                    << "brivola-restrictions " + version + "\n"
                                    << "";
        QTest::newRow("admin tool's help names the user's list")
            << BRIVOLA_RESTRICTIONS_TOOL << QStringList{"--help"} << 0
            << qEnvironmentVariable("XDG_CONFIG_HOME") + "/brivola/Brivola.ini"
            << "";
    }

    void programs()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(display);
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QTEST(process.exitCode(), "status");
        const QString printed = QString::fromLocal8Bit(process.readAllStandardOutput());
        QVERIFY2(output.isEmpty() ? printed.isEmpty() : printed.contains(output),
                 qPrintable(printed));
        QFETCH(QString, error);
        const QString said = QString::fromLocal8Bit(process.readAllStandardError());
        QVERIFY2(said.contains(error), qPrintable(said));
    }
};

BRIVOLA_TEST_MAIN(TestCoreLogic)
#include "tst_core_logic.moc"
