/*
 * Qt Test cases that run modal dialogs against singleton worker threads and check the ring, the
 * result flags, the messages shown and the device calls the sandbox records. The database and the
 * shared parent window are set up once, and the stick state is reset before each case, so a case
 * that needs a stick inserts it itself. Because exec() blocks, clicks and observations are
 * arranged beforehand through timers, signal spies and a MessageWatcher. The workers outlive the
 * dialogs, so cases that start one wait until it stops before they end.
 */
#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "Platform/Platform.h"
#include "SingletonThreads/Copy/ExportFileThread.h"
#include "SingletonThreads/Copy/ImportFileThread.h"
#include "SingletonThreads/Copy/InstallCodeThread.h"
#include "TestSandbox.h"
#include "Util/Font/AppFont.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/Dialog/ExportingDialog.h"
#include "Widget/Dialog/ImportSelectDialog.h"
#include "Widget/Dialog/ImportingDialog.h"
#include "Widget/RedefineWidget/CircularProgessBar.h"
#include "log/log.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QtTest>

#include "MessageWatcher.h"
#include "TestFiles.h"
#include "UsbFixture.h"

using namespace UsbFixture;

// The export progress dialog and the two import dialogs, on their workers in the sandbox.
class TestUsbDialogs : public QObject
{
    Q_OBJECT

private:
    // Parent of the dialogs under test, which live on the stack of their case and are gone before
    // cleanupTestCase deletes this window.
    QWidget *m_window = nullptr;

    // Looks the ring up by object name and type, so the string must stay equal to the name the
    // dialog gives its child.
    static CircularProgessBar *ring(QWidget *dialog)
    {
        return dialog->findChild<CircularProgessBar *>("circularProgress");
    }
    // QVERIFY2 needs a void function. On a missing button it marks the test as failed and leaves
    // only this helper, not the calling case.
    static void press(QWidget *dialog, const char *name)
    {
        auto *button = dialog->findChild<QAbstractButton *>(name);
        QVERIFY2(button, name);
        button->click();
    }

private slots:
    void initTestCase()
    {
        // The export and import-failure rows expect Chinese texts, so the language is fixed here.
        // importRefusalInTheUiLanguage switches it and has to set it back to CHN.
        MultiLanguage::getInstance()->m_curLan = CHN;
        AppFont::getInstance()->init();
        spdlog_init();
        sqlInit("MV410.db");
        m_window = new QWidget;
        m_window->resize(800, 1280);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        DialogSingleton::getInstance()->init(m_window);
    }
    void cleanupTestCase()
    {
        delete m_window;
        spdlog_deinit();
    }
    // Qt Test calls this before every data row, not just once per function, so a stick inserted
    // for one row does not carry over into the next.
    void init() { pull(); }

    // The rows fit a share of 99 * index / range: the text is that share rounded and the arc is
    // the share minus 1. For 2 of 4 the share is 49.5, giving "50%" and 48.5; for 5 of 4 it is
    // 123.75, giving "124%" and 122.75, so nothing is clamped above the range.
    void exportArithmetic_data()
    {
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("ringValue");
        QTest::newRow("half way") << 4 << 2 << "50%" << 48.5;
        QTest::newRow("last step") << 4 << 4 << "99%" << 98.0;
        QTest::newRow("beyond the range") << 4 << 5 << "124%" << 122.75;
        QTest::newRow("one of three") << 3 << 1 << "33%" << 32.0;
    }
    // The ring's text and arc for a step; the export itself is kept silent meanwhile.
    void exportArithmetic()
    {
        QFETCH(int, range);
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(double, ringValue);
        ExportingDialog dialog(m_window);
        // Must exist before show(), which starts the real export. With the worker's signals
        // blocked, only the two slot calls below move the ring.
        const QSignalBlocker silent(ExportFileThread::getInstance());
        dialog.show();
        QCOMPARE(ring(&dialog)->text(), QString("0%"));
        dialog.slotBarRange(range);
        dialog.slotExporting(index);
        QCOMPARE(ring(&dialog)->text(), text);
        QCOMPARE(ring(&dialog)->progressValue(), ringValue);
        // The worker still runs although it is silent. Waiting here keeps the blocker in place
        // until it has ended and leaves the singleton idle for the next case; isFinished() is
        // polled because the finished signal is blocked too.
        QTRY_VERIFY_WITH_TIMEOUT(ExportFileThread::getInstance()->isFinished(), 20000);
        dialog.hide();
    }

    // A whole export through the dialog: 100 % for about 200 ms, then the result.
    void exportThroughTheDialog_data()
    {
        QTest::addColumn<bool>("stick");
        QTest::addColumn<bool>("withData");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("success") << true << true << "导出数据成功" << true;
        QTest::newRow("nothing to export") << true << false << "无可用数据" << false;
        QTest::newRow("no stick") << false << true << "数据导出失败" << false;
    }
    void exportThroughTheDialog()
    {
        QFETCH(bool, stick);
        QFETCH(bool, withData);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        // The worker is a singleton and keeps its selection between rows, so every switch is set
        // here, with only the test data turned on.
        ExportFileThread *thread = ExportFileThread::getInstance();
        thread->m_startDate = QDate::currentDate().addDays(-1);
        thread->m_endDate = QDate::currentDate();
        thread->m_bTestData = true;
        thread->m_bQualityControlData = thread->m_bSelfCheckData = thread->m_bDatabase = false;
        thread->m_bLog = thread->m_bTestResult = false;
        // Files written for the "success" row would otherwise still be there in the "nothing to
        // export" row.
        QDir(Platform::path("/root/MV410/csvFile")).removeRecursively();
        if (withData)
            TestFiles::write(Platform::path("/root/MV410/csvFile/202601/1.csv"));
        if (stick)
            QVERIFY(insert());
        ExportingDialog dialog(m_window);
        // Starting from the opposite of the expected value proves that the dialog wrote the flag:
        // the failure rows begin with true and must end with false.
        dialog.m_isExportOk = !ok; // cleared when shown
        QElapsedTimer atFull;
        QTimer watch;
        // exec() runs its own event loop, in which this 5 ms poll keeps firing. The clock starts
        // at the first sight of "100%" and is not restarted by later ticks.
        connect(&watch, &QTimer::timeout, this, [&] {
            if (!atFull.isValid() && ring(&dialog)->text() == "100%")
                atFull.start();
        });
        watch.start(5);
        dialog.exec();
        // Time from the first sight of "100%" until exec() returned, or -1 if the ring was never
        // seen full.
        const qint64 held = atFull.isValid() ? atFull.elapsed() : -1;
        QCOMPARE(dialog.m_resultText, text);
        QCOMPARE(dialog.m_isExportOk, ok);
        // The limit is 150 rather than 200 because the poll may notice the full ring late. The row
        // with a stick but no data is left out, so it need not show 100 % at all.
        if (withData || !stick)
            QVERIFY2(held >= 150, qPrintable(QString::number(held)));
        QTRY_VERIFY(thread->isFinished());
    }

    // The kind is kept between openings; OK is forgotten at every showing.
    void importKindIsKept()
    {
        ImportSelectDialog dialog(m_window);
        QVERIFY(dialog.findChild<QRadioButton *>("radioButton_data")->isChecked());
        // A zero timer fires only once exec() spins its event loop, so the clicks reach a dialog
        // that is already open.
        QTimer::singleShot(0, &dialog, [&] {
            dialog.findChild<QRadioButton *>("radioButton_code")->click();
            press(&dialog, "pushButton_OK");
        });
        dialog.exec();
        QVERIFY(dialog.isOk);
        QCOMPARE(dialog.importType, 1);

        // Cancel must clear isOk from the first round yet leave the chosen kind at 1.
        QTimer::singleShot(0, &dialog, [&] { press(&dialog, "pushButton_Cancel"); });
        dialog.exec();
        QVERIFY(!dialog.isOk);
        QVERIFY(dialog.findChild<QRadioButton *>("radioButton_code")->isChecked());
        QCOMPARE(dialog.importType, 1);

        // No radio button is touched this time, so importType 1 can only come from the kept
        // selection.
        QTimer::singleShot(0, &dialog, [&] { press(&dialog, "pushButton_OK"); });
        dialog.exec();
        QVERIFY(dialog.isOk);
        QCOMPARE(dialog.importType, 1);
    }

    void importFailureShowsTheWorkersText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("data") << 0 << "找不到U盘,请检查U盘!";
        QTest::newRow("calibration") << 1 << "找不到U盘,请检查U盘!";
    }
    // Without a stick each worker fails at once; the visible dialog shows its text, the hidden
    // second dialog stays silent.
    void importFailureShowsTheWorkersText()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        // Two dialogs exist at once but only the first is executed. The second must not react to
        // the shared workers' signals, which its still empty ring text shows below.
        ImportingDialog dialog(m_window);
        ImportingDialog other(m_window);
        dialog.importType = kind;
        QSignalSpy code(InstallCodeThread::getInstance(), &InstallCodeThread::sigImportMsg);
        QSignalSpy data(ImportFileThread::getInstance(), &ImportFileThread::sigImportMsg);
        MessageWatcher messages;
        QString ringAtMessage;
        // The ring is read at the moment the message appears, because its text after exec() has
        // returned need not be the same.
        messages.onShow = [&](const QString &) { ringAtMessage = ring(&dialog)->text(); };
        dialog.exec();
        QTRY_COMPARE(messages.texts, QStringList{text});
        QCOMPARE(ringAtMessage, QString("100%"));
        // Kind 0 must be handled by ImportFileThread and kind 1 by InstallCodeThread, with exactly
        // one message from the chosen worker and none from the other.
        QCOMPARE(code.size(), kind == 1 ? 1 : 0);
        QCOMPARE(data.size(), kind == 0 ? 1 : 0);
        QCOMPARE(ring(&other)->text(), QString());
        QVERIFY(TestSandbox::current()->calls().filter("reboot").isEmpty());
        QTRY_VERIFY(!InstallCodeThread::getInstance()->isRunning() && !ImportFileThread::getInstance()->isRunning());
    }

    void importRefusalInTheUiLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("room");
        QTest::addColumn<QString>("text");
        QTest::newRow("no room, Chinese") << int(CHN) << false << "仪器存储空间不足,无法导入";
        QTest::newRow("no room, English")
            << int(EN) << false << "Not enough storage space on the device. Import not possible.";
        QTest::newRow("journal on the stick, German") << int(DE) << true << "Import fehlgeschlagen.";
    }
    // A stick the import refuses before it copies anything: the warning in the language of the
    // screen, no reboot, the device's raw-data files as they were.
    void importRefusalInTheUiLanguage()
    {
        QFETCH(int, language);
        QFETCH(bool, room);
        QFETCH(QString, text);
        const QString from = TestSandbox::current()->root() + "/stage-refused";
        const QString folder = from + "/Hemvia_Data_SN_20260101080000";
        QDir(from).removeRecursively();
        TestFiles::write(folder + "/csvFile/202601/001.csv", "new");
        QDir().mkpath(folder + "/Database");
        // A real database is staged so that the row's own obstacle, not a missing database, is the
        // reason for the refusal.
        QVERIFY(QFile::copy(Platform::path("/root/MV410/Database/MV410.db"), folder + "/Database/MV410.db"));
        // Each row gets one obstacle: a journal file beside the staged database, or simulated
        // figures for the free space on the device.
        if (room)
            TestFiles::write(folder + "/Database/MV410.db-journal", "journal");
        else
            TestFiles::write(Platform::path("/etc/sim/statfs"), "/root/MV410 1000000000 1000\n");
        // Same relative path as the staged file but with other content, so an import that copied
        // anything here would turn "old" into "new".
        TestFiles::write(Platform::path("/root/MV410/csvFile/202601/001.csv"), "old");
        QVERIFY(insert(from));
        MultiLanguage::getInstance()->init(LanguageType(language));
        // Calls recorded while the stick was being inserted are dropped, so the reboot check sees
        // only what the import did.
        TestSandbox::current()->clearCalls();

        ImportingDialog dialog(m_window);
        MessageWatcher messages;
        dialog.exec();
        QTRY_COMPARE(messages.texts, QStringList{text});
        QTRY_VERIFY(!ImportFileThread::getInstance()->isRunning());
        // The simulated space and the language are put back before the last checks, since a
        // failing check returns from the function at once.
        QFile::remove(Platform::path("/etc/sim/statfs"));
        MultiLanguage::getInstance()->init(CHN);
        QVERIFY(TestSandbox::current()->calls().filter("reboot").isEmpty());
        QCOMPARE(TestFiles::read(Platform::path("/root/MV410/csvFile/202601/001.csv")), QByteArray("old"));
    }
};

MV410_TEST_MAIN(TestUsbDialogs)
#include "tst_usbdialogs.moc"
