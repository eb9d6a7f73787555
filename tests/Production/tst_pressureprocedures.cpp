/*
 * Tests the pressure sensor calibration and check against a simulated board. Most tests set
 * pressures and an ambient temperature in the simulator, run ParamGenerationImpl or
 * ParamCheckImpl, and compare the error text with the frames the board received and the report
 * files left behind; verdicts() calls the limit functions directly with exact numbers. The board
 * keeps its calibration values from test to test, so check() zeroes them by running a calibration
 * at zero pressure first.
 */
#include "BoardSim.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "ElecBox/ElecUart.h"
#include "ElecTestUtil.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"
#include "Util/Production/ParamGenerationImpl.h"
#include "Util/Production/PressureCheck.h"
#include "Util/Production/ProductionSampling.h"
#include "log/log.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>
#include <QtTest>

namespace {

// Received frames of one command, as the simulator logged them (hex text).
QStringList framesOf(BoardSim &sim, int since, const QString &cmd)
{
    QStringList frames;
    for (const QJsonObject &e : sim.frameLog(since))
        if (e.value("dir").toString() == "rx" && e.value("cmd").toString() == cmd)
            frames << e.value("hex").toString();
    return frames;
}

// An empty prefix lists every CSV report, which clearReports() uses.
QStringList reports(const QString &prefix)
{
    return QDir(Platform::path("/root/MV410/selfCheckFile/Production"))
        .entryList({prefix + "*.csv"}, QDir::Files, QDir::Name);
}

QString reportPath(const QString &name)
{
    return Platform::path("/root/MV410/selfCheckFile/Production/") + name;
}

} // namespace

// The simulator lives as long as the test object and is shared by all tests; init() resets faults,
// temperature and reports, but not the pressures.
class TestPressureProcedures : public QObject
{
    Q_OBJECT

    BoardSim sim;

    void clearReports()
    {
        for (const QString &name : reports(""))
            QFile::remove(reportPath(name));
    }

private slots:
    void initTestCase()
    {
        spdlog_init();
        ElecUart::setPauseScale(0.05);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        // Set before the link thread starts, so that the first start-up already uses it.
        QVERIFY(sim.ok("bootdelay 50"));
        ElecThreadCtrl::getInstance()->startThread("/dev/ttyS5");
        // qWaitFor keeps handling events while it waits, and no test may run before the link has
        // finished its initialisation.
        QVERIFY(QTest::qWaitFor([] { return ElecThreadCtrl::getInstance()->elecUart()->isInitOver(); }, 30000));
    }
    void cleanupTestCase()
    {
        ElecThreadCtrl::getInstance()->stopThread();
        sim.stop();
        spdlog_deinit();
    }
    void init()
    {
        // Also covers boardStopsAnswering(), whose own reset is skipped when one of its checks
        // fails.
        QVERIFY(sim.ok("fail off"));
        // 30 degrees lies inside the 25 to 35 accepted by the normal check, so a test that leaves
        // it alone cannot fail on temperature.
        QVERIFY(sim.ok("envtemp 30"));
        clearReports();
    }

    void calibrationFrames()
    {
        QVERIFY(sim.ok("pressure -3.7 12.9 0 0 0"));
        const int from = sim.logSize();
        ParamGenerationImpl driver;
        QString err;
        const QList<float> means = driver.startPressureCali(err);
        QCOMPARE(err, QString());
        QCOMPARE(means.size(), 5);
        // The converter steps by about 1 Pa, so the mean is checked against an interval in which
        // cutting off the fraction gives -3, and likewise 12 for the next channel.
        QVERIFY2(means[0] <= -3.0f && means[0] > -4.0f, qPrintable(QString::number(means[0])));
        QVERIFY2(means[1] >= 12.0f && means[1] < 13.0f, qPrintable(QString::number(means[1])));
        const QStringList writes = framesOf(sim, from, "CD21");
        QCOMPARE(writes.size(), 2);
        // First all five channels are set to 0, so that the samples are not corrected by old
        // values. Each channel is an identifier, 20 to 24, followed by four bytes.
        QCOMPARE(writes[0], QString("7B 02 00 22 CD 21 FF 01 05 20 00 00 00 00 21 00 00 00 00 22 00 00 00 00 23 00 00 "
                                    "00 00 24 00 00 00 00 51 65 21 90"));
        // The means are stored as whole numbers cut towards zero, in two's complement: -3 is FF FF
        // FF FD and 12 is 00 00 00 0C.
        QCOMPARE(writes[1], QString("7B 02 00 22 CD 21 FF 01 05 20 FF FF FF FD 21 00 00 00 0C 22 00 00 00 00 23 00 00 "
                                    "00 00 24 00 00 00 00 EA 2C 75 A1"));
        QCOMPARE(framesOf(sim, from, "CD20"), QStringList{"7B 02 00 07 CD 20 FF 3E BB 30 15"});
        const QStringList requests = framesOf(sim, from, "CD60");
        // Ten samples make up one calibration.
        QCOMPARE(requests.size(), 10);
        for (const QString &request : requests)
            QCOMPARE(request, QString("7B 02 00 07 CD 60 FF 7F FD 5C 59"));
        // The board now reports the calibrated sensors near zero.
        QVERIFY(sim.say("pressure").contains("cali=-3,12,0,0,0"));
        QCOMPARE(reports("Pressure_CALI_Pass_").size(), 1);
    }

    void calibrationBound_data()
    {
        QTest::addColumn<double>("pressure");
        QTest::addColumn<bool>("passes");
        // Through the board's converter (about 1 Pa a step): well inside and well outside; the
        // bounds themselves are the verdicts' table below.
        QTest::newRow("104") << 104.0 << true;
        QTest::newRow("-104") << -104.0 << true;
        QTest::newRow("107") << 107.0 << false;
    }
    void calibrationBound()
    {
        QFETCH(double, pressure);
        QFETCH(bool, passes);
        QVERIFY(sim.ok(QString("pressure %1 0 0 0 0").arg(pressure)));
        const int from = sim.logSize();
        ParamGenerationImpl driver;
        QString err;
        const QList<float> means = driver.startPressureCali(err);
        QCOMPARE(means.size(), 5);
        QCOMPARE(err, passes ? QString() : QString("压力超出范围"));
        // A failed run sends the zeroing frame and nothing more, so the board is left at zero
        // instead of with its previous values.
        QCOMPARE(framesOf(sim, from, "CD21").size(), passes ? 2 : 1);
        QCOMPARE(reports(passes ? "Pressure_CALI_Pass_" : "Pressure_CALI_Fail_").size(), 1);
        if (!passes)
            QVERIFY(sim.say("pressure").contains("cali=0,0,0,0,0"));
    }

    void check_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("pressures");
        QTest::addColumn<double>("temperature");
        QTest::addColumn<QString>("error");
        QTest::newRow("normal, in range") << 0 << "16 -16 0 5 -5" << 35.0 << "";
        QTest::newRow("normal, too warm") << 0 << "0 0 0 0 0" << 35.1 << "温度超出范围";
        QTest::newRow("normal, too cold") << 0 << "0 0 0 0 0" << 24.9 << "温度超出范围";
        QTest::newRow("normal, pressure") << 0 << "0 18 0 0 0" << 30.0 << "压力超出范围";
        QTest::newRow("high, in range") << 1 << "33 0 -33 0 0" << 45.0 << "";
        // Both limits are broken here; the pressure is reported because it is judged first.
        QTest::newRow("high, pressure before temperature") << 1 << "0 0 40 0 0" << 39.0 << "压力超出范围";
    }
    void check()
    {
        QFETCH(int, type);
        QFETCH(QString, pressures);
        QFETCH(double, temperature);
        QFETCH(QString, error);
        // The calibration values of the board are zero, so the sensors' values are reported.
        QVERIFY(sim.ok("pressure 0 0 0 0 0"));
        ParamGenerationImpl calibration;
        QString caliErr;
        calibration.startPressureCali(caliErr);
        QCOMPARE(caliErr, QString());
        QVERIFY(sim.ok("pressure " + pressures));
        QVERIFY(sim.ok(QString("envtemp %1").arg(temperature)));
        // Removes the report of the preparing calibration. The log is opened after it too, so the
        // lines found below come from the check.
        clearReports();
        electest::LogTail log("main");
        ParamCheckImpl driver;
        QString err = "left from before";
        const QList<float> values = driver.startPressureChk(IParamCheck::PressureChkType(type), err);
        QCOMPARE(err, error);
        // Five channel means followed by the temperature at index 5; they are returned for a
        // failed check as well.
        QCOMPARE(values.size(), 6);
        // 0.051 admits a temperature rounded to the nearest tenth.
        QVERIFY2(qAbs(values[5] - temperature) < 0.051, qPrintable(QString::number(values[5])));
        const QStringList lines = log.lines();
        for (int ch = 0; ch < 5; ++ch)
            QVERIFY(!lines.filter(QString("ch%1 preAvg:").arg(ch)).isEmpty());
        QVERIFY(!lines.filter("pre tempAvg:").isEmpty());
        QCOMPARE(reports(error.isEmpty() ? "Pressure_CHK_Pass_" : "Pressure_CHK_Fail_").size(), 1);
    }

    // The verdicts on exact means (bounds pass).
    void verdicts_data()
    {
        QTest::addColumn<int>("type"); // -1: the calibration's bound
        QTest::addColumn<QList<float>>("values");
        QTest::addColumn<QString>("error");
        const QString pressure = "压力超出范围", temperature = "温度超出范围";
        QTest::newRow("calibration at 105.0") << -1 << QList<float>{105.0f, -105.0f, 0, 0, 0} << "";
        QTest::newRow("calibration at 105.01") << -1 << QList<float>{0, 0, 0, 0, 105.01f} << pressure;
        QTest::newRow("normal at the bounds") << 0 << QList<float>{17, -17, 0, 0, 0, 35.0f} << "";
        QTest::newRow("normal at 25.0") << 0 << QList<float>{0, 0, 0, 0, 0, 25.0f} << "";
        QTest::newRow("normal, 35.1") << 0 << QList<float>{0, 0, 0, 0, 0, 35.1f} << temperature;
        QTest::newRow("normal, 17.01") << 0 << QList<float>{0, 0, 17.01f, 0, 0, 30} << pressure;
        QTest::newRow("high at the bounds") << 1 << QList<float>{34, 0, -34, 0, 0, 50.0f} << "";
        QTest::newRow("high, pressure wins") << 1 << QList<float>{0, 0, 40, 0, 0, 39} << pressure;
    }
    void verdicts()
    {
        QFETCH(int, type);
        QFETCH(QList<float>, values);
        QFETCH(QString, error);
        // The calibration rows carry five pressures, while limitText() takes a sixth value, the
        // temperature.
        if (type < 0)
            QCOMPARE(ProductionSampling::pressureLimitText(values, 105.0f), error);
        else
            QCOMPARE(PressureCheck::limitText(IParamCheck::PressureChkType(type), values), error);
    }

    void reportFile()
    {
        QVERIFY(sim.ok("pressure 0 0 0 0 0"));
        ParamCheckImpl driver;
        QString err;
        driver.startPressureChk(IParamCheck::NormalTempChk, err);
        const QStringList names = reports("Pressure_CHK_");
        QCOMPARE(names.size(), 1);
        QVERIFY(QRegularExpression("^Pressure_CHK_Pass_\\d{8}_\\d{6}\\.csv$").match(names[0]).hasMatch());
        QFile file(reportPath(names[0]));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // A final line break would add an empty last element to the split below and upset both
        // counts.
        QVERIFY(!bytes.endsWith('\n'));
        QProcess iconv;
        // iconv exits with an error on bytes that are not valid GB2312, so this checks the
        // encoding of the whole file; the program has to be installed on the machine.
        iconv.start("iconv", {"-f", "GB2312", "-t", "UTF-8", reportPath(names[0])});
        QVERIFY(iconv.waitForFinished(10000));
        QCOMPARE(iconv.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(bytes).split('\n');
        QCOMPARE(lines[0], QString("status,index,ch1,ch2,ch3,ch4,ch5,pwm1,pwm2,pwm3,pwm4,pwm5,led1,led2,led3,led4,led5,"
                                   "led6,led7,led8,led9,led10,led11,status1,status2,status3,status4,status5,heat_temp,"
                                   "pump1_vol,pump2_vol,pump3_vol,pump4_vol,pump5_vol,env_temp,air_pressure,ds18b20"));
        // The ten records taken since the run emptied the link's lists.
        QCOMPARE(lines.size(), 11);
        // 37 is the number of names in the header, so each record must fill all of its columns.
        for (const QString &line : lines)
            QCOMPARE(line.split(',').size(), 37);
    }

    // With CD60 unanswered the run must give up with 下位机无响应, the board does not respond, within
    // six seconds and still write a failure report.
    void boardStopsAnswering()
    {
        QVERIFY(sim.ok("fail noack on cmd=CD60"));
        int ticks = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
        tick.start(50);
        QElapsedTimer clock;
        clock.start();
        ParamCheckImpl driver;
        QString err;
        driver.startPressureChk(IParamCheck::NormalTempChk, err);
        const qint64 took = clock.elapsed();
        QCOMPARE(err, QString("下位机无响应"));
        QVERIFY2(took < 6000, qPrintable(QString::number(took)));
        // The calling thread kept handling its events throughout.
        QVERIFY2(ticks >= took / 50 / 2, qPrintable(QString("%1 ticks in %2 ms").arg(ticks).arg(took)));
        QCOMPARE(reports("Pressure_CHK_Fail_").size(), 1);
        QVERIFY(sim.ok("fail off"));
    }
};

MV410_TEST_MAIN(TestPressureProcedures)
#include "tst_pressureprocedures.moc"
