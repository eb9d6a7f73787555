// A power loss at each step of the firmware step: the program is killed hard there (the
// sandbox's etc/sim/firmware-cut names the step), then started again. The board runs its old
// firmware or the new one, never anything between; the next start finishes: the new firmware,
// flashed once, the staging emptied, a cloud package reported installed once.
#include "BoardSim.h"
#include "CloudRecord.h"
#include "Config/Config.h"
#include "Platform/Platform.h"
#include "ProgramRun.h"
#include "TestSandbox.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "TestFiles.h"

namespace {

QByteArray md5(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
}

} // namespace

class TestFirmwareCut : public QObject
{
    Q_OBJECT

    BoardSim sim;

    static QString root() { return TestSandbox::current()->root(); }
    static QString staging() { return Platform::path("/root/MV410/Upgrade/"); }

    // One start of the program; false when it was killed.
    static bool start(QStringList &lines)
    {
        QProcess process;
        ProgramRun::start(process, "sim/usb-operator/mv410-usb-operator",
                          {{"MV410_USB_ROAD", "boot"}, {"MV410_ELEC_PAUSE_SCALE", "0.05"}}, QProcess::MergedChannels);
        if (!process.waitForFinished(240000))
            ProgramRun::stop(process);
        lines = QString::fromUtf8(process.readAll()).split('\n');
        return process.exitStatus() == QProcess::NormalExit;
    }
    // The controller link's logs of every start so far.
    static QString elecLog()
    {
        QString text;
        QDirIterator it(Platform::path("/root/MV410/logs"), {"elec.txt"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            text += QString::fromUtf8(TestFiles::read(it.next()));
        return text;
    }
    int installs()
    {
        int n = 0;
        for (const QJsonObject &e : sim.frameLog())
            n += e.value("note").toString() == "firmware report: installed" ? 1 : 0;
        return n;
    }
    static QStringList reports()
    {
        QStringList out;
        for (const QJsonObject &r : CloudRecord::entries("setUpdateStatus"))
            out << QString::number(r.value("args").toObject().value("status").toInt());
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(sim.start({"--no-record-log"}), qPrintable(sim.error()));
        QVERIFY(sim.ok("bootdelay 50"));
        QVERIFY(sim.ok("text fw V1.0.0"));
        QVERIFY(sim.ok("text fwnext V2.0.0"));
    }
    void cleanupTestCase() { sim.stop(); }

    void cutThenStart_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("1") << 1; // before the board is asked for its firmware
        QTest::newRow("2") << 2; // before the start frame (the image's record is kept)
        QTest::newRow("3") << 3; // half the chunks sent
        QTest::newRow("4") << 4; // the last chunk answered, nothing emptied
        QTest::newRow("5") << 5; // reported and emptied, before the board's restart
    }
    void cutThenStart()
    {
        QFETCH(int, step);
        // A device whose start script installed a cloud package's application whole.
        ProgramRun::freshDevice();
        const QByteArray program = "the installed program";
        const QByteArray image = QByteArray(60417, 'f') + "end";
        TestFiles::write(Platform::path("/root/MV410/MV410"), program);
        TestFiles::write(staging() + "MV410_MCU.bin", image);
        TestFiles::write(staging() + "MD5", "MV410_MD5=" + md5(program) + "\nMV410_MCU_MD5=" + md5(image) + "\n");
        TestFiles::write(staging() + "Installed", "MV410_MD5=" + md5(program) + "\n");
        Config::writeIniPara("CloudService", {"isUpgradeOk", "ZipName"},
                             {true, QString("Hemvia_All_Upgrade_V3.0.06.09.zip")}, INIT_INI_PATH);
        TestFiles::write(root() + "/etc/sim/firmware-cut", QByteArray::number(step));

        QStringList lines;
        QVERIFY2(!start(lines), qPrintable(lines.join('\n').right(2000)));
        QVERIFY2(elecLog().contains("firmware step cut at " + QString::number(step)),
                 qPrintable(elecLog().right(3000)));
        // The board: wholly old or wholly new.
        const QString firmware = sim.say("firmware").section("fw=", 1);
        QCOMPARE(firmware, QString(step >= 4 ? "V2.0.0" : "V1.0.0"));
        QCOMPARE(installs(), step >= 4 ? 1 : 0);

        // The next start finishes.
        QFile::remove(root() + "/etc/sim/firmware-cut");
        QVERIFY2(start(lines), qPrintable(lines.join('\n').right(2000)));
        QVERIFY2(lines.contains("usb: board firmware V2.0.0"), qPrintable(lines.filter("usb:").join('\n')));
        QCOMPARE(lines.filter(QRegularExpression("^usb: boot message ")), QStringList());
        QCOMPARE(installs(), 1);
        QCOMPARE(QDir(staging()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(Config::readIniPara("DeviceOption", "McuUpgradeMd5", QString(), INIT_INI_PATH), QString());
        QCOMPARE(reports(), QStringList{"3"});
        QVERIFY(!Config::readIniPara("CloudService", "isUpgradeOk", false, INIT_INI_PATH));
    }
};

MV410_TEST_GUILESS_MAIN(TestFirmwareCut)
#include "tst_firmwarecute2e.moc"
