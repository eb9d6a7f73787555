// A report entered on a device in one language and sent again from the review list after the
// device was switched to another: through the main window in Italian, with the simulated LIS,
// reports stored with the Spanish sex texts reach the LIS with the sex codes they were entered with.

#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "Database/TestReport.h"
#include "Lis/LisThread.h"
#include "LisSim.h"
#include "OkMessages.h"
#include "Screen.h"
#include "TestSandbox.h"
#include "Util/Font/AppFont.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/MV410.h"
#include "Widget/RedefineWidget/TableFrame.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <QxOrm.h>

class TestLisReviewUpload : public QObject
{
    Q_OBJECT

    LisSim m_lis;
    MV410 *m_window = nullptr;

    static int store(const QString &pid, const QString &sex, const QDateTime &end)
    {
        auto report = QSharedPointer<TestReport>::create();
        report->pid = pid;
        report->animalName = QStringLiteral("toby");
        report->animalSexual = sex;
        report->animalType = QStringLiteral("Dog");
        report->testEndDT = end;
        report->itemName = QStringLiteral("aPTT/PT");
        report->itemShortName = QStringLiteral("Coag");
        report->subItemName = QStringLiteral("aPTT;PT");
        report->testResult = QStringLiteral("35.0s;18.0s");
        report->referenceRange = QStringLiteral("21.0~59.0;15.0~34.0");
        report->sliderValue = QStringLiteral("40;40");
        report->sampleType = QStringLiteral("Plasma");
        report->Lot = QStringLiteral("1071BG0612");
        report->visible = true;
        report->isValid = true;
        if (qx::dao::insert(report).type() != QSqlError::NoError)
            return -1;
        return report->id;
    }

    QStringList m_messages;
    QTimer m_operator;

    // An operator who reads each message that shows and taps its OK.
    void answerMessages() { OkMessages::answer(m_messages); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_lis.start());
        Config::writeIniPara("AreaConfig", {"LisEn"}, {true}, INIT_INI_PATH);
        Config::writeIniPara("Lis", {"ServerIP", "ServerPort"}, {"127.0.0.1", m_lis.port()}, INIT_INI_PATH);
        QVERIFY(MultiLanguage::getInstance()->installLanguage(":/Resource/Translations/IT.qm"));
        MultiLanguage::getInstance()->m_curLan = IT;
        AppFont::getInstance()->init();
        sqlInit(QStringLiteral("MV410.db"));
        TestSandbox::current()->stageTool(QStringLiteral("date"), QStringLiteral("Sun Dec 27 17:00:00 UTC 2026\n"));
        connect(&m_operator, &QTimer::timeout, this, &TestLisReviewUpload::answerMessages);
        m_operator.start(50);
        m_window = new MV410;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanupTestCase() { delete m_window; }

    // The newest report shows in the list's first row; a tap on it and on Upload sends it.
    void spanishReportsOnAnItalianDevice_data()
    {
        QTest::addColumn<QString>("sex");
        QTest::addColumn<int>("code");
        QTest::newRow("Macho") << QString::fromUtf8("Macho") << 1;
        QTest::newRow("Macho (castrado)") << QString::fromUtf8("Macho (castrado)") << 2;
        QTest::newRow("Hembra") << QString::fromUtf8("Hembra") << 3;
        QTest::newRow("Hembra (esterilizada)") << QString::fromUtf8("Hembra (esterilizada)") << 4;
    }
    void spanishReportsOnAnItalianDevice()
    {
        QFETCH(QString, sex);
        static int sent = 0;
        const QString pid = QStringLiteral("ES%1").arg(++sent);
        const int id = store(pid, sex, QDateTime::currentDateTime().addSecs(sent));
        QVERIFY(id > 0);
        QTRY_VERIFY_WITH_TIMEOUT(LisThread::getInstance()->isConnected(), 10000);

        // Through the navigation bar: away and back again, so the list reads the new report.
        QVERIFY(Screen::tap(m_window->findChild<QRadioButton *>("radioButton_Setting")));
        QTRY_COMPARE(m_window->getStackCurWidget(), int(BaseWidget::SettingWidgetPage));
        QVERIFY(Screen::tap(m_window->findChild<QRadioButton *>("radioButton_Review")));
        QTRY_COMPARE(m_window->getStackCurWidget(), int(BaseWidget::ResultWidgetPage));
        BaseWidget *page = m_window->page(BaseWidget::ResultWidgetPage);
        auto *table = page->findChild<TableFrame *>("table_result");
        QTRY_COMPARE(table->getTableCell(0, 0)->text(), pid);
        QVERIFY(Screen::tap(table->getTableCell(0, 0)));
        QTRY_COMPARE(table->selectedRow(), 1);
        const int before = m_lis.count("block");
        m_messages.clear();
        QVERIFY(Screen::tap(page->findChild<QPushButton *>("pushButton_btn4")));

        QTRY_COMPARE_WITH_TIMEOUT(m_lis.count("block"), before + 1, 10000);
        const QString text = m_lis.entries("block").last().value("text").toString();
        const QStringList segments = text.split('\r', Qt::SkipEmptyParts);
        QVERIFY2(segments.size() > 1 && segments.at(1).startsWith("PID|"), qPrintable(text));
        const QStringList pidFields = segments.at(1).split('|');
        QCOMPARE(pidFields.value(3), pid);
        QFETCH(int, code);
        QCOMPARE(pidFields.value(8), QString::number(code));
        // The outcome as the worker reports it.
        QTRY_COMPARE(m_messages.size(), 1);
    }
};

MV410_TEST_MAIN(TestLisReviewUpload)
#include "tst_lisreviewupload.moc"
