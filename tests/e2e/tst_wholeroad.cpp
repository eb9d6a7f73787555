// The whole analyser in one unattended road, as a new user starts it (scripts/run --demo all):
// a fresh sandbox with every simulated peer, the first-start wizard to the shutdown question.
// What the peers received is read from their own logs and folders and from the database with the
// sqlite3 tool, never from the program.
#include "TestFiles.h"
#include "TestSandbox.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

const QStringList kStretches{"wizard",   "boot",    "patient",   "review",     "qc",      "selfcheck",
                             "settings", "service", "keyboards", "production", "shutdown"};

QList<QJsonObject> jsonLines(const QString &path)
{
    QList<QJsonObject> out;
    for (const QByteArray &line : TestFiles::read(path).split('\n')) {
        const QJsonDocument doc = QJsonDocument::fromJson(line);
        if (doc.isObject())
            out.append(doc.object());
    }
    return out;
}

// HL7 segments of a block: fields split at '|'.
QList<QStringList> segments(const QString &block)
{
    QList<QStringList> out;
    for (const QString &segment : block.split('\r', Qt::SkipEmptyParts))
        out.append(segment.split('|'));
    return out;
}

} // namespace

class TestWholeRoad : public QObject
{
    Q_OBJECT

    QString m_output;
    int m_exitCode = -1;

    QString road() const { return TestSandbox::current()->root() + "/road"; }
    QString db() const { return road() + "/root/MV410/Database/MV410.db"; }

    QString sql(const QString &statement) const
    {
        QProcess sqlite;
        sqlite.start("sqlite3", {"-readonly", db(), statement});
        if (!sqlite.waitForFinished(10000))
            return QString();
        return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
    }

private slots:
    void initTestCase()
    {
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("MV410_RUN_BUILT", "1");
        env.insert("MV410_SANDBOX", road());
        env.remove("MV410_DEMO_STRETCHES");
        // Ten minutes on a quiet machine (scripts/run's limit); the test suite runs beside it.
        env.insert("MV410_DEMO_TIMEOUT", "1200");
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start("bash", {qEnvironmentVariable("MV410_SOURCE_DIR") + "/scripts/run", "--demo", "all"});
        QVERIFY(run.waitForStarted());
        // The sandbox's set-up and the summary come on top of the road's limit.
        const bool ended = run.waitForFinished(21 * 60 * 1000);
        if (!ended) {
            run.kill();
            run.waitForFinished();
        }
        m_output = QString::fromUtf8(run.readAll());
        QVERIFY2(ended, qPrintable(m_output.right(4000)));
        m_exitCode = run.exitCode();
        QVERIFY2(m_exitCode == 0, qPrintable(m_output.right(6000)));
    }

    void everyStretchRanInOrder()
    {
        const QString log = QString::fromUtf8(TestFiles::read(road() + "/var/demo/road.log"));
        int at = 0;
        for (const QString &stretch : kStretches) {
            const int found = log.indexOf("demo: stretch " + stretch + '\n', at);
            QVERIFY2(found >= 0, qPrintable(stretch));
            at = found;
        }
        QVERIFY(!log.contains("failed in "));
        QVERIFY(log.contains(QRegularExpression("demo: road done: \\d+ pictures")));
        QCOMPARE(TestFiles::read(road() + "/var/demo/road.exit").trimmed(), QByteArray("0"));
        // The wizard's choices hold after the restart.
        QVERIFY(log.indexOf("the program restarts") < log.indexOf("demo: stretch boot"));
    }

    void thePeersReceivedThePatientReport()
    {
        const QStringList report = sql("select id, pid, isSendLis, isSendOrbis, isSendCloud from TestReport "
                                       "where isImport = 0 order by id limit 1")
                                       .split('|');
        QCOMPARE(report.size(), 5);
        const QString id = report[0];
        const QString pid = report[1];
        QVERIFY(!pid.isEmpty());
        QCOMPARE(report.mid(2), (QStringList{"1", "1", "1"}));

        // The LIS: one HL7 block naming the sample in PID-3, an OBX per item.
        QList<QStringList> block;
        for (const QJsonObject &e : jsonLines(road() + "/var/log/lissim.jsonl")) {
            if (e.value("event").toString() == "block" && block.isEmpty())
                block = segments(e.value("text").toString());
        }
        QVERIFY(!block.isEmpty());
        int obx = 0;
        for (const QStringList &segment : block) {
            if (segment.value(0) == "PID")
                QCOMPARE(segment.value(3), pid);
            obx += segment.value(0) == "OBX";
        }
        QCOMPARE(obx, 4);

        // The hub: the report in one whole message without problems.
        QStringList hubIds;
        QString hubSample;
        for (const QJsonObject &e : jsonLines(road() + "/var/log/hubsim.jsonl")) {
            const QJsonObject message = e.value("message").toObject();
            if (message.isEmpty())
                continue;
            QVERIFY2(message.value("problems").toArray().isEmpty(), qPrintable(QJsonDocument(message).toJson()));
            for (const QJsonValue &v : message.value("ids").toArray())
                hubIds << v.toString();
            const QJsonArray records = QJsonDocument::fromJson(message.value("text").toString().toUtf8()).array();
            hubSample = records.first().toObject().value("SampleInfo").toObject().value("SampleNumber").toString();
        }
        QVERIFY2(hubIds.contains(id), qPrintable(hubIds.join(',')));
        QCOMPARE(hubSample, pid);

        // The cloud platform: the document of the report.
        const QJsonObject doc =
            QJsonDocument::fromJson(TestFiles::read(road() + "/var/cloud/reports/" + id + ".json")).object();
        QCOMPARE(doc.value("SampleInfo").toObject().value("SampleNum").toString(), pid);
        QCOMPARE(doc.value("TestInfo").toObject().value("TestResultID").toInt(), id.toInt());
    }

    void theRecordsAndFilesOfTheOtherStretches()
    {
        // The QC run: a passed record of the lot the road typed.
        QCOMPARE(sql("select qualityControlLotNumber, qualityControlDetectExperimentResult from QCReport "
                     "order by id desc limit 1"),
                 QString("QC-2026-07|1"));
        // The self-check: a failed run that opened a fault, then a passed one that solved it.
        QCOMPARE(sql("select group_concat(selfCheckResult) from (select selfCheckResult from DeviceSelfCheckReport "
                     "where checkType = 0 order by check_id)"),
                 QString("0,1"));
        // The export onto the stick: one folder of the device, holding the database and the results.
        const QStringList exports =
            QDir(road() + "/mnt/usb/sda1").entryList({"Hemvia_Data_MV41026120001_*"}, QDir::Dirs);
        QCOMPARE(exports.size(), 1);
        QStringList files;
        QDirIterator it(road() + "/mnt/usb/sda1/" + exports.first(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QFileInfo(it.next()).fileName();
        QVERIFY2(files.contains("MV410.db") && files.contains("TestResult.csv"), qPrintable(files.join(' ')));
        // The production page's pressure calibration: its passed report.
        const QStringList reports =
            QDir(road() + "/root/MV410/selfCheckFile/Production").entryList({"Pressure_CALI_Pass_*.csv"}, QDir::Files);
        QCOMPARE(reports.size(), 1);
        // The shutdown question answered OK: the power-off asked of the device.
        QVERIFY(TestFiles::read(road() + "/var/log/calls.log").contains("\npoweroff"));
    }

    void picturesOfEveryPagePassedInOrder()
    {
        const QStringList pictures = QDir(road() + "/var/demo").entryList({"*.png"}, QDir::Files, QDir::Name);
        QVERIFY(pictures.size() >= 14);
        QSet<QString> pages;
        for (int i = 0; i < pictures.size(); ++i) {
            QVERIFY2(pictures[i].startsWith(QString("%1-").arg(i + 1, 3, 10, QLatin1Char('0'))),
                     qPrintable(pictures[i]));
            const QImage image(road() + "/var/demo/" + pictures[i]);
            QVERIFY2(image.width() == 800 && image.height() == 1280, qPrintable(pictures[i]));
            // More than a background: a few colours at least.
            QSet<QRgb> colours;
            for (int y = 0; y < image.height() && colours.size() < 8; y += 7)
                for (int x = 0; x < image.width() && colours.size() < 8; x += 7)
                    colours.insert(image.pixel(x, y));
            QVERIFY2(colours.size() >= 3, qPrintable(pictures[i]));
            const QRegularExpressionMatch page = QRegularExpression("-page(\\d\\d)-").match(pictures[i]);
            if (page.hasMatch())
                pages.insert(page.captured(1));
        }
        // The wizard's steps, the boot screen, and the pages of the patient test and its review.
        for (const char *page : {"00", "02", "05", "08", "09", "12", "13", "42"})
            QVERIFY2(pages.contains(page), page);
        QVERIFY(pictures.filter(QRegularExpression("^\\d+-wizard-")).size() == 3);
        QVERIFY(pictures.filter(QRegularExpression("^\\d+-boot\\.png$")).size() == 1);
    }

    void theSummaryNamesEveryPeer()
    {
        for (const char *heading : {"run: the stored report", "run: the simulated LIS", "run: the simulated hub",
                                    "run: the cloud platform", "run: the QC record", "run: the self-check record",
                                    "run: the USB stick", "run: the production report", "run: pictures of the pages"})
            QVERIFY2(m_output.contains(QLatin1String(heading)), heading);
        QVERIFY(m_output.contains(QRegularExpression("PID-3 \\d+")));
    }
};

MV410_TEST_GUILESS_MAIN(TestWholeRoad)
#include "tst_wholeroad.moc"
