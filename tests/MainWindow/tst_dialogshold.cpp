// Dialogs that hold the screen, proven through the window system on the main window with the
// board simulator and the sandbox's USB stick: while an export or import ring, a message or a
// question shows, no touch reaches the pages, the status bar or the navigation bar; the dialog
// lies over the whole screen with its panel where its form puts it; an export that runs keeps its
// parts and its result.

#include "BoardSim.h"
#include "Database/SqlInit.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "ElecBox/ElecUart.h"
#include "Global/TestVarSingleton.h"
#include "LedBox/LedThreadCtrl.h"
#include "MainWindowFixture.h"
#include "Platform/Platform.h"
#include "Screen.h"
#include "SingletonThreads/Copy/ExportFileThread.h"
#include "SingletonThreads/Copy/ImportFileThread.h"
#include "TestSandbox.h"
#include "TouchScript.h"
#include "UsbFixture.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/Dialog/DialogSingleton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "TestFiles.h"

using namespace UsbFixture;

namespace {

enum Scenario
{
    ExportRing,
    ImportRing,
    SampleNumberMessage,
    PullCardMessage,
};

QWidget *shownDialog(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible())
            return w;
    }
    return nullptr;
}

// The text of the one-button message while it shows, else a null text.
QString message()
{
    QWidget *dialog = DialogSingleton::getInstance()->getDialog(DialogSingleton::OKType);
    if (!dialog || !dialog->isVisible())
        return QString();
    return dialog->findChild<QLabel *>(QStringLiteral("label_Message"))->text();
}

QAbstractButton *dialogButton(DialogSingleton::DialogType type, const char *name)
{
    return DialogSingleton::getInstance()->getDialog(type)->findChild<QAbstractButton *>(QLatin1String(name));
}

} // namespace

class TestDialogsHold : public QObject
{
    Q_OBJECT

    BoardSim sim;
    MV410 *m_window = nullptr;

    int current() const { return m_window->getStackCurWidget(); }
    BaseWidget *page(int number) const { return m_window->page(number); }
    template <typename T> T *onPage(int number, const char *name) const
    {
        return page(number)->findChild<T *>(QLatin1String(name));
    }
    QStringList exportFolders() const { return QDir(stick()).entryList({"Hemvia_Data_*"}, QDir::Dirs); }

    // Steps that open the row's dialog; the name of the dialog that then holds the screen.
    QString open(TouchScript &script, Scenario scenario)
    {
        switch (scenario) {
        case ExportRing:
            script.act("the export page", [this] { m_window->slotSwithPage(BaseWidget::ExportWidgetPage); })
                .act("tick the logs", [this] { Screen::tap(onPage<QCheckBox>(19, "checkBox_log")); })
                .act("OK", [this] { Screen::tap(onPage<QAbstractButton>(19, "pushButton_OK")); });
            return QStringLiteral("ExportingDialog");
        case ImportRing:
            script
                .act("the advanced maintenance page",
                     [this] { m_window->slotSwithPage(BaseWidget::AdvancedMaintenanceWidgetPage, 1); })
                .act("import", [this] { Screen::tap(onPage<QAbstractButton>(28, "pushButton_import")); })
                .then(
                    "the kind dialog", [] { return shownDialog("ImportSelectDialog"); },
                    [] {
                        Screen::tap(shownDialog("ImportSelectDialog")->findChild<QAbstractButton *>("pushButton_OK"));
                    })
                .then(
                    "the overwrite question",
                    [] {
                        return DialogSingleton::getInstance()->getDialog(DialogSingleton::InformationType)->isVisible();
                    },
                    [] { Screen::tap(dialogButton(DialogSingleton::InformationType, "pushButton_OK")); });
            return QStringLiteral("ImportingDialog");
        case SampleNumberMessage:
            script
                .act("the sample-input page, number all zeros",
                     [this] {
                         TestVarSingleton::getInstance()->sampleVar.pid = QStringLiteral("0000");
                         m_window->slotSwithPage(BaseWidget::InputPidWidgetPage);
                     })
                .act("a dog", [this] { Screen::tap(page(2)->findChild<QWidget *>("iconRadio_dog")); })
                .act("next", [this] { Screen::tap(onPage<QAbstractButton>(2, "pushButton_next")); });
            return QStringLiteral("OKInformationDialog");
        case PullCardMessage:
            script
                .act("the result page, the card in",
                     [this] {
                         TestVarSingleton::getInstance()->cardState = 1;
                         m_window->slotSwithPage(BaseWidget::TestResultWidgetPage);
                     })
                .act("finish", [this] { Screen::tap(onPage<QAbstractButton>(9, "pushButton_Finish")); });
            return QStringLiteral("OKInformationDialog");
        }
        return QString();
    }

    // Steps that end the row's dialog as the operator would; the message that ends it.
    void close(TouchScript &script, Scenario scenario, QString &ending)
    {
        if (scenario == PullCardMessage)
            script.act("the card pulled", [] { TestVarSingleton::getInstance()->cardState = 0; });
        if (scenario == ExportRing || scenario == ImportRing)
            script.then("the result message", [] { return !message().isNull(); });
        script.then(
            "OK on the message", [] { return !message().isNull(); },
            [&ending] {
                ending = message();
                Screen::tap(dialogButton(DialogSingleton::OKType, "pushButton_OK"));
            });
    }

private slots:
    void initTestCase()
    {
        sqlInit(QStringLiteral("MV410.db"));
        MultiLanguage::getInstance()->m_dateFormat = QStringLiteral("yyyy/MM/dd");
        // Every copied entry is flushed: a slow flush keeps the rings up while the touches come.
        const QString sync = TestSandbox::current()->root() + "/bin/sync";
        QFile::remove(sync);
        TestFiles::write(sync, "#!/bin/sh\nexec sleep 0.2\n");
        QFile(sync).setPermissions(QFile::permissions(sync) | QFileDevice::ExeOwner);
        const QString boards = mainwindow::startBoards(sim);
        QVERIFY2(boards.isEmpty(), qPrintable(boards));
        m_window = new MV410;
        m_window->move(0, 0);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanupTestCase()
    {
        delete m_window;
        mainwindow::stopBoards(sim);
    }
    void init()
    {
        for (const char *folder : {"logs/20261228/20261228_080000", "httplog"})
            for (int i = 0; i < 4; ++i)
                TestFiles::write(Platform::path(QStringLiteral("/root/MV410/%1/%2.txt").arg(folder).arg(i)),
                                 "log line\n");
        QVERIFY(insert());
        m_window->slotSwithPage(BaseWidget::SettingWidgetPage);
    }

    void touchUnderADialog_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<QString>("touched");
        QTest::addColumn<int>("pageAfter");
        QTest::addColumn<QString>("ending");
        const QString exported = QString::fromUtf8("导出数据成功");
        const QString failed = QString::fromUtf8("导入失败");
        const QString zeros = QString::fromUtf8("样本编号输入错误，不能全部为0");
        const QString pull = QString::fromUtf8("请拔出已使用的检测卡");
        QTest::newRow("export ring, review tab") << int(ExportRing) << "radioButton_Review" << 19 << exported;
        QTest::newRow("export ring, page's back") << int(ExportRing) << "pushButton_back" << 19 << exported;
        QTest::newRow("import ring, review tab") << int(ImportRing) << "radioButton_Review" << 28 << failed;
        QTest::newRow("import ring, page's back") << int(ImportRing) << "pushButton_back" << 28 << failed;
        QTest::newRow("sample number message, review tab")
            << int(SampleNumberMessage) << "radioButton_Review" << 2 << zeros;
        QTest::newRow("sample number message, settings tab")
            << int(SampleNumberMessage) << "radioButton_Setting" << 2 << zeros;
        QTest::newRow("pull card message, review tab") << int(PullCardMessage) << "radioButton_Review" << 9 << pull;
        QTest::newRow("pull card message, page's finish") << int(PullCardMessage) << "pushButton_Finish" << 9 << pull;
    }
    // A touch on the main window's window while a dialog shows is blocked by the window system;
    // a touch at the same place reaches the dialog's veil, which takes it. The touched widget gets
    // no press, the page stays, the dialog stays until its own end.
    void touchUnderADialog()
    {
        QFETCH(int, scenario);
        QFETCH(QString, touched);
        QFETCH(int, pageAfter);
        QFETCH(QString, ending);
        if (scenario == ImportRing) {
            // An export whose database is no database: the import runs through the files and
            // fails, so the device does not reboot.
            const QString from = TestSandbox::current()->root() + "/stage-import";
            QDir(from).removeRecursively();
            for (int i = 0; i < 6; ++i)
                TestFiles::write(from + QStringLiteral("/Hemvia_Data_SN_20260101080000/csvFile/2026/%1.csv").arg(i),
                                 "x");
            TestFiles::write(from + "/Hemvia_Data_SN_20260101080000/Database/MV410.db", "no database");
            QVERIFY(insert(from));
        }

        TouchScript script;
        const QString dialogName = open(script, Scenario(scenario));
        QRect dialogArea;
        QPoint panel;
        QString dialogClass;
        int pressed = -1;
        int pageWhileShown = -1;
        bool heldAfterTouch = false;
        QSignalSpy *spy = nullptr;
        script
            .then(
                "the dialog", [&] { return shownDialog(dialogName); },
                [&] {
                    QWidget *dialog = shownDialog(dialogName);
                    dialogArea = dialog->frameGeometry();
                    panel = dialog->findChild<QWidget *>("frame")->mapToGlobal(QPoint(0, 0));
                    pageWhileShown = current();
                    QWidget *target = m_window->findChild<QWidget *>(touched);
                    for (QWidget *candidate : page(pageWhileShown)->findChildren<QWidget *>(touched))
                        if (candidate->isVisible())
                            target = candidate;
                    spy = new QSignalSpy(qobject_cast<QAbstractButton *>(target), &QAbstractButton::pressed);
                    Screen::tapWindow(m_window, Screen::touchPoint(target));
                    Screen::tap(Screen::touchPoint(target));
                })
            .then(
                "a moment after the touches", [] { return true; },
                [&] {
                    pressed = spy->count();
                    heldAfterTouch = shownDialog(dialogName) && current() == pageWhileShown;
                });
        QString ended;
        close(script, Scenario(scenario), ended);
        QVERIFY2(script.run(60000), qPrintable(script.failure()));
        delete spy;

        QCOMPARE(pageWhileShown, pageAfter);
        QCOMPARE(dialogArea, QRect(0, 0, 800, 1280));
        const QPoint formPanel = dialogName == "OKInformationDialog" ? QPoint(110, 430) : QPoint(120, 384);
        QCOMPARE(panel, formPanel);
        QCOMPARE(pressed, 0);
        QVERIFY(heldAfterTouch);
        QCOMPARE(ended, ending);
        QCOMPARE(current(), pageAfter);
        QVERIFY(TestSandbox::current()->calls().filter("reboot").isEmpty());
        QTRY_VERIFY(!ExportFileThread::getInstance()->isRunning() && !ImportFileThread::getInstance()->isRunning());
    }

    // An export that runs keeps its parts: leaving the page (other than by a touch) and starting
    // again gets a refusal, not a rewrite of the running export; once it ended, the next export
    // runs with its own parts and shows its own result.
    void runningExportKeepsItsParts()
    {
        for (const QString &name : exportFolders())
            QDir(stick() + '/' + name).removeRecursively();
        TouchScript script;
        QString refusal;
        QString second;
        open(script, ExportRing);
        script
            .then(
                "the export ring", [] { return shownDialog("ExportingDialog"); },
                [this] {
                    Screen::tapWindow(m_window, Screen::touchPoint(mainwindow::radio(m_window, "radioButton_Review")));
                })
            .act("the page left and shown again",
                 [this] {
                     m_window->slotSwithPage(BaseWidget::DailyMaintenanceWidgetPage);
                     m_window->slotSwithPage(BaseWidget::ExportWidgetPage);
                 })
            .act("tick the database", [this] { Screen::tap(onPage<QCheckBox>(19, "checkBox_database")); })
            .act("OK again", [this] { Screen::tap(onPage<QAbstractButton>(19, "pushButton_OK")); })
            .then(
                "the refusal", [] { return !message().isNull(); },
                [&refusal] {
                    refusal = message();
                    Screen::tap(dialogButton(DialogSingleton::OKType, "pushButton_OK"));
                })
            .then("the first export ended", [] { return ExportFileThread::getInstance()->isFinished(); })
            // The refusal kept the form: the database is still ticked.
            .act("OK", [this] { Screen::tap(onPage<QAbstractButton>(19, "pushButton_OK")); })
            .then("the second export's ring", [] { return shownDialog("ExportingDialog"); });
        close(script, ExportRing, second);
        QVERIFY2(script.run(90000), qPrintable(script.failure()));

        QCOMPARE(refusal, QString::fromUtf8("正在导出，请稍候..."));
        QCOMPARE(second, QString::fromUtf8("导出数据成功"));
        QStringList folders = exportFolders();
        QCOMPARE(folders.size(), 2);
        folders.sort();
        // The first holds exactly the logs, as ticked when it started; the second the database.
        QCOMPARE(QDir(stick() + '/' + folders.at(0)).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 (QStringList{"httpLog", "logFile"}));
        QCOMPARE(QDir(stick() + '/' + folders.at(1)).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{"Database"});
        QVERIFY(QFile::exists(stick() + '/' + folders.at(0) + "/logFile/20261228/20261228_080000/3.txt"));
        QVERIFY(QFile::exists(stick() + '/' + folders.at(1) + "/Database/MV410.db"));
    }
};

MV410_TEST_MAIN(TestDialogsHold)
#include "tst_dialogshold.moc"
