// The aging tab through the main window against the board simulator, touched as an operator
// does, with the production pauses scaled (a 20 ms step of the run waits 1 ms, the countdown's
// second 50 ms; the run still counts its steps). A one-hour run, at high and at normal
// temperature, with the card in: after ten minutes of steps it still runs, the board still
// samples and the record is untouched; the card pulled then ends it as "中途拔卡" on the step
// that finds the card out. With scripted records: records that stop at step 500 fail the run
// with its own text once the pause passes the limit, a shorter pause passes, a card pulled in
// the pause ends it as "中途拔卡".

#include "AgingProbe.h"
#include "BoardSim.h"
#include "Global/TestVarSingleton.h"
#include "Keyboard/GlobalKeyboard.h"
#include "MainWindowFixture.h"
#include "OnScreenKeys.h"
#include "Platform/Platform.h"
#include "ProductionFixture.h"
#include "Screen.h"
#include "TestSandbox.h"
#include "TouchScript.h"
#include "Util/Production/Aging.h"
#include "Util/Production/ProductionTiming.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/Setting/Production/AgingWidget.h"
#include "log/log.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cstring>

namespace {

// The one-button message while it shows, else a null text.
QString message()
{
    QWidget *dialog = DialogSingleton::getInstance()->getDialog(DialogSingleton::OKType);
    if (!dialog || !dialog->isVisible())
        return QString();
    return dialog->findChild<QLabel *>(QStringLiteral("label_Message"))->text();
}

QStringList agingFiles(const QString &kind)
{
    return QDir(Platform::path("/root/MV410/selfCheckFile/Production/")).entryList({"AGING_*" + kind + "*.csv"});
}

} // namespace

class TestAgingSim : public QObject
{
    Q_OBJECT

    BoardSim m_sim;
    MV410 *m_window = nullptr;
    AgingProbe *m_probe = nullptr;

    ProductionMain *production() const { return qobject_cast<ProductionMain *>(m_window->page(54)); }
    QTabWidget *tabs() const { return production()->findChild<QTabWidget *>("tabWidget"); }
    AgingWidget *aging() const { return production()->findChild<AgingWidget *>(); }
    QString statusLine() const { return aging()->findChild<QLabel *>("label_status")->text(); }
    QString value(const QString &step) const
    {
        return aging()->findChild<QWidget *>(step)->findChild<QLabel *>("label_value")->text();
    }

    // The way in: the settings menu, the access-code page, then its request for page 54; the
    // aging tab, `hours` typed into the run's line edit on the on-screen keyboard.
    void openAgingTab(const QString &hoursEdit, const QString &hours)
    {
        m_window->slotSwithPage(BaseWidget::SettingWidgetPage);
        m_window->slotSwithPage(BaseWidget::AdvancedMaintenancePasswordWidgetPage);
        emit m_window->page(BaseWidget::AdvancedMaintenancePasswordWidgetPage)->sigSwithPage(54, QVariant());
        QCOMPARE(m_window->getStackCurWidget(), 54);
        auto *right = production()->findChild<QPushButton *>("pushButton_right");
        while (tabs()->currentIndex() < 4)
            QVERIFY(Screen::tap(right));
        QVERIFY(aging()->isVisible());
        const QString typed = OnScreenKeys::type(aging()->findChild<QLineEdit *>(hoursEdit), hours);
        QVERIFY2(typed.isEmpty(), qPrintable(typed));
        QVERIFY(OnScreenKeys::packUp());
        for (const QString &file : agingFiles("_Temp_"))
            QFile::remove(Platform::path("/root/MV410/selfCheckFile/Production/") + file);
    }
    // The run's button, and for a normal run the sample request after the card check answered.
    void startRun(TouchScript &script, const QString &step, bool normal)
    {
        script.act("the run's button", [this, step] {
            Screen::tap(aging()->findChild<QWidget *>(step)->findChild<QPushButton *>("pushButton"));
        });
        if (normal) {
            script.then(
                "the sample request after the card check",
                [] { return message() == QStringLiteral("请加样,然后点击确定开始老化"); },
                [] {
                    Screen::tap(DialogSingleton::getInstance()
                                    ->getDialog(DialogSingleton::OKType)
                                    ->findChild<QWidget *>("pushButton_OK"));
                });
        }
    }
    // Both runs passed once before.
    static void bothPassedBefore()
    {
        ProductionStatus record;
        std::memset(&record, 0, sizeof record);
        record.agingNormal = record.agingHigh = 1;
        QVERIFY(StatusSave::getInstance()->saveProStatus(record));
    }

private slots:
    void initTestCase()
    {
        spdlog_init();
        const QString boards = mainwindow::startBoards(m_sim);
        QVERIFY2(boards.isEmpty(), qPrintable(boards));
        GlobalKeyboard::GetInstance()->setScreenGeometry(QRect(0, 0, 800, 1280));
        m_window = new MV410;
        m_window->move(0, 0);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        ProductionTiming::setTimeScale(0.05);
    }
    void cleanupTestCase()
    {
        delete m_window;
        mainwindow::stopBoards(m_sim);
        spdlog_deinit();
    }

    // One row a run (CTest runs each in a program of its own).
    void cardInForTenMinutesThenPulled_data()
    {
        QTest::addColumn<QString>("step");   // the run's button
        QTest::addColumn<QString>("hours");  // the run's line edit
        QTest::addColumn<QString>("name");   // the run's name
        QTest::addColumn<QString>("stream"); // what the board samples meanwhile
        QTest::addColumn<int>("byte");       // the run's byte of the status record
        QTest::newRow("high") << "widget_high_aging"
                              << "lineEdit_high" << QStringLiteral("高温老化") << "card-check" << 14;
        QTest::newRow("normal") << "widget_normal_aging"
                                << "lineEdit_normal" << QStringLiteral("常温老化") << "test-run" << 13;
    }
    void cardInForTenMinutesThenPulled()
    {
        QFETCH(QString, step);
        QFETCH(QString, hours);
        QFETCH(QString, name);
        QFETCH(QString, stream);
        QFETCH(int, byte);
        const bool normal = byte == 13;
        auto probe = std::make_unique<AgingProbe>();
        m_probe = probe.get();
        Aging::getInstance()->replaceAlgorithmApi(std::move(probe));
        bothPassedBefore();
        openAgingTab(hours, "1");

        QVERIFY(m_sim.ok("card insert AGING-CARD"));
        QTRY_VERIFY(TestVarSingleton::getInstance()->cardState != 0);

        struct Seen
        {
            QString value, status, byte, message, stream;
            qint64 steps = 0, records = 0, sinceRecord = 0;
        } atTenMinutes, atEnd;
        const qint64 tenMinutes = 10 * 60 * 1000 / Aging::kStepMs;
        TouchScript script;
        startRun(script, step, normal);
        script
            .then(
                "ten minutes of steps (or the run's end)",
                [&] { return m_probe->steps >= tenMinutes || statusLine() == QStringLiteral("老化完成"); },
                [&] {
                    atTenMinutes = {value(step),         statusLine(),
                                    xxdBytes(byte, 1),   message(),
                                    m_sim.say("stream"), m_probe->steps,
                                    m_probe->records,    m_probe->steps - m_probe->lastRecordStep};
                    m_sim.ok("card pull");
                })
            .then(
                "the end of the run", [&] { return statusLine() == QStringLiteral("老化完成"); },
                [&] {
                    atEnd = {value(step),         statusLine(),   xxdBytes(byte, 1), message(),
                             m_sim.say("stream"), m_probe->steps, m_probe->records,  0};
                });
        QVERIFY2(script.run(240000), qPrintable(script.failure()));

        // Ten minutes in: running, sampling, nothing stored, nothing shown over the tab.
        QCOMPARE(atTenMinutes.value, name + QStringLiteral("中"));
        QVERIFY2(atTenMinutes.status.startsWith(name + QStringLiteral("中,剩余时间 ")),
                 qPrintable(atTenMinutes.status));
        QCOMPARE(atTenMinutes.byte, QString("01"));
        QVERIFY2(atTenMinutes.message.isNull(), qPrintable(atTenMinutes.message));
        QVERIFY2(atTenMinutes.stream.startsWith("ok " + stream), qPrintable(atTenMinutes.stream));
        QVERIFY(atTenMinutes.records > 100);
        QVERIFY2(atTenMinutes.sinceRecord < 500, qPrintable(QString::number(atTenMinutes.sinceRecord)));

        // Pulled: failed on the step that found the card out (or within the step it went out).
        QVERIFY(m_probe->firstStepWithoutCard == 0 || atEnd.steps == m_probe->firstStepWithoutCard);
        QVERIFY(atEnd.steps < qint64(Aging::kStepsPerHour));
        QCOMPARE(atEnd.value, name + QStringLiteral("失败;中途拔卡"));
        QCOMPARE(atEnd.byte, QString("02"));
        QCOMPARE(xxdBytes(normal ? 14 : 13, 1), QString("01"));
        QVERIFY2(atEnd.message.isNull(), qPrintable(atEnd.message));
        QCOMPARE(atEnd.stream, QString("ok none"));
        // The run's one report file holds what the board sent.
        const QStringList files = agingFiles(normal ? "Normal_Temp_" : "High_Temp_");
        QCOMPARE(files.size(), 1);
        QVERIFY(files.at(0).endsWith("_0.csv"));
        QFile file(Platform::path("/root/MV410/selfCheckFile/Production/") + files.at(0));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().count('\n') > 100);
        QVERIFY(production()->isEnabled());
    }

    // A one-hour run with scripted records that stop after step 500: for good (the run fails
    // with its own text past the limit, its byte fails), for a pause shorter than the limit (it
    // passes), or with the card pulled in the pause ("中途拔卡").
    void recordPause_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<int>("byte");
        QTest::addColumn<qint64>("resumeAt"); // the first step with records again, 0: never
        QTest::addColumn<qint64>("pullAt");   // the step from which the card is pulled, 0: none
        QTest::addColumn<QString>("buttonValue");
        QTest::addColumn<QString>("outcome");
        const qint64 limit = Aging::kMaxSilentSteps;
        QTest::newRow("stopsHigh") << "widget_high_aging"
                                   << "lineEdit_high" << 14 << qint64(0) << qint64(0)
                                   << QStringLiteral("高温老化失败;") + Aging::silentText() << "02";
        QTest::newRow("stopsNormal") << "widget_normal_aging"
                                     << "lineEdit_normal" << 13 << qint64(0) << qint64(0)
                                     << QStringLiteral("常温老化失败;") + Aging::silentText() << "02";
        QTest::newRow("shortPause") << "widget_high_aging"
                                    << "lineEdit_high" << 14 << 501 + limit - 1000 << qint64(0)
                                    << QStringLiteral("高温老化成功;") << "01";
        QTest::newRow("pulledInPause") << "widget_high_aging"
                                       << "lineEdit_high" << 14 << qint64(0) << qint64(5000)
                                       << QStringLiteral("高温老化失败;中途拔卡") << "02";
    }
    void recordPause()
    {
        QFETCH(QString, step);
        QFETCH(QString, hours);
        QFETCH(int, byte);
        QFETCH(qint64, resumeAt);
        QFETCH(qint64, pullAt);
        QFETCH(QString, buttonValue);
        QFETCH(QString, outcome);
        const bool normal = byte == 13;
        auto scripted = std::make_unique<ScriptedApi>();
        ScriptedApi *records = scripted.get();
        records->hasRecord = [resumeAt](qint64 call) { return call <= 500 || (resumeAt > 0 && call >= resumeAt); };
        Aging::getInstance()->replaceAlgorithmApi(std::move(scripted));
        bothPassedBefore();
        openAgingTab(hours, "1");
        QVERIFY(m_sim.ok("card insert AGING-CARD"));
        QTRY_VERIFY(TestVarSingleton::getInstance()->cardState != 0);
        // The steps run without pauses; the pull is made from the test, so those steps pause.
        ProductionTiming::setTimeScale(pullAt > 0 ? 0.05 : 0.0);

        TouchScript script;
        startRun(script, step, normal);
        if (pullAt > 0) {
            script.then(
                "the pull in the pause", [&] { return records->calls >= pullAt; },
                [this] { QVERIFY(m_sim.ok("card pull")); });
        }
        script.then("the end of the run", [&] { return statusLine() == QStringLiteral("老化完成"); });
        QVERIFY2(script.run(240000), qPrintable(script.failure()));
        ProductionTiming::setTimeScale(0.05);

        QCOMPARE(value(step), buttonValue);
        QCOMPARE(xxdBytes(byte, 1), outcome);
        QCOMPARE(xxdBytes(normal ? 14 : 13, 1), QString("01"));
        if (resumeAt > 0)
            QCOMPARE(records->calls.load(), qint64(Aging::kStepsPerHour));
        else if (pullAt == 0)
            QCOMPARE(records->calls.load(), 500 + Aging::kMaxSilentSteps + 1);
        else
            QVERIFY(records->calls < 500 + Aging::kMaxSilentSteps);
        QVERIFY(production()->isEnabled());
        QVERIFY(m_sim.ok("card pull"));
        QTRY_COMPARE(TestVarSingleton::getInstance()->cardState.load(), 0);
    }
};

MV410_TEST_MAIN(TestAgingSim)
#include "tst_agingsim.moc"
