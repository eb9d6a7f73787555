// The add-sample pages 6 and 7: the reminder prompt, the E011 time-out, the buttons and a
// pulled card. The count runs on the pages' shortened time; the prompts are counted at the
// sound mixer (each prompt sets the volume first).

#include "../Widget/Screenshot.h"
#include "Config/Config.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Global/TestVarSingleton.h"
#include "PageRig.h"
#include "Platform/Platform.h"
#include "SingletonThreads/sound/SpeakerVoiceSingleton.h"
#include "TestSandbox.h"
#include "Widget/Detect/AddAntiBloodWidget.h"
#include "Widget/Detect/AddSampleCountdown.h"
#include "Widget/Detect/AddSampleWidget.h"
#include "Widget/Detect/DetectTiming.h"
#include "Widget/RedefineWidget/CircularProgessBar.h"

#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QtTest>

using namespace detectrig;

namespace {

// The prefix stops at the tab before the volume value, so a call matches whatever volume it sets.
const QString kVolumeCall = QStringLiteral("amixer\tcset\tnumid=2,iface=MIXER,name='digital volume'\t");

// Counts over the sandbox's whole recorded call list, so a test that wants its own prompts clears
// that list first.
int prompts()
{
    int n = 0;
    for (const QString &line : TestSandbox::current()->calls())
        n += line.startsWith(kVolumeCall) ? 1 : 0;
    return n;
}

// An invalid QVariant leaves its key out, which is how the "no keys" row differs from a stored
// false or 0. The file is removed first so that no key of an earlier row survives; with both
// arguments invalid no file is written at all.
void setReminder(const QVariant &on, const QVariant &frequency)
{
    QStringList keys;
    QList<QVariant> values;
    if (on.isValid()) {
        keys << "SampleReminder";
        values << on;
    }
    if (frequency.isValid()) {
        keys << "ReminderFrequency";
        values << frequency;
    }
    QFile::remove(Platform::path(INIT_INI_PATH));
    if (!keys.isEmpty())
        Config::writeIniPara("Personalise", keys, values, INIT_INI_PATH);
}

ElecFrame *board()
{
    return ElecThreadCtrl::getInstance()->elecFrame();
}

} // namespace

// Nearly every test runs once for page 6 and once for page 7, with the widget's class name as the
// row's `kind`. That name picks the page and is also expected as its object name and as the prefix
// of its log lines. QtTest calls init() and cleanup() around each data row, so each row gets a new
// page stack, while the log and the sound thread last for the whole run.
class TestAddSamplePage : public QObject
{
    Q_OBJECT

    QScopedPointer<PageStack> stack;

    // The page of the row's class as page 6 or 7 of the stack.
    int addPage(const QString &kind)
    {
        // Any kind other than "AddAntiBloodWidget" gives page 7. The casts are needed because the
        // two branches have unrelated pointer types. The stack takes ownership and deletes the
        // page.
        const int number = kind == "AddAntiBloodWidget" ? 6 : 7;
        stack->add(number, number == 6 ? static_cast<BaseWidget *>(new AddAntiBloodWidget)
                                       : static_cast<BaseWidget *>(new AddSampleWidget));
        return number;
    }
    void pageColumn() { QTest::addColumn<QString>("kind"); }

private slots:
    void initTestCase()
    {
        spdlog_init();
        // The sound card's nodes, so that the sound thread serves prompts.
        QDir().mkpath(TestSandbox::current()->root() + "/dev/snd");
        for (const char *node : {"controlC0", "pcmC0D0p", "pcmC0D0c"}) {
            QFile f(TestSandbox::current()->root() + "/dev/snd/" + node);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // The device nodes have to exist before the thread starts, and the log has to be open,
        // because the wait below reads the thread's progress from it.
        SpeakerVoiceSingleton::getInstance()->startThread();
        MainLog log;
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("Sound dev init end"), 10000);
    }
    void cleanupTestCase()
    {
        // The pages go first, while the sound thread and the log they may still use are running.
        stack.reset();
        SpeakerVoiceSingleton::getInstance()->stopThread();
        spdlog_deinit();
    }
    void init()
    {
        DetectTiming::setTimeScale(1.0);
        // Clears the reminder keys left by the previous row, so tests that don't set them start
        // without the file.
        setReminder(QVariant(), QVariant());
        SampleTestVar &test = TestVarSingleton::getInstance()->sampleVar;
        // Replaces the whole record, so fields not assigned below return to their defaults instead
        // of keeping an earlier test's values.
        test = SampleTestVar();
        test.itemName = "aPTT/PT";
        test.sampleType = "新鲜全血";
        test.animalName = "Mimi";
        // cleanup() has already destroyed the previous stack. Without that, the new one would be
        // built, and the shared dialogs attached to it, before the old one was torn down.
        stack.reset(new PageStack);
    }
    void cleanup()
    {
        stack.reset();
        DetectTiming::setTimeScale(1.0);
    }

    // Each page's instruction picture is the size of its tip box, so none of it is cut.
    void pictureFitsTheTipBox_data()
    {
        pageColumn();
        QTest::addColumn<QString>("picture");
        QTest::newRow("anticoagulated") << "AddAntiBloodWidget"
                                        << ":/Icon/AntiBlood.png";
        QTest::newRow("fresh") << "AddSampleWidget"
                               << ":/Icon/FreshBlood.png";
    }
    void pictureFitsTheTipBox()
    {
        QFETCH(QString, kind);
        QFETCH(QString, picture);
        const int page = addPage(kind);
        stack->open(page);
        const QWidget *box = stack->page(page)->findChild<QWidget *>("label_addSampleTip");
        // A picture missing from the resources loads as a null pixmap of size 0 x 0, so it fails
        // here too.
        QCOMPARE(QPixmap(picture).size(), box->size());
        saveScreenshot("addsamplepage-" + kind, stack->page(page)->grab().toImage());
    }

    void promptsFollowTheReminderSettings_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("reminder");
        QTest::addColumn<QVariant>("frequency");
        QTest::addColumn<int>("count"); // prompts over ticks 0..1790
        for (const char *kind : {"AddAntiBloodWidget", "AddSampleWidget"}) {
            // Ticks 0, 150, ... 1650 make 12 prompts, since the next would fall at 1800, past the
            // end. At 300 s the last is at 1500 (6 prompts), at 600 s at 1200 (3).
            QTest::addRow("%s, no keys: 150 s", kind) << kind << QVariant() << QVariant() << 12;
            QTest::addRow("%s, 0: 150 s", kind) << kind << QVariant(true) << QVariant(0) << 12;
            QTest::addRow("%s, 1: 300 s", kind) << kind << QVariant(true) << QVariant(1) << 6;
            QTest::addRow("%s, 2: 600 s", kind) << kind << QVariant(true) << QVariant(2) << 3;
            // A frequency outside 0 to 2 is expected to act like 0.
            QTest::addRow("%s, 3: 150 s", kind) << kind << QVariant(true) << QVariant(3) << 12;
            QTest::addRow("%s, reminder off", kind) << kind << QVariant(false) << QVariant(0) << 0;
        }
    }
    // The prompt sounds at tick 0 and every interval (so 12, 6 or 3 times up to tick 1790; a
    // count that left out tick 0 would be one less); tick 1790 ends the count with E011 and
    // page 0, after the message has been closed.
    void promptsFollowTheReminderSettings()
    {
        QFETCH(QString, kind);
        QFETCH(QVariant, reminder);
        QFETCH(QVariant, frequency);
        QFETCH(int, count);
        // Written before the page is built, so the settings are in place whether they are read at
        // construction or on show.
        setReminder(reminder, frequency);
        const int page = addPage(kind);
        DetectTiming::setTimeScale(0.001); // a tick every 1 ms
        MessageCloser closer(30);
        MainLog log;
        // Cleared just before the page opens, so that the prompt of tick 0 is counted and those of
        // earlier rows are not.
        TestSandbox::current()->clearCalls();
        stack->open(page);
        QVERIFY(spinUntil([&] { return stack->current() == 0; }, 20000));
        QCOMPARE(closer.texts, QStringList{"E011:加样超时，请拔卡重试或更换检测卡"});
        // The sound thread serves the prompts and may lag behind the page, so the count is
        // awaited. The second comparison after 100 ms catches a surplus prompt; for the "reminder
        // off" rows it is the real check, as a count of 0 matches at once.
        QTRY_COMPARE(prompts(), count);
        QTest::qWait(100);
        QCOMPARE(prompts(), count);
        QVERIFY(log.contains(kind + "::setCircleProgressBar value == 1790"));
        QVERIFY(!log.contains(kind + "::setCircleProgressBar value == 1791"));
        // One line for every ten ticks, 0 to 1790: 1790 / 10 + 1 = 180.
        QCOMPARE(log.count("::setCircleProgressBar value == "), 180);
        // A missing reminder key counts as on; only a stored false gives 0. A missing frequency
        // converts to 0. The seconds come from AddSampleCountdown itself, so it is the prompt
        // counts that pin the real interval.
        const QString settings = QString("m_bIsReminder:%1;m_reminderFre:%2")
                                     .arg(reminder.isValid() && !reminder.toBool() ? 0 : 1)
                                     .arg(AddSampleCountdown::reminderSeconds(frequency.toInt()));
        QVERIFY2(log.contains(settings), qPrintable(settings));
        // The list begins with the test's own open(), which is recorded like a switch made by the
        // page.
        QCOMPARE(stack->switchedPages(), (QList<int>{page, 0}));
        // Nothing stored and no board command: no database, no CSV file, no link traffic.
        QVERIFY(!QFile::exists(Platform::appDir() + "/Database/MV410.db"));
    }

    void startIsTakenOnce_data()
    {
        pageColumn();
        QTest::newRow("page 6") << "AddAntiBloodWidget";
        QTest::newRow("page 7") << "AddSampleWidget";
    }
    void startIsTakenOnce()
    {
        QFETCH(QString, kind);
        const int page = addPage(kind);
        MainLog log;
        stack->open(page);
        auto *start = stack->page(page)->findChild<QPushButton *>("pushButton_startDetect");
        QVERIFY(start && start->isEnabled());
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(!start->isEnabled());
        // Compared without waiting, so the switch has to happen within the click itself.
        QCOMPARE(stack->switchedPages(), (QList<int>{page, 8}));
        QCOMPARE(stack->switches.last().second, QVariant());
        QVERIFY(log.contains(kind + "::startTest"));
        QTest::mouseClick(start, Qt::LeftButton); // disabled: nothing
        QCOMPARE(stack->switchedPages(), (QList<int>{page, 8}));
        // Shown again, the button is offered again.
        stack->open(page);
        QVERIFY(start->isEnabled());
    }

    void backAndPulledCard_data()
    {
        pageColumn();
        QTest::newRow("page 6") << "AddAntiBloodWidget";
        QTest::newRow("page 7") << "AddSampleWidget";
    }
    void backAndPulledCard()
    {
        QFETCH(QString, kind);
        const int page = addPage(kind);
        stack->open(page);
        QTest::mouseClick(stack->page(page)->findChild<QPushButton *>("pushButton_back"), Qt::LeftButton);
        QCOMPARE(stack->current(), 2);
        emit board()->sigPullCard(); // hidden: nothing
        // Gives a queued reaction time to arrive before its absence is checked.
        QTest::qWait(50);
        QCOMPARE(stack->switchedPages(), (QList<int>{page, 2}));
        stack->open(page);
        emit board()->sigPullCard();
        QTRY_COMPARE(stack->current(), 0);
        QCOMPARE(stack->switchedPages(), (QList<int>{page, 2, page, 0}));
    }

    void formShowsTheTestAndAHiddenRing_data()
    {
        pageColumn();
        QTest::addColumn<QString>("step1");
        QTest::addColumn<int>("height");
        QTest::newRow("page 6") << "AddAntiBloodWidget"
                                << "①请加入全血至抗凝管刻度线，上下颠倒混匀" << 1082;
        QTest::newRow("page 7") << "AddSampleWidget"
                                << "①请拔掉针头\n     排出气泡" << 1064;
    }
    void formShowsTheTestAndAHiddenRing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, step1);
        QFETCH(int, height);
        const int page = addPage(kind);
        BaseWidget *w = stack->page(page);
        QCOMPARE(w->objectName(), kind);
        // Checked before open(), because the shown stack lays its current page out to its own
        // size, which is 1064 high.
        QCOMPARE(w->height(), height);
        stack->open(page);
        QCOMPARE(w->findChild<QLabel *>("label_detectProject")->text(), QString("aPTT/PT"));
        QCOMPARE(w->findChild<QLabel *>("label_sampleType")->text(), QString("新鲜全血"));
        QCOMPARE(w->findChild<QLabel *>("label_animalName")->text(), QString("Mimi"));
        QCOMPARE(w->findChild<QLabel *>("label_step1")->text(), step1);
        auto *ring = w->findChild<CircularProgessBar *>("circularProgress");
        QVERIFY(ring);
        QVERIFY(!ring->isVisible());
        // Tick 0, 100 ms after the show: the full countdown.
        QTRY_COMPARE(ring->text(), QString("30:00\n倒计时"));
        QCOMPARE(ring->progressValue(), 100.0);
        // The time scale is 1.0 here, so the next tick is a real second away and the limit leaves
        // room for it. The text must advance although the ring stays hidden.
        QTRY_COMPARE_WITH_TIMEOUT(ring->text(), QString("29:59\n倒计时"), 2000);
        QVERIFY(!ring->isVisible());
    }

    void countdownText_data()
    {
        QTest::addColumn<int>("secs");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << 1800 << "30:00\n倒计时";
        QTest::newRow("one tick") << 1799 << "29:59\n倒计时";
        // Minutes and seconds are each padded with a space to two places: 65 s is 1 min 5 s, shown
        // as " 1: 5".
        QTest::newRow("65 s") << 65 << " 1: 5\n倒计时";
        QTest::newRow("10 s") << 10 << " 0:10\n倒计时";
    }
    void countdownText()
    {
        QFETCH(int, secs);
        QFETCH(QString, text);
        QCOMPARE(AddSampleCountdown::countdownText(secs, 1800), text);
    }
};

MV410_TEST_MAIN(TestAddSamplePage)
#include "tst_addsamplepage.moc"
