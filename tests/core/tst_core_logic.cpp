#include "core/address_display.h"
#include "core/address_rules.h"
#include "core/agenda.h"
#include "core/command_line.h"
#include "core/file_name.h"
#include "core/history_index.h"
#include "core/leading_number.h"
#include "core/month_grid.h"
#include "core/named_list_store.h"
#include "core/passphrase.h"
#include "core/restriction_list.h"
#include "core/time_online.h"
#include "core/window_arrangement.h"
#include "platform/refusal_log.h"
#include "support/test_main.h"

#include <QDate>
#include <QProcess>
#include <QRandomGenerator>

using CommandLine::Request;
using Positions = QList<qsizetype>;

// Widget-free logic: addresses, history, numbers, restriction lists, the organizer's grid and
// merges, the frame's clock and tiling, and the command line.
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
        QTest::addColumn<bool>("handedOut");    // to another program, not shown by the engine
        const auto row = [](const char* name, const QString& typed, bool inWindow,
                            bool inFullScreen, bool guarded, bool handedOut = false) {
            QTest::newRow(name) << typed << inWindow << inFullScreen << guarded << handedOut;
        };
        row("web page", "example.com/a b", true, true, true);
        row("secure web page", "HTTPS://example.com/", true, true, true);
        row("line breaks and tabs, as pasted", "exam\nple.c\tom\r\n", true, true, true);
        row("local file", "file:///home/a.html", true, true, false);
        row("start page", "qrc:/start/start.html", true, true, true);
        row("refused page", "qrc:/fullscreen/refused.html", true, true, true);
        row("mail link", "mailto:a@example.com", true, false, false, true);
        row("magnet", "magnet:?xt=urn:btih:00", true, false, false, true);
        row("unknown scheme", "x-child-escape:now", true, false, false, true);
        row("data in capitals", "DATA:text/plain,a", true, false, false);
        row("program's resources", "qrc:/icons/home.svg", true, false, false);
        row("script in capitals, blanks around", " JavaScript:1 ", false, false, false);
        row("NUL character", QString::fromLatin1("a.com/\0x", 8), false, false, false);
        row("a megabyte of address", "a.com/" + QString(1 << 20, 'a'), true, true, true);
        row("a megabyte of text", QString(1 << 20, 'a'), false, false, false);
        row("three megabytes", "a.com/" + QString(3 << 20, 'a'), false, false, false);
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
            QTEST(AddressRules::handedToDesktop(url), "handedOut");
        }
    }

    // Typed text is an address, or words for the search page.
    void addressesOrWords_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("searchPage");
        QTest::addColumn<QString>("opened");
        const auto row = [](const char* name, const QString& typed, const QString& opened,
                            const QString& searchPage = "https://find.test/?lang=en") {
            QTest::newRow(name) << typed << searchPage << opened;
        };
        row("address", " example.com/a ", "example.com/a");
        row("with scheme, no dot", "about:blank", "about:blank");
        row("localhost", "localhost", "localhost");
        row("localhost with port", "localhost:8080", "localhost:8080");
        row("IPv6", "[::1]:8080", "[::1]:8080");
        row("one word", "recipes", "https://find.test/?lang=en&q=recipes");
        row("a b", "a b", "https://find.test/?lang=en&q=a%20b");
        row("what is c++, %s", "what is c++", "https://find.test/s/what%20is%20c%2B%2B?x=1",
            "https://find.test/s/%s?x=1");
        row("words with a dot, no %s", "cooking recipes 2.0",
            "https://find.test/?q=cooking%20recipes%202.0", "https://find.test/");
        row("first page text", "Enter URL", "https://find.test/?q=Enter%20URL#top",
            "https://find.test/#top");
        row("nothing", "  ", "");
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
        QTest::newRow("folders and breaks") << QString(" a/b\\c\n\td ") << QString("a b c d");
        QTest::newRow("hidden") << QString("..profile") << QString("profile");
        QTest::newRow("nothing left") << QString(" / ") << QString("page");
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
        const auto row = [](const char* name, const QString& title, const QString& typed,
                            bool matches,
                            const QString& address = "https://www.example.org/docs/Intro.html") {
            QTest::newRow(name) << address << title << typed << matches;
        };
        row("host start, scheme and www. left out", "", "exa", true);
        row("the whole address", "", "https://www.ex", true);
        row("with www.", "", "www.exam", true);
        row("letter case", "", "EXAMPLE.org/d", true);
        row("a word of the path", "", "intro", true);
        row("inside a word: no", "", "xample", false);
        row("inside the scheme: no", "", "ttps", false);
        row("a word of the title", "Getting Started", "start", true);
        row("words of the title", "Getting Started", "getting st", true);
        row("inside a title word: no", "Getting Started", "tarted", false);
        row("title, accents kept", "Café Crème", "crè", true);
        row("spaces around the text", "", "  example  ", true);
        row("nothing typed: no", "Intro", "  ", false);
        row("a file", "", "notes", true, "file:///home/ann/notes.html");
    }

    void historyMatches()
    {
        QFETCH(QString, address);
        QFETCH(QString, title);
        QFETCH(QString, typed);
        QTEST(HistoryIndex::matches({address, title, 1, 0}, typed), "matches");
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
    }

    void historyRanking()
    {
        QFETCH(QStringList, pages);
        QFETCH(QString, typed);
        QFETCH(int, limit);
        constexpr qint64 now = 1'800'000'000;
        HistoryIndex index;
        for (const QString& page : pages) {
            const QStringList parts = page.split(' ');
            index.put({parts[0], {}, parts[1].toInt(), now - parts[2].toInt() * 24 * 3600});
        }
        QStringList found;
        for (const HistoryPage& page : index.completions(typed, limit))
            found.append(page.address);
        QTEST(found, "expected");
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

    // Spellings that fold to a listed word are that word: other letter cases, invisible
    // characters, accents, and letters of other scripts that look alike. Titles in those
    // scripts that hold no listed word still pass.
    void lookalikes_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("refused");
        QTest::newRow("Unicode case folding") << "Ο ΣΊΣΥΦΟΣ" << true;
        QTest::newRow("fullwidth") << "ＣＡＳＩＮＯ Night" << true;
        QTest::newRow("zero-width characters, soft hyphen, direction marks")
            << "c\u200Ba\u200Cs\u00ADi\u2066n\u200D\u200Eo" << true;
        QTest::newRow("Turkish dotted I") << "CAS\u0130NO" << true;
        QTest::newRow("Turkish dotless i") << "cas\u0131no" << true;
        QTest::newRow("sharp s is ss") << "Stra\u00DFe" << true;
        QTest::newRow("combining accent") << "casi\u0301no" << true;
        QTest::newRow("precomposed accent") << "cas\u00EDno" << true;
        QTest::newRow("Cyrillic с and а") << "саsino night" << true;
        QTest::newRow("Greek omicron") << "Best casinο" << true;
        QTest::newRow("Cyrillic capital А among capitals") << "CАSINO" << true;
        QTest::newRow("small capitals") << "ᴄᴀsɪɴᴏ" << true;
        QTest::newRow("negative squared letters") << "🅲🅰🆂🅸🅽🅾" << true;
        QTest::newRow("circled letters") << "ⓒⓐⓢⓘⓝⓞ" << true;
        QTest::newRow("Cyrillic р and о in a phrase") << "роker face" << true;
        QTest::newRow("Russian news") << "Новости дня — Казань" << false;
        QTest::newRow("Russian word for casino") << "Правила казино" << false;
        QTest::newRow("Greek weather") << "Καιρός στην Αθήνα" << false;
        QTest::newRow("accented French") << "Café crème à Genève" << false;
        QTest::newRow("German sharp s") << "Über Fußball in München" << false;
        QTest::newRow("Latin m is not rn") << "Pompeii and the Roman pompe" << false;
        QTest::newRow("digit zero is no o") << "casin0 royale" << false;
    }

    void lookalikes()
    {
        QFETCH(QString, title);
        const RestrictionList list({"casino", "poker", "porn", "σίσυφος", "strasse"});
        QTEST(!list.matches(title).isEmpty(), "refused");
    }

    // Only the right passphrase verifies; a damaged hash verifies nothing. Misses after the
    // third make the next try wait longer, up to a minute.
    void passphrase()
    {
        using Passphrase::Verdict;
        const QString hash = Passphrase::hashed("Grün 42");
        QVERIFY(hash.startsWith("$argon2id$") && !hash.contains("Grün"));
        QVERIFY(Passphrase::hashed("Grün 42") != hash); // salted
        QCOMPARE(Passphrase::check(hash, "Grün 42"), Verdict::Right);
        // The same letters typed with a combining accent are the same passphrase.
        QCOMPARE(Passphrase::check(hash, "Gru\u0308n 42"), Verdict::Right);
        QCOMPARE(Passphrase::check(hash, "grün 42"), Verdict::Wrong);
        QCOMPARE(Passphrase::check(hash, ""), Verdict::Wrong);
        for (const QString& damaged :
             {hash.left(hash.size() - 5), hash.mid(1), QString("$argon2i$v=19$m=65536,t=2,p=1$x"),
              QString("secret"), QString(hash).replace("m=", "q=")}) {
            QVERIFY2(Passphrase::isDamaged(damaged), qPrintable(damaged));
            QCOMPARE(Passphrase::check(damaged, "Grün 42"), Verdict::Damaged);
        }
        QList<qint64> pauses;
        for (int misses : {2, 3, 4, 9, 10, 1000})
            pauses.append(Passphrase::pauseAfter(misses).count());
        QCOMPARE(pauses, (QList<qint64>{0, 1, 2, 60, 60, 60}));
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

        // The same refusal gets a line once a minute however often it comes; others at once.
        RefusalRepeats repeats;
        const QDateTime start(QDate(2026, 12, 7), QTime(5, 0));
        QList<bool> written;
        for (const auto& [record, second] : QList<std::pair<QString, int>>{{"a", 0},
                                                                           {"a", 1},
                                                                           {"b", 2},
                                                                           {"a", 59},
                                                                           {"a", 60},
                                                                           {"a", 61},
                                                                           {"b", 30},
                                                                           {"a", 10}})
            written.append(repeats.isNew(record, start.addSecs(second)));
        // The last two come after the clock was set back.
        QCOMPARE(written, (QList<bool>{true, false, true, false, true, false, false, true}));
    }

    // The matcher against a plain search, on words and titles of two letters and NUL, where
    // entries overlap, begin one another and share their ends the most. An empty entry, or one
    // of invisible characters only, is in every title.
    void restrictionMatchesAgreeWithPlainSearch()
    {
        QCOMPARE(RestrictionList({"x", "\u200B"}).matches("News"), Positions{1});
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
            Positions expected;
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
                const MonthGrid grid = monthGrid(month, year);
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
        QStringList result = mergedNamedList(loaded, current, stored);
        result.sort();
        QTEST(result, "merged");
    }

    void agendasMerge_data()
    {
        QTest::addColumn<QString>("loaded"); // "date=text;..." from position 0
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("merged");
        const auto row = [](const char* name, const char* loaded, const char* current,
                            const char* stored, const char* merged) {
            QTest::newRow(name) << QString(loaded) << QString(current) << QString(stored)
                                << QString(merged);
        };
        row("a date added elsewhere is kept", "1/1/2000=a", "1/1/2000=a", "2/2/2000=b;1/1/2000=a",
            "1/1/2000=a;2/2/2000=b");
        row("a date changed here keeps this window's text", "1/1/2000=a", "1/1/2000=mine",
            "1/1/2000=theirs", "1/1/2000=mine");
        row("a date not changed here takes the saved text", "1/1/2000=a", "1/1/2000=a",
            "1/1/2000=theirs", "1/1/2000=theirs");
        row("a day only looked at here takes the saved text", "", "1/1/2000=", "1/1/2000=theirs",
            "1/1/2000=theirs");
        row("cleared here: what was saved since is kept", "", "3/3/2000=new", "2/2/2000=b",
            "3/3/2000=new;2/2/2000=b");
        row("cleared elsewhere: a date not changed here is empty", "1/1/2000=a", "1/1/2000=a", "",
            "1/1/2000=");
        row("a saved entry without text adds nothing", "", "", "=", "");
        row("the first of a date's saved entries counts", "", "", "1/1/2000=first;1/1/2000=second",
            "1/1/2000=first");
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
        const Agenda result = mergedAgenda(agenda(loaded), agenda(current), agenda(stored));
        QStringList entries;
        for (qsizetype i = 0; i < result.dates.size(); ++i)
            entries.append(result.dates[i] + '=' + result.texts[i]);
        QTEST(entries.join(';'), "merged");
    }

    // The hours go on past 16 bits.
    void timeOnline()
    {
        TimeOnline clock;
        clock.hours = 32767;
        for (int i = 0; i < 3600; ++i)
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
        QTEST(tileRects(count, QRect(10, 20, 102, 50), tiling), "expected");
    }

    // The Window menu's names for its children, where a title looks numbered or is empty; the
    // main frame's test lists titles alike.
    void windowTitles_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("names");
        using L = QStringList;
        QTest::newRow("a title that looks numbered, after")
            << L{"A", "A", "A (2)"} << L{"A", "A (3)", "A (2)"};
        QTest::newRow("a title that looks numbered, before")
            << L{"A (2)", "A", "A"} << L{"A (2)", "A", "A (3)"};
        QTest::newRow("empty titles") << L{"", ""} << L{"", " (2)"};
    }

    void windowTitles()
    {
        QFETCH(QStringList, titles);
        QTEST(distinctTitles(titles), "names");
    }

    // A password given in an address is never shown; the rest is, exactly as it was.
    void shownAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char* name, const char* text, const char* shown) {
            QTest::newRow(name) << QString(text) << QString(shown);
        };
        row("plain", " beta.com ", " beta.com ");
        row("password", "http://alice:secret@127.0.0.1:8080/a?b@c#d",
            "http://alice@127.0.0.1:8080/a?b@c#d");
        row("typed without a scheme", "al:pw@example.com/x", "al@example.com/x");
        row("@ in the password", "https://a:b@c@host/", "https://a@host/");
        row("empty password", "ftp://a:@h/", "ftp://a@h/");
        row("name only", "http://alice@h/", "http://alice@h/");
        row("port, no user", "http://h:81/p@q", "http://h:81/p@q");
        row("mail address", "mailto:joe:x@example.com", "mailto:joe:x@example.com");
        row("IPv6", "http://u:p@[::1]:8080/", "http://u@[::1]:8080/");
    }

    void shownAddresses()
    {
        QFETCH(QString, text);
        QTEST(AddressDisplay::withoutPassword(text), "shown");
        QTEST(AddressDisplay::ofPage(text), "shown");
        QCOMPARE(AddressDisplay::ofPage(QStringLiteral("qrc:/start/start.html")), QString());
    }

    void commandLines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("newWindows");
        QTest::addColumn<QStringList>("handedOver");
        using L = QStringList;
        QTest::newRow("--help") << L{"--help"} << Request::Help << "" << L{} << L{};
        QTest::newRow("-v") << L{"-v"} << Request::Version << "" << L{} << L{};
        QTest::newRow("nothing") << L{} << Request::Run << "" << L{} << L{};
        QTest::newRow("unknown option kept")
            << L{"-x", "http://a/"} << Request::Run << "-x http://a/" << L{} << L{"-x http://a/"};
        QTest::newRow("dashes after --")
            << L{"--", "--help", "-v"} << Request::Run << "--help -v" << L{} << L{"--help -v"};
        QTest::newRow("new windows, one address each")
            << L{"--new-window", "http://a/", "b c"} << Request::Run << "" << L{"http://a/", "b c"}
            << L{"http://a/", "b c"};
        QTest::newRow("new window without address")
            << L{"--new-window"} << Request::Run << "" << L{} << L{};
    }

    void commandLines()
    {
        QFETCH(QStringList, arguments);
        QTEST(CommandLine::request(arguments), "request");
        if (CommandLine::request(arguments) != Request::Run) // addresses matter to a run only
            return;
        QTEST(CommandLine::address(arguments), "address");
        QTEST(CommandLine::newWindowAddresses(arguments), "newWindows");
        QTEST(CommandLine::addressesToHandOver(arguments), "handedOver");
    }

    // Started without a display, the program says how to start it headless, as it was
    // started, and prints nothing else.
    void programWithoutDisplay()
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(display);
        process.setProcessEnvironment(environment);
        process.start(BRIVOLA_PROGRAM, {"-x"});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        const QString error = QString::fromLocal8Bit(process.readAllStandardError());
        QVERIFY2(error.contains(QStringLiteral("xvfb-run -a -s \"-screen 0 1280x1024x24\" ") +
                                BRIVOLA_PROGRAM + "\n"),
                 qPrintable(error));
    }
};

BRIVOLA_TEST_MAIN(TestCoreLogic)
#include "tst_core_logic.moc"
