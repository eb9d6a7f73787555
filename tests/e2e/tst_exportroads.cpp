// An export through the export page (the USB operator's touches) onto a stick that fails it
// half way (full, write-protected, pulled) or onto a sound one, then a second device's import of
// that stick through its own import road: refused, with the second device byte for byte as it
// was, or the export imported whole.
#include "BoardSim.h"
#include "Database/SqlInit.h"
#include "Database/TestReport.h"
#include "TestSandbox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <QxOrm.h>

#include "TestFiles.h"
#include "UsbFixture.h"
#include "UsbRoads.h"

using namespace UsbRoads;

namespace {

const QString kParts = QStringLiteral("checkBox_testData,checkBox_database,checkBox_testResult");
const int kRawFiles = 60;

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

int reboots(const QString &sysroot)
{
    QFile calls(sysroot + "/var/log/calls.log");
    if (!calls.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromUtf8(calls.readAll()).split('\n').filter(QRegularExpression("^reboot")).size();
}

} // namespace

class TestExportRoads : public QObject
{
    Q_OBJECT

    QString a() const { return TestSandbox::current()->root(); }

    // Device A: raw-data files and three reports of its own, stored by the program's bootstrap.
    void prepareExporter()
    {
        prepareDevice(a(), "SN0001");
        // Today's folder: the start prunes old months.
        const QDate today = QDate::currentDate();
        const QString day = a() + "/root/MV410/csvFile/" + today.toString("yyyyMM") + "/" + today.toString("yyyyMMdd");
        for (int i = 0; i < kRawFiles; ++i)
            TestFiles::write(day + QString("/%1_raw.csv").arg(i, 2, 10, QChar('0')),
                             QByteArray(200, char('a' + i % 26)));
        sqlInit("MV410.db");
        for (const char *pid : {"A-1", "A-2", "A-3"}) {
            TestReport report;
            report.pid = pid;
            report.itemName = "aPTT/PT";
            report.testResult = "12.5;13.1";
            report.testEndDT = QDateTime::currentDateTime();
            report.visible = report.isValid = true;
            report.isError = report.isImport = false;
            QCOMPARE(qx::dao::insert(report).type(), QSqlError::NoError);
        }
    }

private slots:
    void cleanup()
    {
        // Also after a failure: the stick's own file system goes.
        stick(a(), {"pull"});
    }

    void exportThenImport_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("exportText");
        QTest::addColumn<QString>("importText");
        QTest::newRow("sound") << ""
                               << "导出数据成功"
                               << "导入成功,仪器即将重启";
        QTest::newRow("full") << "full"
                              << "数据导出失败"
                              << "导入数据不存在";
        QTest::newRow("readonly") << "read-only"
                                  << "数据导出失败"
                                  << "导入数据不存在";
        QTest::newRow("pulled") << "pulled"
                                << "数据导出失败"
                                << "导入数据不存在";
    }
    void exportThenImport()
    {
        QFETCH(QString, fault);
        QFETCH(QString, exportText);
        QFETCH(QString, importText);
        prepareExporter();
        QStringList insert{"insert"};
        if (fault == "full") {
            // Room for what the page estimates (the files' bytes), not for the blocks they take.
            const qint64 db = QFileInfo(a() + "/root/MV410/Database/MV410.db").size();
            insert << "--size" << QString::number((db + 4095) / 4096 * 4096 + 40 * 4096);
        } else if (fault == "read-only") {
            insert << "--read-only";
        }
        QVERIFY2(stick(a(), insert), "a stick of its own file system needs root (mount)");
        QMap<QString, QString> road{{"MV410_USB_ROAD", "export"}, {"MV410_USB_PARTS", kParts}};
        if (fault == "pulled")
            road.insert("MV410_USB_PULL_AFTER", "1");
        int code = -1;
        {
            BoardSim sim;
            QVERIFY2(sim.start({"--no-record-log"}), qPrintable(sim.error()));
            const QStringList usb = runProgram("sim/usb-operator/mv410-usb-operator", a(), road, "usb: ", 200000, code);
            QVERIFY2(usb.contains(QString("usb: export result=%1 ok=%2").arg(exportText).arg(fault.isEmpty() ? 1 : 0)),
                     qPrintable(usb.join('\n')));
            sim.stop();
        }
        // What the stick holds afterwards.
        const QString onStick = fault == "pulled" ? a() + "/var/usb-stick/pulled" : a() + "/mnt/usb/sda1";
        const QStringList left = entries(onStick);
        if (fault.isEmpty()) {
            QCOMPARE(left.size(), 1);
            QVERIFY2(QRegularExpression("^Hemvia_Data_SN0001_[0-9]{14}$").match(left.first()).hasMatch(),
                     qPrintable(left.first()));
        } else if (fault == "pulled") {
            QCOMPARE(left.size(), 1);
            QVERIFY2(left.first().startsWith("Hemvia_Incomplete_SN0001_"), qPrintable(left.first()));
        } else {
            QCOMPARE(left, QStringList());
        }

        // The second device takes the stick; its operator tells the device's digest before the
        // import and after a refusal.
        QTemporaryDir second;
        QVERIFY(second.isValid());
        const QString b = second.path();
        QCOMPARE(QProcess::execute(source() + "/sim/make-sysroot", {b}), 0);
        prepareDevice(b, "SN0002");
        BoardSim sim;
        QVERIFY2(sim.start({"--no-record-log"}, b), qPrintable(sim.error()));
        QVERIFY(stick(b, {"insert", "--from", onStick}));
        const QStringList usb =
            runProgram("sim/usb-operator/mv410-usb-operator", b, {{"MV410_USB_ROAD", "import"}}, "usb: ", 170000, code);
        QVERIFY2(usb.contains("usb: message " + importText), qPrintable(usb.join('\n')));
        if (!fault.isEmpty()) {
            QCOMPARE(reboots(b), 0);
            const QStringList device = usb.filter("usb: device ");
            QCOMPARE(device.size(), 2);
            QCOMPARE(device.at(1), device.at(0));
            QCOMPARE(sqlite(b + "/root/MV410/Database/MV410.db", "select count(*) from TestReport"), QStringList{"0"});
            return;
        }
        // The next start puts the export in place: A's reports, all marked, and A's raw data.
        QCOMPARE(reboots(b), 1);
        const QStringList list =
            runProgram("sim/usb-operator/mv410-usb-operator", b, {{"MV410_USB_ROAD", "list"}}, "usb: ", 170000, code);
        QCOMPARE(code, 0);
        QCOMPARE(list.filter("usb: report "), (QStringList{"usb: report A-1 isImport=1", "usb: report A-2 isImport=1",
                                                           "usb: report A-3 isImport=1"}));
        QVERIFY2(list.contains("usb: IsImportDb=0"), qPrintable(list.join('\n')));
        const QMap<QString, QByteArray> raw = UsbFixture::digests(b + "/root/MV410/csvFile");
        QCOMPARE(raw.size(), kRawFiles);
        QCOMPARE(raw, UsbFixture::digests(a() + "/root/MV410/csvFile"));
        sim.stop();
    }
};

MV410_TEST_GUILESS_MAIN(TestExportRoads)
#include "tst_exportroads.moc"
