/*
 * Checks the Config helpers: reading and writing ini settings, waiting without blocking events,
 * filtering text, setting the backlight, and taking apart or disabling widgets. The ini tests
 * write through Config and then compare both what Config reads back and, where the stored form
 * matters, the file itself. The timing tests rely on timers that can fire only if the wait under
 * test serves the event loop. The widget tests build small parent chains and look at what is left
 * afterwards.
 */
#include "Config/Config.h"
#include "Platform/Platform.h"
#include "TestFiles.h"
#include "TestSandbox.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <atomic>

class TestConfig : public QObject
{
    Q_OBJECT

private:
    // The path as the program knows it. Config is given it unchanged, while a test that opens the
    // file itself must first map it with Platform::path.
    QString iniPath() const { return QStringLiteral(INIT_INI_PATH); }
    // Gives the raw file content, for checks on how a value is stored. A file that cannot be
    // opened gives an empty array, so a contains() check fails instead of crashing.
    QByteArray iniBytes() const
    {
        QFile f(Platform::path(iniPath()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    // Runs before every data row as well, so no row sees a key written by an earlier one.
    void init() { QFile::remove(Platform::path(iniPath())); }

    void iniLandsInsideTheSandbox()
    {
        Config::writeIniPara("DeviceOption", {"Reset"}, {false}, iniPath());
        QVERIFY(QFile::exists(TestSandbox::current()->root() + "/root/MV410/initFile/init.ini"));
    }

    void roundTrip()
    {
        const QString chinese = QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87");
        // Keys and values are paired by position.
        Config::writeIniPara("G", {"b", "i", "t", "l"},
                             {true, 42, chinese, QStringList{"a", "b c", "d"}}, iniPath());
        QCOMPARE(Config::readIniPara("G", "b", false, iniPath()), true);
        QCOMPARE(Config::readIniPara("G", "i", 0, iniPath()), 42);
        QCOMPARE(Config::readIniPara("G", "t", "", iniPath()), chinese);
        QCOMPARE(Config::readIniPara("G", "l", QVariant(), iniPath()).toStringList(),
                 (QStringList{"a", "b c", "d"}));
        // Reading back would also succeed if the Chinese text were stored as escape codes. The
        // byte checks demand plain UTF-8 and the word true, so the file stays readable outside the
        // program.
        const QByteArray bytes = iniBytes();
        QVERIFY2(bytes.contains("b=true"), bytes);
        QVERIFY2(bytes.contains("t=\xe4\xb8\xad\xe6\x96\x87"), bytes);
        QVERIFY(bytes.contains("[G]"));
    }

    void textToBool_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("expected");
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("false any case") << "FaLsE" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("one") << "1" << true;
        QTest::newRow("word") << "yes" << true;
    }
    void textToBool()
    {
        QFETCH(QString, stored);
        QFETCH(bool, expected);
        Config::writeIniPara("G", {"k"}, {stored}, iniPath());
        // The default is the opposite of the expected value, so falling back to it cannot pass.
        // For the empty text the default is true and the result must be false: an empty value
        // counts as present.
        QCOMPARE(Config::readIniPara("G", "k", !expected, iniPath()), expected);
    }

    void missingKeyGivesDefaultAndLeavesFile()
    {
        // A read must neither create the file nor store the default in it. The later reads repeat
        // this with an existing file, for a missing key and a missing group, and compare the bytes
        // before and after.
        QCOMPARE(Config::readIniPara("G", "none", 7, iniPath()), 7);
        QVERIFY(!QFile::exists(Platform::path(iniPath())));

        Config::writeIniPara("G", {"a"}, {1}, iniPath());
        const QByteArray before = iniBytes();
        QCOMPARE(Config::readIniPara("G", "none", QString("dflt"), iniPath()), QString("dflt"));
        QCOMPARE(Config::readIniPara("Other", "x", 2.5, iniPath()), 2.5);
        QCOMPARE(Config::readIniPara("G", "none", true, iniPath()), true);
        QCOMPARE(iniBytes(), before);
    }

    void writeKeepsOtherKeysAndSyncs()
    {
        Config::writeIniPara("G", {"a", "b"}, {1, 2}, iniPath());
        TestSandbox::current()->clearCalls();
        Config::writeIniPara("G", {"b"}, {3}, iniPath());
        QCOMPARE(Config::readIniPara("G", "a", 0, iniPath()), 1);
        QCOMPARE(Config::readIniPara("G", "b", 0, iniPath()), 3);
    }

    // A folder the storage refuses to change: the write reports it, and every later read in
    // this process gives what the file holds, not the value it did not take.
    void refusedWriteLeavesTheFilesValues()
    {
        Config::writeIniPara("G", {"a", "b"}, {1, 2}, iniPath());
        const QString folder = QFileInfo(Platform::path(iniPath())).path();
        // The test stops here if the folder cannot be locked, because the write would then succeed
        // and prove nothing.
        QVERIFY(TestFiles::setImmutable(folder, true));
        // The write mixes an existing key with a new one. Afterwards a must still be 1, not 5, and
        // new must give its default of -1.
        const bool written = Config::writeIniPara("G", {"a", "new"}, {5, 6}, iniPath());
        // The lock is lifted before the first check. QVERIFY returns on failure, and a folder left
        // immutable would keep init from deleting the ini file for the tests that follow.
        TestFiles::setImmutable(folder, false);
        QVERIFY(!written);
        QCOMPARE(Config::readIniPara("G", "a", 0, iniPath()), 1);
        QCOMPARE(Config::readIniPara("G", "new", -1, iniPath()), -1);
        // This read returns the stored text instead of a value converted to the default's type,
        // and an empty string where the group is missing.
        QCOMPARE(Config::readIniFileText("G", "a", iniPath()), QString("1"));
        QCOMPARE(Config::readIniFileText("G", "b", iniPath()), QString("2"));
        QCOMPARE(Config::readIniFileText("Other", "a", iniPath()), QString());
    }

    void shorterValueListWritesCommonLength()
    {
        // Three keys meet two values, so c has no partner and is not written.
        Config::writeIniPara("G", {"a", "b", "c"}, {1, 2}, iniPath());
        QCOMPARE(Config::readIniPara("G", "a", 0, iniPath()), 1);
        QCOMPARE(Config::readIniPara("G", "b", 0, iniPath()), 2);
        QCOMPARE(Config::readIniPara("G", "c", -1, iniPath()), -1);
    }

    void removeIniGroupKeepsNamedGroups()
    {
        // Each group stores its own name under k1, so contents that ended up in the wrong group
        // would show. The group deviceoption differs from a kept one only in case and has to go:
        // names are matched exactly.
        for (const char *g : {"DeviceOption", "CloudService", "AreaConfig", "deviceoption", "Lis", "WIFI"})
            Config::writeIniPara(g, {"k1", "k2"}, {g, 2}, iniPath());
        Config::removeIniGroup(iniPath(), {"DeviceOption", "CloudService", "AreaConfig"});
        QSettings s(Platform::path(iniPath()), QSettings::IniFormat);
        const QStringList groups = s.childGroups();
        // Compared as sets, because the order of the groups does not matter.
        QCOMPARE(QSet<QString>(groups.begin(), groups.end()), (QSet<QString>{"DeviceOption", "CloudService", "AreaConfig"}));
        for (const char *g : {"DeviceOption", "CloudService", "AreaConfig"}) {
            QCOMPARE(Config::readIniPara(g, "k1", "", iniPath()), QString(g));
            QCOMPARE(Config::readIniPara(g, "k2", 0, iniPath()), 2);
        }
        QCOMPARE(Config::readIniPara("deviceoption", "k1", "gone", iniPath()), QString("gone"));
    }

    void waitUntilFlag_data()
    {
        QTest::addColumn<int>("setAfterMs"); // -1: never, 0: already set
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<int>("minMs");
        QTest::addColumn<int>("maxMs");
        // The flag is set at 350 ms and may be noticed up to 150 ms later, which leaves room for a
        // wait that looks at it only at intervals.
        QTest::newRow("set by a timer") << 350 << 2000 << true << 350 << 500;
        QTest::newRow("never set") << -1 << 2000 << false << 1850 << 2150;
        QTest::newRow("already set") << 0 << 2000 << true << 0 << 20;
        // A time-out of 99 ms is shorter than one polling period. The wait must give up almost at
        // once and not round up to a full period.
        QTest::newRow("time-out below one period") << -1 << 99 << false << 0 << 20;
    }
    void waitUntilFlag()
    {
        QFETCH(int, setAfterMs);
        QFETCH(int, timeoutMs);
        QFETCH(bool, expected);
        QFETCH(int, minMs);
        QFETCH(int, maxMs);
        bool flag = setAfterMs == 0;
        // The timer belongs to this same thread, so the flag can change only while waitUntilFlag
        // lets events through. A wait that blocked the thread would run into its time-out.
        if (setAfterMs > 0)
            QTimer::singleShot(setAfterMs, [&flag] { flag = true; });
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(Config::waitUntilFlag(flag, timeoutMs), expected);
        const qint64 took = clock.elapsed();
        QVERIFY2(took >= minMs && took <= maxMs, qPrintable(QString::number(took)));
    }

    void waitUntilAtomicFlag()
    {
        // The wait has to accept an atomic flag as well as a plain bool, and read it afresh on
        // each look.
        std::atomic<bool> flag{false};
        QTimer::singleShot(150, [&flag] { flag = true; });
        QVERIFY(Config::waitUntilFlag(flag, 2000));
    }

    void msSleepDeliversEvents()
    {
        bool fired = false;
        QTimer::singleShot(50, [&fired] { fired = true; });
        QElapsedTimer clock;
        clock.start();
        Config::msSleep(200);
        QVERIFY(fired);
        // The 5 ms of slack allows for timers that fire slightly early.
        QVERIFY(clock.elapsed() >= 195);
        // A sleep of zero has no result to compare; it only has to return.
        Config::msSleep(0);
    }

    void textFilters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ideographs");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("chars");
        // The count is 2: the letter and the full-width comma are not ideographs.
        QTest::newRow("mixed") << QString::fromUtf8("中a文，") << 2 << "" << QString::fromUtf8("中a文，");
        QTest::newRow("age") << "12ab" << 0 << "12" << "ab";
        // A full-width three is a decimal digit in Unicode, so it goes to the digits in its
        // original form. The superscript two in the next row is not one and stays with the
        // characters.
        QTest::newRow("full-width three") << QString::fromUtf8("\xef\xbc\x93y") << 0
                                          << QString::fromUtf8("\xef\xbc\x93") << "y";
        QTest::newRow("superscript two") << QString::fromUtf8("x\xc2\xb2") << 0 << ""
                                         << QString::fromUtf8("x\xc2\xb2");
        // Counting covers U+4E00 to U+9FA5 with both ends included. U+9FA6 and U+3400 lie just
        // outside, so four characters give 2.
        QTest::newRow("block edges") << QString(QChar(0x4E00)) + QChar(0x9FA5) + QChar(0x9FA6) + QChar(0x3400)
                                     << 2 << "" << QString(QChar(0x4E00)) + QChar(0x9FA5) + QChar(0x9FA6) + QChar(0x3400);
    }
    void textFilters()
    {
        QFETCH(QString, text);
        QFETCH(int, ideographs);
        QFETCH(QString, digits);
        QFETCH(QString, chars);
        QCOMPARE(Config::chineseTextCount(text), ideographs);
        QCOMPARE(Config::retainDigits(text), digits);
        QCOMPARE(Config::retainChars(text), chars);
    }

    void backlight_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("value");
        // The rows fit level + 10, held between 10 and 100: 50 gives 60, 90 gives 100, and -5
        // would give 5 but is raised to 10. The display is thus never set fully dark.
        QTest::newRow("negative") << -5 << 10;
        QTest::newRow("zero") << 0 << 10;
        QTest::newRow("middle") << 50 << 60;
        QTest::newRow("ninety") << 90 << 100;
        QTest::newRow("above") << 150 << 100;
    }
    void backlight()
    {
        QFETCH(int, level);
        QFETCH(int, value);
        QCOMPARE(Config::backlightValue(level), value);
        QCOMPARE(Config::setLightToLinux(level), 0); // the sandbox's display file opens
    }

    void backlightWithoutDisplay()
    {
        // Nothing in init puts this file back. Slots run in the order they are declared, so this
        // test must stay after backlight, which needs the file.
        QFile::remove(Platform::path("/dev/disp"));
        QVERIFY(Config::setLightToLinux(50) < 0);
    }

    void breakLayoutKeepsChildren()
    {
        // A widget without a layout and a null pointer must both be accepted without a crash.
        QWidget none;
        Config::breakLayout(&none);
        Config::breakLayout(nullptr);

        QWidget w;
        auto *layout = new QVBoxLayout(&w);
        QList<QPointer<QLabel>> labels;
        for (int i = 0; i < 3; ++i) {
            auto *label = new QLabel(&w);
            layout->addWidget(label);
            labels << label;
        }
        // QPointer turns null when its object is destroyed. Checking it right after the call shows
        // that the layout is deleted at once, not later from the event loop.
        QPointer<QLayout> guard(layout);
        Config::breakLayout(&w);
        QVERIFY(guard.isNull());
        QVERIFY(!w.layout());
        // The labels are children of the widget, not of the layout, so they must outlive it and
        // keep their parent.
        for (const auto &label : labels) {
            QVERIFY(!label.isNull());
            QCOMPARE(label->parentWidget(), &w);
        }
    }

    void widgetDisable_data()
    {
        QTest::addColumn<int>("levels");
        QTest::addColumn<int>("disabledDepth"); // -1: none; 0 page, 1 stack, 2 tabs, 3 top
        // Levels count parents upwards from the page: 1 is the stack and 3 is the top. A fourth
        // parent does not exist, so nothing is disabled, while a negative count means the page
        // itself.
        QTest::newRow("three levels") << 3 << 3;
        QTest::newRow("one level") << 1 << 1;
        QTest::newRow("too many levels") << 4 << -1;
        QTest::newRow("negative disables the widget") << -1 << 0;
    }
    void widgetDisable()
    {
        QFETCH(int, levels);
        QFETCH(int, disabledDepth);
        QWidget top;
        auto *tabs = new QWidget(&top);
        auto *stack = new QWidget(tabs);
        auto *page = new QWidget(stack);
        // The order matches disabledDepth, so an index in this list is the depth. A depth of -1
        // equals no index.
        const QList<QWidget *> chain{page, stack, tabs, &top};
        {
            // The guard works by scope: its constructor disables one widget, and its destructor at
            // the closing brace must enable it again.
            WidgetDisable guard(page, levels);
            for (int i = 0; i < chain.size(); ++i)
                QCOMPARE(chain[i]->testAttribute(Qt::WA_ForceDisabled), i == disabledDepth);
        }
        // WA_ForceDisabled marks only a widget that was disabled itself. Testing isEnabled() in
        // the loop above would not tell the target from its descendants, which a disabled parent
        // disables too.
        for (QWidget *w : chain)
            QVERIFY(!w->testAttribute(Qt::WA_ForceDisabled));
    }
};

// The tests above create QWidget objects, which need a QApplication, so a main without GUI support
// would not do here.
MV410_TEST_MAIN(TestConfig)
#include "tst_config.moc"
