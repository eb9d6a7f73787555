// The access-code page, the advanced maintenance menu and the regional configuration page in a
// host window with the sandbox's USB stick: which code opens what, the lock after five wrong
// codes, the tiles by level, the factory reset, the screen calibration, the USB imports and the
// regional package import with every failure.
#include "AreaPackage.h"
#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "LogLines.h"
#include "PageHost.h"
#include "Platform/Platform.h"
#include "Screen.h"
#include "Screenshot.h"
#include "TestFiles.h"
#include "TestSandbox.h"
#include "UsbFixture.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/Dialog/ImportSelectDialog.h"
#include "Widget/Dialog/ImportingDialog.h"
#include "Widget/Dialog/ProcessBarDialog.h"
#include "Widget/RedefineWidget/CircularProgessBar.h"
#include "Widget/Setting/AdvanceWidget/AdvancedMaintenanceWidget.h"
#include "Widget/Setting/AdvanceWidget/SystemTimeWidget.h"
#include "Widget/Setting/AdvancedMaintenancePasswordWidget.h"
#include "Widget/Setting/SettingWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kNoStick = QString::fromUtf8("找不到U盘,请检查U盘!");
const QString kWrong = QString::fromUtf8("输入密码错误");
const QString kImported = QString::fromUtf8("导入成功,仪器即将重启");
const QString kAreaImported = QString::fromUtf8("配置文件导入成功,仪器将自动重启");
// These are the codes codeTable expects to open a page. logsHoldNoCode searches the logs for
// exactly this list, so a code added to that table has to be added here too.
const QStringList kAllCodes{"Torma4172", "quz784", "wak372", "468013", "mud416"};
// Tiles shown only at the full level. tilesByLevel requires them hidden for level 0 and visible
// for a level such as 1 or 7, while the tiles in kBoth must be visible either way.
const QStringList kFullOnly{"pushButton_mcu_param", "pushButton_heat_test", "pushButton_personal_config"};
const QStringList kBoth{"pushButton_cloudServerTest", "pushButton_resetFactorySetting", "pushButton_screen_cali",
                        "pushButton_import"};
// The order matters: regionalDisplay pairs these boxes by position with its `switches` column,
// which follows the ini keys from TimeSync to UploadResult.
const QStringList kSwitchBoxes{"checkBox_sync_time_en",    "checkBox_wifi_en",         "checkBox_orbis_en",
                               "checkBox_lis_en",          "checkBox_cloud_en",        "checkBox_ota_en",
                               "checkBox_timing_udate_en", "checkBox_upload_result_en"};
// Each code completes a check box name, as in checkBox_EN. regionalImport collects the ticked
// languages in this order, so its expected list has to follow it as well.
const QStringList kLanguages{"CHN", "EN", "DE", "ES", "FRCA", "FRFR", "IT"};

// Lot 1071BG0612 (made 2023-07-06, 12 months), code date as given.
QString cardCode(const QString &codeDate)
{
    // The text begins with the lot, 1071BG0612, which importCardLotCodes later reads back as
    // cardLot. The date is appended as it comes, so the caller passes eight digits such as
    // 20230901.
    return "1071BG0612025012112501110000100000025012112501110000100000112501025012112501" + codeDate;
}

QString root()
{
    return TestSandbox::current()->root();
}
QString iniPath()
{
    return Platform::path(QStringLiteral(INIT_INI_PATH));
}
// What a test puts here becomes the content of the stick through UsbFixture::insert(stage()).
// Tests with files of their own empty it first, since a package left by an earlier test would go
// onto the stick too.
QString stage()
{
    return root() + "/var/stage";
}
// Working files for building packages. It is kept apart from stage() so that unpacked .dat files
// don't land on the stick beside the zip.
QString scratch()
{
    return root() + "/var/scratch";
}

// Runs the sqlite3 command on the sandbox's database and returns one string per non-empty output
// line, columns joined by '|', as in "1071BG0612|V1.2". A statement that prints nothing gives an
// empty list, which factoryReset takes as the success of its INSERTs. A failed run gives a marker
// text instead, so it can't be mistaken for an empty result.
QStringList sqlite(const QString &statement)
{
    QProcess p;
    p.start("sqlite3", {"-batch", Platform::path("/root/MV410/Database/MV410.db"), statement});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return {"<sqlite3 failed>"};
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QByteArray md5sum(const QString &path)
{
    // The first 32 characters are the hex digest; the file name follows it. The caller checks this
    // length before comparing, because two failed runs would otherwise look like an unchanged
    // file.
    return UsbFixture::output("md5sum", {path}).left(32);
}

// Picks the recorded calls of one tool. A record is a tab-separated line with the tool first and
// its arguments after it. The name is compared whole, so asking for "mount" doesn't count
// "umount".
QStringList callsOf(const QString &tool)
{
    QStringList found;
    for (const QString &line : TestSandbox::current()->calls())
        if (line.section('\t', 0, 0) == tool)
            found << line;
    return found;
}

// Config::reboot ends by asking the application to quit, which makes every later event loop
// return at once; the application's own loop, run once, takes the request back.
void takeBackQuit()
{
    // The timer is set before the loop starts and fires once it runs, so exec() returns at once
    // instead of waiting for events. Tests call this after a step that ended in a reboot and
    // before anything that needs an event loop again.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// Answers the import-kind dialog whenever it shows: the kind, then OK or Cancel.
class KindAnswer : public QObject
{
public:
    // The tests look at the result as soon as the click on the import tile returns, so the dialog
    // has to be answered from an event loop running inside that click. A timer on the same thread
    // does this every 20 ms for as long as the object lives, so two of these alive together would
    // both answer.
    KindAnswer(QWidget *root, int kind, bool ok) : m_root(root), m_kind(kind), m_ok(ok)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(20);
    }
    // Counts the polls that found a visible dialog. A dialog that stayed open after its button was
    // clicked would be counted again, so a count of 1 also says that it closed.
    int shown = 0;
    int kindSeen = -1; // the kind checked when it showed

private:
    void poll()
    {
        // Only dialogs below m_root are found. A dialog without a parent, such as the one
        // instanceWithoutParent looks for, would not be answered.
        for (ImportSelectDialog *dialog : m_root->findChildren<ImportSelectDialog *>()) {
            if (!dialog->isVisible())
                continue;
            ++shown;
            // Read before the clicks below, which would replace the dialog's own preselection with
            // m_kind. 1 stands for the code import and 0 for the data import.
            kindSeen = dialog->findChild<QRadioButton *>("radioButton_code")->isChecked() ? 1 : 0;
            dialog->findChild<QRadioButton *>(m_kind == 0 ? "radioButton_data" : "radioButton_code")->click();
            dialog->findChild<QAbstractButton *>(m_ok ? "pushButton_OK" : "pushButton_Cancel")->click();
        }
    }
    QWidget *m_root;
    int m_kind;
    bool m_ok;
    QTimer m_timer;
};

} // namespace

// The tests share one host window and its pages, and Qt Test runs the slots in the order they are
// declared. That order counts: logsHoldNoCode needs codeTable to have typed the codes, and
// factoryReset empties what others use. init() resets the recorders and pulls the stick, but the
// ini file, the database and the level of the menu carry over, so a test sets up those it depends
// on.
class TestAdvancedPages : public QObject
{
    Q_OBJECT

    PageHost *host = nullptr;
    // Answers the shared message dialogs and records them in `seen`. With answerOk false it
    // cancels questions, and onMessage lets a test look at the page at the moment a message comes.
    DialogWatcher *dialogs = nullptr;
    LogLines *log = nullptr;
    // In the host, the code entry is page 17, the advanced menu 28 and the regional configuration
    // 50. Page 4 is the settings page that the first two return to.
    AdvancedMaintenancePasswordWidget *gate = nullptr;
    AdvancedMaintenanceWidget *menu = nullptr;
    SystemTimeWidget *area = nullptr;

    template <class T> static T *child(QWidget *page, const QString &name)
    {
        // Direct children first: a warning label holds a "label_warning" of its own.
        if (T *direct = page->findChild<T *>(name, Qt::FindDirectChildrenOnly))
            return direct;
        // Widgets nested in a container are reached only by this recursive search. The result is
        // null when no widget of that type has the name, which click() reports by name.
        return page->findChild<T *>(name);
    }
    // Sends a mouse click rather than calling click(), so a disabled button doesn't react, as on
    // the screen. A failed check here returns from this helper only; the calling test is marked as
    // failed but runs on.
    static void click(QWidget *page, const QString &name)
    {
        auto *button = child<QAbstractButton>(page, name);
        QVERIFY2(button, qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QLineEdit *field() const { return child<QLineEdit>(gate, "lineEdit_pasword"); }
    void enterCode(const QString &code)
    {
        // Going through page 4 makes the entry to 17 a change of page even when 17 is already
        // showing, so each attempt starts on a newly shown page.
        host->switchTo(4);
        host->switchTo(17);
        QTest::keyClicks(field(), code);
        // Makes sure the field took every character, the trailing blank of "Torma4172 " included.
        // Otherwise a refusal could come from lost input instead of the code itself.
        QCOMPARE(field()->text(), code);
        click(gate, "pushButton_OK");
    }
    // The level has to be in m_param before page 28 is shown, because the page chooses its tiles
    // when it appears. An invalid variant leaves the level as it was.
    void openMenu(const QVariant &level)
    {
        host->switchTo(4);
        menu->m_param = level;
        host->switchTo(28);
    }
    // `content` stands for the complete file. The "no group" row of regionalDisplay relies on
    // this: an [AreaConfig] left by an earlier test would hide the defaults it checks.
    void writeIni(const QByteArray &content) { TestFiles::write(iniPath(), content); }

private slots:
    void initTestCase()
    {
        // The messages expected in this file are the Chinese ones, so the language is set before a
        // page is built.
        MultiLanguage::getInstance()->m_curLan = CHN;
        log = new LogLines;
        sqlInit("MV410.db");
        host = new PageHost;
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        dialogs = new DialogWatcher;
        host->add<SettingWidget>(4);
        gate = host->add<AdvancedMaintenancePasswordWidget>(17);
        menu = host->add<AdvancedMaintenanceWidget>(28);
        area = host->add<SystemTimeWidget>(50);
        QDir().mkpath(Platform::path("/root/MV410/logo"));
    }
    void cleanupTestCase()
    {
        delete dialogs;
        delete host;
        delete log;
    }
    void init()
    {
        dialogs->seen.clear();
        // The tests that cancel a question leave this false and don't restore it themselves.
        dialogs->answerOk = true;
        // regionalImport installs a lambda that refers to its local variables. Once that test has
        // ended, a further message would write to variables that no longer exist.
        dialogs->onMessage = nullptr;
        host->switches.clear();
        TestSandbox::current()->clearCalls();
        // A pull takes a while (the stick poller's pass): only when a stick is in.
        if (QFileInfo::exists(root() + "/dev/sda1") || !StatusBarThread::getInstance()->usbPath().isEmpty())
            UsbFixture::pull();
    }

    // ---- access-code page

    void codeTable_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("page"); // -1: none
        // The menu level goes out as an int, 0 for basic and 1 for full, and the production page
        // gets no parameter. codeTable compares validity first because an invalid variant also
        // converts to 0 and would pass for the basic level.
        QTest::addColumn<QVariant>("param");
        QTest::newRow("basic") << "Torma4172" << 28 << QVariant(0);
        QTest::newRow("full") << "quz784" << 28 << QVariant(1);
        QTest::newRow("production wak") << "wak372" << 54 << QVariant();
        QTest::newRow("production digits") << "468013" << 54 << QVariant();
        QTest::newRow("production mud") << "mud416" << 54 << QVariant();
        // The rows from here on are near misses and show that case and blanks count. All of them
        // are typed into the shared page, which locks for 30 s after five wrong codes. These three
        // stay below that; with two more, the tests that follow could meet a locked page.
        QTest::newRow("basic in lower case") << "torma4172" << -1 << QVariant();
        QTest::newRow("basic with a trailing blank") << "Torma4172 " << -1 << QVariant();
        QTest::newRow("full in upper case") << "QUZ784" << -1 << QVariant();
    }
    void codeTable()
    {
        QFETCH(QString, code);
        QFETCH(int, page);
        QFETCH(QVariant, param);
        QSignalSpy spy(gate, &BaseWidget::sigSwithPage);
        enterCode(code);
        if (page < 0) {
            QVERIFY(spy.isEmpty());
            QCOMPARE(dialogs->texts(), QStringList{kWrong});
            QCOMPARE(host->current(), 17);
        } else {
            QCOMPARE(spy.size(), 1);
            QCOMPARE(spy.at(0).at(0).toInt(), page);
            // Gives back the variant the signal carried with its type and validity intact, which
            // the checks below depend on.
            const QVariant sent = spy.at(0).at(1).value<QVariant>();
            QCOMPARE(sent.isValid(), param.isValid());
            if (param.isValid()) {
                QCOMPARE(sent.type(), QVariant::Int);
                QCOMPARE(sent.toInt(), param.toInt());
            }
            QVERIFY(dialogs->seen.isEmpty());
        }
        // Whatever happened, the field is empty, and so it is on the next visit.
        QVERIFY(field()->text().isEmpty());
        host->switchTo(4);
        host->switchTo(17);
        QVERIFY(field()->text().isEmpty());
    }

    // An empty field is not treated as a wrong code: the prompt appears on the page itself,
    // without a dialog and without a change of page.
    void emptyCodeShowsTheRedPrompt()
    {
        QSignalSpy spy(gate, &BaseWidget::sigSwithPage);
        host->switchTo(4);
        host->switchTo(17);
        QLabel *warning = child<QLabel>(gate, "label_warning");
        QVERIFY(!warning->isVisible());
        click(gate, "pushButton_OK");
        QVERIFY(warning->isVisible());
        QCOMPARE(warning->text(), QString::fromUtf8("请输入高级维护密码"));
        QVERIFY(spy.isEmpty());
        QVERIFY(dialogs->seen.isEmpty());
        // One character hides it; leaving and coming back too.
        QTest::keyClicks(field(), "q");
        QVERIFY(!warning->isVisible());
        field()->clear();
        click(gate, "pushButton_OK");
        QVERIFY(warning->isVisible());
        host->switchTo(4);
        host->switchTo(17);
        QVERIFY(!warning->isVisible());
        QCOMPARE(field()->echoMode(), QLineEdit::Password);
    }

    void leavingClearsTheField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("production digits") << "468013";
        QTest::newRow("part of a code") << "Torm";
    }
    // "468013" is a complete, valid code here, only not confirmed. Leaving with Back must
    // therefore end on page 4 and not on 54, and must not keep the code for the next person.
    void leavingClearsTheField()
    {
        QFETCH(QString, typed);
        host->switchTo(4);
        host->switchTo(17);
        QTest::keyClicks(field(), typed);
        click(gate, "pushButton_back");
        QCOMPARE(host->current(), 4);
        QVERIFY(field()->text().isEmpty());
    }

    // The codes typed so far are in no log file.
    void logsHoldNoCode()
    {
        QDirIterator it(Platform::path("/root/MV410/logs"), QDir::Files, QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) {
            const QByteArray content = TestFiles::read(it.next());
            ++files;
            for (const QString &code : kAllCodes)
                QVERIFY2(!content.contains(code.toUtf8()), qPrintable(code));
        }
        // With no log file the loop would check nothing and the test would pass without having
        // looked at a line.
        QVERIFY(files > 0);
    }

    void fiveWrongCodesLockThePage()
    {
        // The time in milliseconds that the page reads through the callback below, so the 30 s
        // lock is tested without waiting. It is declared before the page because the callback
        // refers to it for as long as the page lives.
        qint64 now = 5000;
        // A page of its own, so the lock doesn't reach `gate`, which the other tests use.
        AdvancedMaintenancePasswordWidget page(host, [&now] { return now; });
        page.setGeometry(0, 0, 800, 1064);
        page.show();
        QSignalSpy spy(&page, &BaseWidget::sigSwithPage);
        auto *edit = child<QLineEdit>(&page, "lineEdit_pasword");
        auto attempt = [&](const QString &code) {
            QTest::keyClicks(edit, code);
            click(&page, "pushButton_OK");
            QVERIFY(edit->text().isEmpty());
        };
        for (int i = 0; i < 5; ++i)
            attempt(QStringLiteral("wrong%1").arg(i));
        QCOMPARE(dialogs->texts(), (QStringList{kWrong, kWrong, kWrong, kWrong, kWrong}));
        // The sixth within 30 s is refused with a message, the right code too.
        now += 12000;
        // The fifth wrong code came at 5000 and it is now 17000. 12 of the 30 s have passed, which
        // leaves the 18 in the message.
        attempt("quz784");
        QCOMPARE(dialogs->texts().last(), QString::fromUtf8("密码错误次数过多,请18秒后再试"));
        QVERIFY(spy.isEmpty());
        // 30 s after the fifth the right code opens.
        now += 18000;
        // The clock stands at 35000, exactly 30 s after the fifth wrong code, so the lock is over
        // at the limit itself. It also shows that the refused attempt at 17000 did not start the
        // 30 s again, or 12 s would still be left.
        attempt("quz784");
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 28);
        QCOMPARE(spy.at(0).at(1).value<QVariant>().toInt(), 1);
        // Five wrong codes and one refusal make six; the accepted code brings no message.
        QCOMPARE(dialogs->seen.size(), 6);
    }

    // ---- advanced maintenance page

    void tilesByLevel_data()
    {
        QTest::addColumn<QVariantList>("params"); // shown in turn; the last decides
        QTest::addColumn<bool>("full");
        // The first value opens the opposite level, so the tiles seen at the end can only come
        // from the second one.
        QTest::newRow("basic") << QVariantList{QVariant(1), QVariant(0)} << false;
        QTest::newRow("full") << QVariantList{QVariant(0), QVariant(1)} << true;
        QTest::newRow("invalid keeps basic") << QVariantList{QVariant(0), QVariant()} << false;
        QTest::newRow("invalid keeps full") << QVariantList{QVariant(1), QVariant()} << true;
        QTest::newRow("any other number is full") << QVariantList{QVariant(0), QVariant(7)} << true;
    }
    void tilesByLevel()
    {
        QFETCH(QVariantList, params);
        QFETCH(bool, full);
        for (const QVariant &param : params)
            openMenu(param);
        for (const QString &name : kBoth)
            QVERIFY2(child<QPushButton>(menu, name)->isVisible(), qPrintable(name));
        for (const QString &name : kFullOnly)
            QCOMPARE(child<QPushButton>(menu, name)->isVisible(), full);
        // The hidden tiles keep their cells: the import tile stays where it was.
        QCOMPARE(child<QPushButton>(menu, "pushButton_import")->pos(),
                 QPoint(0, child<QPushButton>(menu, "pushButton_cloudServerTest")->height() + 20));
        QVERIFY(!saveScreenshot(full ? "advance-full" : "advance-basic", Screen::picture(host)).isEmpty());
    }

    // The production page hosts an instance without a parent: all seven tiles, always.
    void instanceWithoutParent()
    {
        // QPointers turn null when their dialog is destroyed. That is how the end of the test sees
        // that the page took its dialogs with it.
        QPointer<ImportingDialog> importing;
        QPointer<ImportSelectDialog> select;
        {
            AdvancedMaintenanceWidget lone;
            lone.m_param = QVariant();
            lone.show();
            for (const QString &name : kBoth + kFullOnly)
                QVERIFY2(child<QPushButton>(&lone, name)->isVisible(), qPrintable(name));
            // The dialogs of the page in the host have parents, so the parentless ones found here
            // belong to the lone page.
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (auto *d = qobject_cast<ImportingDialog *>(w))
                    if (!d->parent())
                        importing = d;
                if (auto *d = qobject_cast<ImportSelectDialog *>(w))
                    if (!d->parent())
                        select = d;
            }
            QVERIFY(importing && select);
            QVERIFY(!importing->isVisible() && !select->isVisible());
        }
        // Checked directly after the scope ends, with no event loop in between, so the page has to
        // delete the dialogs in its destructor; a deferred deletion would still be pending.
        QVERIFY(!importing && !select);
    }

    void tilesLead_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<int>("page");
        QTest::newRow("cloud test") << "pushButton_cloudServerTest" << 29;
        QTest::newRow("mcu parameters") << "pushButton_mcu_param" << 51;
        QTest::newRow("heat test") << "pushButton_heat_test" << 52;
        QTest::newRow("regional configuration") << "pushButton_personal_config" << 50;
        QTest::newRow("back") << "pushButton_back" << 4;
    }
    void tilesLead()
    {
        QFETCH(QString, tile);
        QFETCH(int, page);
        // The full level, since three of the tiles in the table are hidden at the basic one.
        openMenu(QVariant(1));
        QSignalSpy spy(menu, &BaseWidget::sigSwithPage);
        click(menu, tile);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), page);
        QVERIFY(!spy.at(0).at(1).value<QVariant>().isValid());
        // Back from there keeps the level.
        if (page != 4) {
            host->switchTo(28);
            // A tile of the full level stands for the whole set here: it would be hidden if the
            // menu had fallen back to basic.
            QVERIFY(child<QPushButton>(menu, "pushButton_mcu_param")->isVisible());
        }
    }

    void cancelledQuestionsChangeNothing_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("question");
        QTest::newRow("factory reset") << "pushButton_resetFactorySetting"
                                       << QString::fromUtf8("仪器所有数据将被清除，是否继续？");
        QTest::newRow("screen calibration") << "pushButton_screen_cali" << QString::fromUtf8("确定需要屏幕校准");
    }
    void cancelledQuestionsChangeNothing()
    {
        QFETCH(QString, tile);
        QFETCH(QString, question);
        // Each row runs with everything that either action would remove when accepted: this file
        // goes with the calibration, the csv file and the [Lis] group with the factory reset.
        TestFiles::write(Platform::path("/etc/pointercal"), "1 0 0 0 1 0 1");
        TestFiles::write(Platform::path("/root/MV410/csvFile/202601/keep.csv"), "keep");
        writeIni("[Lis]\nIp=1.2.3.4\n");
        openMenu(QVariant(0));
        dialogs->answerOk = false;
        click(menu, tile);
        QCOMPARE(dialogs->texts(), QStringList{question});
        QVERIFY(TestSandbox::current()->calls().isEmpty());
        QVERIFY(QFile::exists(Platform::path("/etc/pointercal")));
        QVERIFY(QFile::exists(Platform::path("/root/MV410/csvFile/202601/keep.csv")));
        QCOMPARE(Config::readIniPara("Lis", "Ip", "", INIT_INI_PATH), QString("1.2.3.4"));
    }

    void screenCalibration()
    {
        TestFiles::write(Platform::path("/etc/pointercal"), "1 0 0 0 1 0 1");
        openMenu(QVariant(0));
        click(menu, "pushButton_screen_cali");
        // Accepting ends in Config::reboot, whose request to quit would otherwise cut short the
        // event loops of the tests after this one.
        takeBackQuit();
        QVERIFY(!QFile::exists(Platform::path("/etc/pointercal")));
        QCOMPARE(callsOf("reboot").size(), 1);
    }

    void importWithoutStick()
    {
        openMenu(QVariant(0));
        KindAnswer kinds(host, 0, true);
        QElapsedTimer clock;
        clock.start();
        click(menu, "pushButton_import");
        QCOMPARE(dialogs->texts(), QStringList{kNoStick});
        // The click has to last at least 900 ms, so the page doesn't give up on the stick at the
        // first look.
        QVERIFY(clock.elapsed() >= 900);
        // The stick is looked for before the kind is asked; without one the dialog must not appear
        // at all.
        QCOMPARE(kinds.shown, 0);
    }

    void importKindCancelled()
    {
        QVERIFY(UsbFixture::insert());
        openMenu(QVariant(0));
        {
            // Kept in a scope of its own so that this timer is gone before the second KindAnswer
            // starts; otherwise the first would go on pressing Cancel.
            KindAnswer kinds(host, 1, false);
            click(menu, "pushButton_import");
            QCOMPARE(kinds.shown, 1);
            QVERIFY(dialogs->seen.isEmpty());
        }
        // Opened again, it shows the kind chosen last time; Cancel at the question stops too.
        dialogs->answerOk = false;
        KindAnswer kinds(host, 1, true);
        click(menu, "pushButton_import");
        // The code option was clicked before Cancel the first time, so the dialog remembers the
        // selection even when it was not confirmed.
        QCOMPARE(kinds.kindSeen, 1);
        QCOMPARE(dialogs->texts(), QStringList{QString::fromUtf8("导入成功后会覆盖原有定标，是否继续?")});
        QVERIFY(callsOf("reboot").isEmpty());
        for (ImportingDialog *d : host->findChildren<ImportingDialog *>())
            QVERIFY(!d->isVisible());
    }

    void importFailures_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("data, no export") << 0 << QString::fromUtf8("导入数据不存在");
        QTest::newRow("codes, no archive") << 1 << QString::fromUtf8("未找到定标文件");
    }
    void importFailures()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QVERIFY(UsbFixture::insert());
        openMenu(QVariant(0));
        KindAnswer kinds(host, kind, true);
        click(menu, "pushButton_import");
        // Two messages in a fixed order: the question about overwriting, which depends on the
        // kind, and then the failure. The stick's content is looked at only after the question is
        // accepted.
        QCOMPARE(dialogs->texts().size(), 2);
        QCOMPARE(dialogs->texts().at(0), kind == 0 ? QString::fromUtf8("导入成功后会覆盖原有数据，是否继续?")
                                                   : QString::fromUtf8("导入成功后会覆盖原有定标，是否继续?"));
        QCOMPARE(dialogs->texts().at(1), text);
        // A failure waits for the person to press its button, while the success message in
        // importData has none because the reboot follows by itself.
        QVERIFY(dialogs->seen.at(1).button);
        QVERIFY(callsOf("reboot").isEmpty());
        QCOMPARE(host->current(), 28);
    }

    void importData()
    {
        QDir(stage()).removeRecursively();
        const QString exportDir = stage() + "/Hemvia_Data_SN0001_20260105093000";
        TestFiles::write(exportDir + "/csvFile/202601/20260105/001.csv", "raw,1\n");
        // The export of another device: this one's database with a report of its own.
        QDir().mkpath(exportDir + "/Database");
        // Copying the running database gives the export the same tables, so only the marker row
        // has to be added. The sqlite3 INSERT prints nothing when it succeeds, hence the
        // comparison with an empty output.
        QVERIFY(QFile::copy(Platform::path("/root/MV410/Database/MV410.db"), exportDir + "/Database/MV410.db"));
        QCOMPARE(UsbFixture::output("sqlite3", {exportDir + "/Database/MV410.db",
                                                "INSERT INTO TestReport (pid, visible) VALUES ('IMPORTED', 1);"}),
                 QByteArray());
        QVERIFY(UsbFixture::insert(stage()));
        // Set to false first, so that the true read after the import can only have been written by
        // it.
        Config::writeIniPara("CloudService", {"IsImportDb"}, {false}, INIT_INI_PATH);
        openMenu(QVariant(0));
        KindAnswer kinds(host, 0, true);
        click(menu, "pushButton_import");
        QTRY_COMPARE_WITH_TIMEOUT(callsOf("reboot").size(), 1, 10000);
        takeBackQuit();
        QCOMPARE(dialogs->texts().last(), kImported);
        QVERIFY(!dialogs->seen.last().button);
        QCOMPARE(Config::readIniPara("CloudService", "IsImportDb", false, INIT_INI_PATH), true);
        QCOMPARE(TestFiles::read(Platform::path("/root/MV410/csvFile/202601/20260105/001.csv")), QByteArray("raw,1\n"));
        // The database waits beside the running one for the next start.
        QCOMPARE(
            QString::fromUtf8(UsbFixture::output("sqlite3", {Platform::path("/root/MV410/Database/MV410.db.import"),
                                                             "SELECT pid FROM TestReport"}))
                .trimmed(),
            QString("IMPORTED"));
    }

    void importCardLotCodes()
    {
        QDir(stage()).removeRecursively();
        const QString base = "Code1071BG0612-V1.2";
        // The .dat file holds the hex text of the card code and the MD5 of it, each ended by a
        // carriage return. The digest is taken over the hex text and not over the code itself.
        const QByteArray hex = cardCode("20230901").toUtf8().toHex();
        TestFiles::write(scratch() + "/" + base + ".dat",
                         hex + "\r" + QCryptographicHash::hash(hex, QCryptographicHash::Md5).toHex() + "\r");
        QDir().mkpath(stage());
        QProcess zip;
        // Running zip inside the folder stores the member under its bare name, without a path.
        zip.setWorkingDirectory(scratch());
        zip.start("zip", {"-q", "-X", stage() + "/" + base + ".zip", base + ".dat"});
        QVERIFY(zip.waitForFinished(20000) && zip.exitCode() == 0);
        QVERIFY(UsbFixture::insert(stage()));
        openMenu(QVariant(0));
        KindAnswer kinds(host, 1, true);
        click(menu, "pushButton_import");
        QTRY_COMPARE_WITH_TIMEOUT(callsOf("reboot").size(), 1, 10000);
        takeBackQuit();
        QCOMPARE(dialogs->texts().last(), kImported);
        // The lot comes from the card code. The version V1.2 occurs only in the name of the
        // package, so the import has to take it from there.
        QCOMPARE(sqlite("SELECT cardLot, uVersion FROM QRCodeTable"), QStringList{"1071BG0612|V1.2"});
    }

    // ---- regional configuration page

    void regionalDisplay_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("server");
        QTest::addColumn<QList<bool>>("switches");
        QTest::addColumn<QStringList>("languages");
        const QList<bool> allOn{true, true, true, true, true, true, true, true};
        // Without the group the page falls back to its defaults: an empty id, the first server,
        // all switches on and all languages ticked.
        QTest::newRow("no group") << QByteArray("[DeviceOption]\nReset=false\n") << "" << 0 << allOn << kLanguages;
        // The quotes are needed because an unquoted semicolon starts a comment in QSettings' ini
        // format, and the value would end at "EN". The empty parts between the semicolons must
        // tick nothing.
        QTest::newRow("two languages, empty parts")
            << QByteArray("[AreaConfig]\nLanguages=\"EN;;DE;\"\n") << "" << 0 << allOn << QStringList{"EN", "DE"};
        // "xx" matches no box and is passed over, and "it" beside "IT" still leaves just the one
        // box ticked.
        QTest::newRow("unknown code and case")
            << QByteArray("[AreaConfig]\nLanguages=\"xx;it;IT\"\n") << "" << 0 << allOn << QStringList{"IT"};
        QTest::newRow("stored values")
            << QByteArray("[AreaConfig]\nConfigId=CFG-EU-7\nServerType=1\nTimeSync=false\nWifiEnable=true\n"
                          "OrbisEn=false\nLisEn=true\nCloudBussEnable=false\nOtaEnable=false\nUpdateTiming=true\n"
                          "UploadResult=false\nLanguages=FRCA\n")
            << "CFG-EU-7" << 1 << QList<bool>{false, true, false, true, false, false, true, false}
            << QStringList{"FRCA"};
    }
    void regionalDisplay()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, id);
        QFETCH(int, server);
        QFETCH(QList<bool>, switches);
        QFETCH(QStringList, languages);
        writeIni(ini);
        // Leaving page 50 and entering it again makes it read the ini file just written.
        host->switchTo(28);
        host->switchTo(50);
        QCOMPARE(child<QLineEdit>(area, "lineEdit_id")->text(), id);
        QCOMPARE(child<QComboBox>(area, "comboBox_area")->currentIndex(), server);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(child<QCheckBox>(area, kSwitchBoxes.at(i))->isChecked(), switches.at(i));
        for (const QString &code : kLanguages)
            QCOMPARE(child<QCheckBox>(area, "checkBox_" + code)->isChecked(), languages.contains(code));
        // Read, not changed: every value control and row label is disabled, the buttons are not.
        QVERIFY(!child<QLineEdit>(area, "lineEdit_id")->isEnabled());
        QVERIFY(!child<QComboBox>(area, "comboBox_area")->isEnabled());
        for (QCheckBox *box : area->findChildren<QCheckBox *>())
            QVERIFY2(!box->isEnabled(), qPrintable(box->objectName()));
        for (QLabel *label : child<QWidget>(area, "layoutWidget")->findChildren<QLabel *>())
            QVERIFY2(!label->isEnabled(), qPrintable(label->objectName()));
        QVERIFY(child<QLabel>(area, "label")->isEnabled());
        QVERIFY(child<QPushButton>(area, "pushButton_import")->isEnabled());
        QCheckBox *wifi = child<QCheckBox>(area, "checkBox_wifi_en");
        const bool before = wifi->isChecked();
        // The box is disabled, so the click must leave its state alone.
        QTest::mouseClick(wifi, Qt::LeftButton);
        QCOMPARE(wifi->isChecked(), before);
        QVERIFY(!saveScreenshot("regional-config", Screen::picture(host)).isEmpty());
        // Back returns to the menu.
        QSignalSpy spy(area, &BaseWidget::sigSwithPage);
        click(area, "pushButton_back");
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 28);
        QVERIFY(!spy.at(0).at(1).value<QVariant>().isValid());
    }

    void regionalImportFailures_data()
    {
        QTest::addColumn<QString>("package"); // "": none; "broken": not a zip; "folder": named apart
        // Offset in the plain record at which the lowest bit is inverted, -1 for an intact record.
        // Both rows must end in the same CRC message, whether the changed byte is in the checksum
        // or in the data it covers.
        QTest::addColumn<int>("flipByte");
        // Exit status the scripted mount returns. 32 is what mount itself gives for a failed
        // mount.
        QTest::addColumn<int>("mountExit");
        QTest::addColumn<bool>("stick");
        QTest::addColumn<QString>("text");
        QTest::newRow("no stick") << "" << -1 << 0 << false << kNoStick;
        QTest::newRow("no package") << "" << -1 << 0 << true << QString::fromUtf8("未找到区域配置文件");
        QTest::newRow("not a zip") << "broken" << -1 << 0 << true << QString::fromUtf8("解压区域配置文件失败");
        QTest::newRow("folder named apart") << "folder" << -1 << 0 << true << QString::fromUtf8("未找到区域配置文件");
        QTest::newRow("flipped CRC byte") << "good" << 334 << 0 << true << QString::fromUtf8("配置文件CRC校验失败");
        QTest::newRow("flipped plain byte") << "good" << 150 << 0 << true << QString::fromUtf8("配置文件CRC校验失败");
        QTest::newRow("boot partition does not mount")
            << "good" << -1 << 32 << true << QString::fromUtf8("复制logo文件失败");
    }
    void regionalImportFailures()
    {
        QFETCH(QString, package);
        QFETCH(int, flipByte);
        QFETCH(int, mountExit);
        QFETCH(bool, stick);
        QFETCH(QString, text);
        writeIni("[AreaConfig]\nConfigId=CFG-OLD\nLanguages=CHN\n");
        // A digest of the whole file, so that any change shows and not only one in [AreaConfig].
        const QByteArray before = md5sum(iniPath());
        QCOMPARE(before.size(), 32);
        QDir(stage()).removeRecursively();
        QDir().mkpath(stage());
        if (package == "broken") {
            TestFiles::write(stage() + "/AreaConfig_X.zip", "not a zip");
        } else if (!package.isEmpty()) {
            QByteArray record = AreaPackage::plainRecord();
            if (flipByte >= 0)
                record[flipByte] = char(record.at(flipByte) ^ 0x01);
            QVERIFY(AreaPackage::build(stage(), scratch(), "AreaConfig_X", record, true,
                                       package == "folder" ? "AreaConfig_Y" : QString()));
        }
        if (stick)
            QVERIFY(UsbFixture::insert(stage()));
        TestSandbox::current()->stageTool("mount", "", mountExit);
        host->switchTo(28);
        host->switchTo(50);
        click(area, "pushButton_import");
        // Set back before the checks, because a failing check leaves the test at once and the
        // mount would then go on failing in regionalImport.
        TestSandbox::current()->stageTool("mount", "", 0);
        QCOMPARE(dialogs->texts(), QStringList{text});
        QVERIFY(dialogs->seen.first().button);
        // Holds for every row, also when the failure comes as late as the copying of the logo: a
        // failed import leaves no part of the new settings behind.
        QCOMPARE(md5sum(iniPath()), before);
        QCOMPARE(child<QLineEdit>(area, "lineEdit_id")->text(), QString("CFG-OLD"));
        // Gives a reboot started with a delay the time to be recorded before its absence is
        // checked.
        QTest::qWait(100);
        QVERIFY(callsOf("reboot").isEmpty());
        if (mountExit)
            QVERIFY(callsOf("umount").isEmpty());
    }

    void regionalImport()
    {
        writeIni("[DeviceOption]\nSNcode=SN0001\n[AreaConfig]\nConfigId=CFG-OLD\n");
        QDir(stage()).removeRecursively();
        // The eight numbers follow the order of `keys` further down, so {1, 0, 1, ...} has to come
        // back as TimeSync true, WifiEnable false, OrbisEn true and so on.
        const QByteArray record = AreaPackage::record("CFG-X-2026", 1, {1, 0, 1, 0, 1, 0, 0, 1}, "EN;FRFR");
        QVERIFY(AreaPackage::build(stage(), scratch(), "AreaConfig_X", record));
        QCOMPARE(QFileInfo(scratch() + "/AreaConfig_X/AreaConfig_X.dat").size(), qint64(336));
        QVERIFY(UsbFixture::insert(stage()));
        host->switchTo(28);
        host->switchTo(50);

        // What the page shows when the message comes, and when.
        QStringList shownLanguages;
        QString shownId;
        QElapsedTimer clock;
        qint64 messageAt = -1;
        // Runs while the message is coming up. Reading the widgets at this point shows that the
        // page already displays the imported values by then, not only after the restart.
        dialogs->onMessage = [&](const DialogWatcher::Seen &) {
            messageAt = clock.elapsed();
            shownId = child<QLineEdit>(area, "lineEdit_id")->text();
            for (const QString &code : kLanguages)
                if (child<QCheckBox>(area, "checkBox_" + code)->isChecked())
                    shownLanguages << code;
        };
        log->mark();
        clock.start();
        // A second tap while the import runs does nothing.
        QTimer::singleShot(5, area, [this] { click(area, "pushButton_import"); });
        // The import handles events while it runs, so the 5 ms timer above fires inside this click
        // and makes the second tap.
        click(area, "pushButton_import");
        QTRY_COMPARE_WITH_TIMEOUT(callsOf("reboot").size(), 1, 8000);
        const qint64 rebootAt = clock.elapsed();
        takeBackQuit();
        QCOMPARE(dialogs->texts(), QStringList{kAreaImported});
        QVERIFY(!dialogs->seen.first().button);
        QCOMPARE(shownId, QString("CFG-X-2026"));
        QCOMPARE(shownLanguages, (QStringList{"EN", "FRFR"}));
        // The message has no button and stays for about two seconds before the reboot. The lower
        // limit leaves time to read it, and the upper one allows for a slow machine.
        QVERIFY2(rebootAt - messageAt >= 1800 && rebootAt - messageAt < 4000,
                 qPrintable(QString("%1 ms").arg(rebootAt - messageAt)));
        // The log has one such line per unpacking since mark(), so a single one proves that the
        // second tap started no import of its own.
        QCOMPARE(log->messages().filter(QRegularExpression("^unzipFile:")).size(), 1);

        QSettings s(iniPath(), QSettings::IniFormat);
        s.beginGroup("AreaConfig");
        QCOMPARE(s.value("ConfigId").toString(), QString("CFG-X-2026"));
        QCOMPARE(s.value("ServerType").toInt(), 1);
        const QStringList keys{"TimeSync",        "WifiEnable", "OrbisEn",      "LisEn",
                               "CloudBussEnable", "OtaEnable",  "UpdateTiming", "UploadResult"};
        const QStringList values{"true", "false", "true", "false", "true", "false", "false", "true"};
        for (int i = 0; i < keys.size(); ++i)
            QCOMPARE(s.value(keys.at(i)).toString(), values.at(i));
        QCOMPARE(s.value("Languages").toString(), QString("EN;FRFR"));
        s.endGroup();
        // The import replaces [AreaConfig] only; the serial number in another group has to
        // survive.
        QCOMPARE(s.value("DeviceOption/SNcode").toString(), QString("SN0001"));
        const QString logoDir = Platform::path("/root/MV410/logo/");
        QCOMPARE(callsOf("mount"),
                 QStringList{"mount\t-t\tvfat\t" + Platform::path("/dev/mmcblk0p2") + "\t" + logoDir});
        QCOMPARE(TestFiles::read(logoDir + "bootlogo.bmp"), QByteArray("BM logo of AreaConfig_X"));
    }

    // Last: it empties the log folder as well.
    void factoryReset()
    {
        // Rows in two tables, so that the counts of 0 at the end mean emptied tables and not ones
        // that never held anything.
        QCOMPARE(sqlite("INSERT INTO TestReport (pid, visible) VALUES ('a', 1);"
                        "INSERT INTO QRCodeTable (cardLot) VALUES ('2401010001');"),
                 QStringList());
        // Five groups, of which the reset keeps DeviceOption, CloudService and AreaConfig and
        // drops Lis and SystemSetting. Reset starts as false because the reset has to turn it to
        // true.
        writeIni("[DeviceOption]\nSNcode=SN0001\nReset=false\n[CloudService]\nServiceType=2\n[AreaConfig]\n"
                 "ConfigId=CFG-1\n[Lis]\nIp=1.2.3.4\n[SystemSetting]\nVoiceValue=20\n");
        TestFiles::write(Platform::path("/root/MV410/csvFile/202601/20260105/001.csv"));
        TestFiles::write(Platform::path("/root/MV410/qcCsvFile/q.csv"));
        TestFiles::write(Platform::path("/root/MV410/initFile/hospitalInformation.ini"));
        openMenu(QVariant(0));
        click(menu, "pushButton_resetFactorySetting");
        takeBackQuit();
        QCOMPARE(dialogs->texts(), QStringList{QString::fromUtf8("仪器所有数据将被清除，是否继续？")});
        QCOMPARE(callsOf("reboot").size(), 1);
        auto *progress =
            qobject_cast<ProcessBarDialog *>(DialogSingleton::getInstance()->getDialog(DialogSingleton::ProgressType));
        // No restart follows in the test, so the progress dialog is still up in its last state and
        // can be checked. It is hidden at the end because it is shared through DialogSingleton.
        QVERIFY(progress->isVisible());
        QCOMPARE(progress->findChild<QLabel *>("label_title")->text(), QString::fromUtf8("仪器重启中，请稍侯..."));
        QVERIFY(progress->findChild<CircularProgessBar *>("circularProgress")->progressValue() >= 99.0);

        QSettings s(iniPath(), QSettings::IniFormat);
        QStringList groups = s.childGroups();
        groups.sort();
        QCOMPARE(groups, (QStringList{"AreaConfig", "CloudService", "DeviceOption"}));
        QCOMPARE(s.value("DeviceOption/Reset").toString(), QString("true"));
        QCOMPARE(s.value("DeviceOption/SNcode").toString(), QString("SN0001"));
        for (const char *folder : {"/root/MV410/csvFile", "/root/MV410/qcCsvFile"})
            QVERIFY(QDir(Platform::path(folder)).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
        QVERIFY(!QFile::exists(Platform::path("/root/MV410/initFile/hospitalInformation.ini")));
        for (const QString &table :
             sqlite("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'"))
            QCOMPARE(sqlite(QString("SELECT count(*) FROM \"%1\"").arg(table)), QStringList{"0"});
        // The reset deletes rows and keeps the tables. Without this check the loop above would
        // also pass on a database with no tables left.
        QVERIFY(sqlite("SELECT name FROM sqlite_master WHERE type='table'").contains("TestReport"));
        DialogSingleton::getInstance()->hideDlg();
    }
};

MV410_TEST_MAIN(TestAdvancedPages)
#include "tst_advancedpages.moc"
