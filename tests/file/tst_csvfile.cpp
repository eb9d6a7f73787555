/*
 * Drives the CSV store end to end: test data is put into the shared sample and QC variables and
 * into the controller link's record list, a save is started through CsvFile, and the files on disk
 * are compared byte for byte, by name or by count. Most saves run on the global thread pool, so a
 * test waits for the pool before it looks at the folders. Device paths go through Platform::path
 * before the test itself touches them, while CsvFile is handed the unmapped form. Singletons, the
 * serial number and the log outlive a single test, so init() resets the feed, the serial and the
 * three output folders before each test function and data row. Qt Test runs the slots in the order
 * they are declared, and the first one relies on that.
 */
#include "Config/Config.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Global/TestVarSingleton.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"
#include "Util/Language/MultiLanguage.h"
#include "Util/file/CsvFile.h"
#include "Util/file/SaveCsvFileTask.h"
#include "log/log.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTextCodec>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// The controller link's whole-test record list, fed as the link thread feeds it.
class RecordFeed
{
public:
    static ElecFrame *frame() { return ElecThreadCtrl::getInstance()->elecFrame(); }
    void append(const SampleRawData &record) { frame()->setDataToQueue(record); }
    void set(const QList<SampleRawData> &records)
    {
        // Clearing first makes the list hold exactly `records`, so an empty argument is the way to
        // reset the feed.
        frame()->clearDataQueue();
        for (const SampleRawData &record : records)
            frame()->setDataToQueue(record);
    }
    // Entries now in the link's own list, not a count kept here; snapshotUnderTheLock() brackets
    // each save with two of these readings.
    int size() const { return frame()->testDataList().size(); }
};

RecordFeed g_feed;

// A full record as the controller link fills it; `index` is the sample index, `base` shifts values.
SampleRawData record(int index, double pressure = 100.25, double heat = 37.5)
{
    // The list lengths match the columns of kHeader: 5 channels, 5 pwm, 11 led, 5 status and 5
    // pump values. With status, index and the four single values that makes 37 fields. A changed
    // length here shifts the later columns of each expected row.
    SampleRawData r;
    r.status = 3;
    // Each channel entry carries the sample index beside its pressure, and the row's index column
    // comes from these pairs. With the defaults, channel 1 reads 100.25 and channel 5 reads
    // 104.25.
    for (int ch = 0; ch < 5; ++ch)
        r.pressureList.append(qMakePair(index, pressure + ch));
    for (int i = 0; i < 5; ++i)
        r.pwmList.append(200 + i);
    for (int i = 0; i < 11; ++i)
        r.ledList.append(1000 + i);
    // The last status is 255 instead of 4, so a row shows that a value outside the small run 0 to
    // 3 is written in full.
    for (int i = 0; i < 5; ++i)
        r.statusList.append(i == 4 ? 255 : i);
    for (int i = 0; i < 5; ++i)
        r.pumpVolList.append(1.5 + i);
    r.heatTemp = heat;
    r.envTemp = 25;
    r.airPressure = 101325;
    r.ds18b20Temp = 36.91;
    return r;
}

// Spelled out in full rather than taken from the code under test, so a renamed, moved or dropped
// column fails the comparisons. It has no line feed at its end, because a file without records
// ends right after it.
const char *const kHeader =
    "status,index,ch1,ch2,ch3,ch4,ch5,pwm1,pwm2,pwm3,pwm4,pwm5,led1,led2,led3,led4,led5,led6,led7,"
    "led8,led9,led10,led11,status1,status2,status3,status4,status5,heat_temp,pump1_vol,pump2_vol,"
    "pump3_vol,pump4_vol,pump5_vol,env_temp,air_pressure,ds18b20";

} // namespace

// The CSV store: folders, file names and layout, encoding, trims, and the record snapshot.
class TestCsvFile : public QObject
{
    Q_OBJECT

private:
    // Turns a device path into the one used on the machine that runs the tests. Apply it once, and
    // only for direct file access from the test; CsvFile gets the plain device path.
    static QString dev(const QString &devicePath) { return Platform::path(devicePath); }
    // A file that can't be opened yields the marker "<missing>", so it can't be mistaken for an
    // existing empty file, which yields an empty array.
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Returns the whole main log as it stands. A match means that the text was logged at some
    // point, possibly by an earlier test, so look for text specific to the case at hand.
    static QString mainLog() { return QString::fromUtf8(read(mv410log::currentLogFolder() + "/main.txt")); }
    static QByteArray gb(const QString &text) { return QTextCodec::codecForName("GB18030")->fromUnicode(text); }
    // Removes the folder with everything below it and creates it again, since writing into a
    // missing folder fails for the QC and check files.
    static void empty(const QString &devicePath)
    {
        QDir(dev(devicePath)).removeRecursively();
        QDir().mkpath(dev(devicePath));
    }
    // Creates `count` empty files, putting a three-digit number in place of %1: "old%1.csv" with a
    // count of 2 gives old000.csv and old001.csv. The folder is made first because QFile doesn't
    // create missing folders. A failing QVERIFY here marks the test as failed but returns only
    // from this helper.
    static void touchFiles(const QString &folder, const QString &pattern, int count)
    {
        QDir().mkpath(folder);
        for (int i = 0; i < count; ++i) {
            QFile file(folder + '/' + pattern.arg(i, 3, 10, QLatin1Char('0')));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    // Counts the folder itself and not its subfolders, which lets trim() count the Production
    // folder separately.
    static int csvCount(const QString &folder) { return QDir(folder).entryList({"*.csv"}, QDir::Files).size(); }
    static void setSerial(const QString &sn) { Config::writeIniPara("DeviceOption", {"SNcode"}, {sn}, INIT_INI_PATH); }
    // Needed between a queued save and a look at its file or log line. After 30 seconds the test
    // is marked as failed, but the caller still goes on, as QVERIFY leaves only this helper.
    static void waitForTasks() { QVERIFY(QThreadPool::globalInstance()->waitForDone(30000)); }
    // Already mapped, in the form csvFile/202403/20240305 for 5 March 2024. The clock is read on
    // each call, as the writer also picks the folder by the current day.
    static QString todayFolder()
    {
        const QDate today = QDate::currentDate();
        return dev("/root/MV410/csvFile/" + today.toString("yyyyMM") + '/' + today.toString("yyyyMMdd"));
    }
    // Fills the shared sample variables with one fixed patient test. init() comes first so that
    // values set by an earlier test don't carry over; ownerName stays unset and is expected to
    // come out as an empty value. The fixed end time gives the 20240305140709 part of the file
    // names.
    static void patientRecord()
    {
        SampleTestVar &s = TestVarSingleton::getInstance()->sampleVar;
        s.init();
        s.pid = "0001";
        s.sampleType = "抗凝全血";
        s.animalType = eDog;
        s.itemName = "aPTT/PT";
        s.cardLot = "240301";
        s.animalName = "Rex";
        s.cardCode = "C0001";
        s.results = QStringList{"aPTT:12.3s", "PT:8.1s"};
        s.testEndDT = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    }
    // The fields of one line, read as RFC 4180 says.
    static QStringList parseLine(const QString &line)
    {
        // Walks the line once and tracks whether it is inside quotes; a comma ends a field only
        // outside them. For example, the line "a,""b""",c gives the two fields a,"b" and c.
        QStringList fields;
        QString field;
        bool quoted = false;
        for (int i = 0; i < line.size(); ++i) {
            const QChar c = line.at(i);
            if (quoted) {
                // A doubled quote inside a quoted field stands for one quote character, and the
                // extra step skips its second half. This check has to precede the one for the
                // closing quote, or the field would end too early.
                if (c == '"' && i + 1 < line.size() && line.at(i + 1) == '"') {
                    field += '"';
                    ++i;
                } else if (c == '"') {
                    quoted = false;
                } else {
                    field += c;
                }
            } else if (c == '"') {
                quoted = true;
            } else if (c == ',') {
                fields.append(field);
                field.clear();
            } else {
                field += c;
            }
        }
        // The last field has no comma after it and is added here. An empty line therefore gives
        // one empty field, and a trailing comma gives an empty last field.
        fields.append(field);
        return fields;
    }

private slots:
    void initTestCase()
    {
        // Logging starts before any test, since several tests read messages back from the log
        // file.
        spdlog_init();
        setSerial("SN1");
    }
    void cleanupTestCase()
    {
        // Queued tasks may still write to the log, so they have to finish before it is shut down.
        waitForTasks();
        spdlog_deinit();
    }
    void init()
    {
        // Runs before each data row too, so a row starts with no records, serial SN1 and three
        // empty folders. The sample and QC variables aren't reset here; a test that depends on
        // them sets them itself.
        g_feed.set({});
        setSerial("SN1");
        empty("/root/MV410/csvFile");
        empty("/root/MV410/qcCsvFile");
        empty("/root/MV410/selfCheckFile");
    }

    // Before the start-up preparation the test folder is unknown and a test file is not written.
    void patientFileNeedsThePreparedFolder()
    {
        // Holds only while nothing has called initCsvPath() in this process, so this test has to
        // stay ahead of the others, which do call it.
        QVERIFY(CsvFile::getInstance()->testCsvPath().isEmpty());
        patientRecord();
        CsvFile::getInstance()->saveTestCsvInThread();
        waitForTasks();
        QVERIFY(mainLog().contains("m_csvPath is empty"));
        // Neither a file nor a month folder may appear: the save has to give up before it creates
        // anything.
        QVERIFY(QDir(dev("/root/MV410/csvFile")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    void patientFile()
    {
        // Prepares and creates today's folder. testCsvPath() then returns the device form, which
        // is why it is mapped before the comparison.
        CsvFile::getInstance()->initCsvPath();
        QCOMPARE(dev(CsvFile::getInstance()->testCsvPath()), todayFolder());
        QVERIFY(QFileInfo(todayFolder()).isDir());
        patientRecord();
        // The second record checks number formatting at six significant digits: 1234567 to 1234571
        // all come out as 1.23457e+06, the small heat value keeps its exponent form, and the air
        // pressure of 101325 just fits.
        g_feed.set({record(10001, 37.5, 37.5), record(10002, 1234567.0, 1.234e-05)});
        CsvFile::getInstance()->saveTestCsvInThread();
        // Later changes to the state do not reach the queued file.
        TestVarSingleton::getInstance()->sampleVar.pid = "9999";
        // Together with the changed pid above, this shows that the save copies both the sample
        // variables and the record list at the moment of the call. The expected file still has pid
        // 0001 and two rows.
        g_feed.append(record(10003));
        waitForTasks();

        const QString path = todayFolder() + "/SN1_20240305140709.csv";
        const QByteArray bytes = read(path);
        // Line feeds stand between the lines and not after the last one, so the file ends with the
        // last row's final digit.
        const QByteArray expected =
            gb("pid=0001,SampleType=抗凝全血,AnimalType=狗,ItemName=aPTT/PT,cardLot=240301,animalName=Rex,"
               "ownerName=,version=V3.0.06.02,cardCode=C0001,Result=aPTT:12.3s;PT:8.1s;\n") +
            kHeader +
            "\n3,10001,37.5,38.5,39.5,40.5,41.5,200,201,202,203,204,1000,1001,1002,1003,1004,1005,1006,1007,"
            "1008,1009,1010,0,1,2,3,255,37.5,1.5,2.5,3.5,4.5,5.5,25,101325,36.91"
            "\n3,10002,1.23457e+06,1.23457e+06,1.23457e+06,1.23457e+06,1.23457e+06,200,201,202,203,204,1000,"
            "1001,1002,1003,1004,1005,1006,1007,1008,1009,1010,0,1,2,3,255,1.234e-05,1.5,2.5,3.5,4.5,5.5,25,"
            "101325,36.91";
        QCOMPARE(bytes, expected);
        // Checks the raw bytes of the animal name directly, without going through gb(), so the
        // encoding isn't confirmed only by the codec that built the expected text.
        QVERIFY(bytes.contains("AnimalType=\xb9\xb7,"));
        QCOMPARE(parseLine(QString::fromLatin1(kHeader)).size(), 37);

        // An independent decoder accepts the file and reads the same text.
        QProcess iconv;
        // iconv ends with a non-zero exit code on input that isn't valid GB18030, so the exit code
        // checks the whole file and the output checks the text.
        QVERIFY(Platform::prepare(iconv, "iconv", {"-f", "GB18030", "-t", "UTF-8", path}));
        iconv.start();
        QVERIFY(iconv.waitForFinished(10000));
        QCOMPARE(iconv.exitStatus(), QProcess::NormalExit);
        QCOMPARE(iconv.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(iconv.readAllStandardOutput()),
                 QTextCodec::codecForName("GB18030")->toUnicode(expected));
    }

    // The day folder follows the clock of the moment the file is written.
    void patientFileLandsInTheWritingDaysFolder()
    {
        CsvFile::getInstance()->initCsvPath();
        // The folder goes away after the preparation, so the save can succeed only if the writer
        // creates the day folder again itself.
        QDir(todayFolder()).removeRecursively();
        patientRecord();
        CsvFile::getInstance()->saveTestCsvInThread();
        waitForTasks();
        // The feed is empty here, so the file is just the parameter line and the header, with no
        // line feed after the header.
        QCOMPARE(read(todayFolder() + "/SN1_20240305140709.csv"),
                 gb(CsvFile::csvLine({"pid=0001", "SampleType=抗凝全血", "AnimalType=狗", "ItemName=aPTT/PT",
                                      "cardLot=240301", "animalName=Rex", "ownerName=", "version=V3.0.06.02",
                                      "cardCode=C0001", "Result=aPTT:12.3s;PT:8.1s;"}) +
                    '\n') +
                     kHeader);
    }

    // The kinds are 0 patient test, 1 QC, 2 insert-card self-check, 3 boot self-check and 4 card
    // check. An empty folder stands for today's patient folder, whose path isn't known before the
    // test runs.
    void otherKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("sn");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        const QString qc = "/root/MV410/qcCsvFile";
        const QString self = "/root/MV410/selfCheckFile";
        QTest::newRow("QC failed") << 1 << "SN1" << false << qc << "^QC_SN1_Failed_20240305140709\\.csv$";
        QTest::newRow("QC passed") << 1 << "SN1" << true << qc << "^QC_SN1_Pass_20240305140709\\.csv$";
        // An empty serial leaves its place empty but keeps the separators, hence the two
        // underscores in a row.
        QTest::newRow("QC without serial") << 1 << "" << false << qc << "^QC__Failed_20240305140709\\.csv$";
        // The slash of the serial becomes an underscore, so "../SN1" gives QC_.._SN1_Failed_...
        // and the file stays inside the QC folder instead of landing in another one.
        QTest::newRow("QC serial with slash")
            << 1 << "../SN1" << false << qc << "^QC_\\.\\._SN1_Failed_20240305140709\\.csv$";
        QTest::newRow("insert-card self-check")
            << 2 << "SN1" << false << self << "^(\\d{14})_insertCardSelfCheck\\.csv$";
        QTest::newRow("boot self-check") << 3 << "SN1" << false << self << "^(\\d{14})_bootSelfCheck\\.csv$";
        QTest::newRow("card check") << 4 << "SN1" << false << self << "^(\\d{14})_CardCheck\\.csv$";
        QTest::newRow("patient without serial") << 0 << "" << false << QString() << "^_20240305140709\\.csv$";
    }
    void otherKinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, sn);
        QFETCH(bool, passed);
        QFETCH(QString, folder);
        QFETCH(QString, name);
        setSerial(sn);
        CsvFile *csv = CsvFile::getInstance();
        csv->initCsvPath();
        patientRecord();
        QCTestVar &qc = TestVarSingleton::getInstance()->qcVar;
        qc.qcPassed = passed;
        qc.detectTime = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
        g_feed.set({record(7)});
        // File names carry whole seconds only. A save at 12:00:00.700 is stamped 12:00:00, which
        // is earlier than the call itself; going back one second keeps such a stamp within the
        // range.
        const QDateTime before = QDateTime::currentDateTime().addMSecs(-1000);
        switch (kind) {
        case 0:
            csv->saveTestCsvInThread();
            break;
        case 1:
            csv->saveQCCsvInThread();
            break;
        case 2:
            csv->saveSelfCheckCsvInThread();
            break;
        case 3:
            csv->saveBootCheckCsvInThread();
            break;
        case 4:
            csv->saveCheckCardCsvInThread();
            break;
        }
        waitForTasks();
        const QDateTime after = QDateTime::currentDateTime();
        const QString mapped = folder.isEmpty() ? todayFolder() : dev(folder);
        const QStringList files = QDir(mapped).entryList({"*.csv"}, QDir::Files);
        QCOMPARE(files.size(), 1);
        const QRegularExpressionMatch match = QRegularExpression(name).match(files.first());
        QVERIFY2(match.hasMatch(), qPrintable(files.first()));
        // The check kinds are named after the time of saving and not after a fixed test time, so
        // their stamp can only be compared with a range.
        if (kind >= 2) {
            const QDateTime stamp = QDateTime::fromString(match.captured(1), "yyyyMMddHHmmss");
            QVERIFY(stamp >= before && stamp <= after);
        }
        // No parameter line except for a patient test.
        const QList<QByteArray> lines = read(mapped + '/' + files.first()).split('\n');
        // A patient file has the parameter line, the header and one row; the other kinds have just
        // the last two. The exact count also shows that no line feed follows the row.
        QCOMPARE(lines.size(), kind == 0 ? 3 : 2);
        QCOMPARE(lines.at(lines.size() - 2), QByteArray(kHeader));
        QVERIFY(lines.last().startsWith("3,7,100.25,"));
        // No file may end up directly in the parent of the output folders.
        QVERIFY(QDir(dev("/root/MV410")).entryList({"*.csv"}, QDir::Files).isEmpty());
    }

    // Two results of one kind in the same second keep both files.
    void sameSecondKeepsBothFiles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("patient") << 0
                                 << QStringList{"SN1_20240305140709.csv", "SN1_20240305140709_1.csv",
                                                "SN1_20240305140709_2.csv"};
        QTest::newRow("QC") << 1
                            << QStringList{"QC_SN1_Failed_20240305140709.csv", "QC_SN1_Failed_20240305140709_1.csv",
                                           "QC_SN1_Failed_20240305140709_2.csv"};
    }
    // Saves three runs with the same end time back to back, without waiting in between, so that
    // several tasks may compete for one name.
    void sameSecondKeepsBothFiles()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, names);
        CsvFile *csv = CsvFile::getInstance();
        csv->initCsvPath();
        patientRecord();
        TestVarSingleton::getInstance()->qcVar.qcPassed = false;
        TestVarSingleton::getInstance()->qcVar.detectTime = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
        for (int i = 0; i < names.size(); ++i) {
            // The list is replaced before each save, possibly while earlier tasks are still
            // waiting. The three files can differ only if each save took its own copy.
            g_feed.set(QList<SampleRawData>{record(i)});
            kind == 0 ? csv->saveTestCsvInThread() : csv->saveQCCsvInThread();
        }
        waitForTasks();
        const QString folder = kind == 0 ? todayFolder() : dev("/root/MV410/qcCsvFile");
        // Sorted by name, the file without a suffix comes first, because '.' sorts before '_'.
        // This gives the order of `names`.
        QStringList found = QDir(folder).entryList({"*.csv"}, QDir::Files, QDir::Name);
        QCOMPARE(found, names);
        // Each file is whole and holds one of the three runs.
        QSet<QByteArray> rows;
        for (const QString &name : found) {
            const QList<QByteArray> lines = read(folder + '/' + name).split('\n');
            // Counted from the end, the header has the same position for both kinds, although only
            // the patient file has a parameter line before it.
            QCOMPARE(lines.at(lines.size() - 2), QByteArray(kHeader));
            rows.insert(lines.last().split(',').at(1));
        }
        // The tasks may finish in any order, so which run gets which suffix is left open.
        // Comparing the index column as a set demands only that none of the three is lost or
        // written twice.
        QCOMPARE(rows, (QSet<QByteArray>{"0", "1", "2"}));
    }

    // A new file appears whole under its name or not at all; a taken name is never overwritten,
    // and no temporary file stays behind.
    void newFileTakesFreeName_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<QString>("written");
        QTest::newRow("free name") << QStringList{} << true << "SN1_20240305140709.csv";
        QTest::newRow("name taken") << QStringList{"SN1_20240305140709.csv"} << true << "SN1_20240305140709_1.csv";
        QTest::newRow("two taken") << QStringList{"SN1_20240305140709.csv", "SN1_20240305140709_1.csv"} << true
                                   << "SN1_20240305140709_2.csv";
        // The plain name is tried first and then the lowest suffix: with only _1 present, the
        // plain name is free and gets used.
        QTest::newRow("gap is reused") << QStringList{"SN1_20240305140709_1.csv"} << true << "SN1_20240305140709.csv";
        QTest::newRow("no folder") << QStringList{} << false << QString();
    }
    void newFileTakesFreeName()
    {
        QFETCH(QStringList, present);
        QFETCH(bool, folderExists);
        QFETCH(QString, written);
        const QString device = "/root/MV410/csvNewFile";
        // init() doesn't clear this folder, so leftovers of an aborted run are removed here, and
        // the test removes the folder again at its end.
        QDir(dev(device)).removeRecursively();
        if (folderExists)
            QDir().mkpath(dev(device));
        for (const QString &name : present) {
            QFile file(dev(device + '/' + name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
        // The result is the device path of the name that was really used, or an empty string if
        // the folder is missing. The folder isn't created in that case.
        const QString path = CsvFile::getInstance()->saveNewCsvFile(device, "SN1_20240305140709.csv", {"a,b", "1,2"});
        QCOMPARE(path, written.isEmpty() ? QString() : device + '/' + written);
        for (const QString &name : present)
            QCOMPARE(read(dev(device + '/' + name)), QByteArray("old"));
        if (!written.isEmpty()) {
            QCOMPARE(read(dev(path)), QByteArray("a,b\n1,2"));
            // The mask drops the separate owner bits that Qt reports beside the user bits. What
            // remains has to be read and write for the user and read only for group and others.
            QCOMPARE(QFile(dev(path)).permissions() & 0x0FFF,
                     QFile::Permissions(QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther));
        }
        QStringList expected = present;
        if (!written.isEmpty())
            expected.append(written);
        expected.sort();
        // Hidden files are listed too, as a temporary file whose name starts with a dot would
        // otherwise go unnoticed. In the "no folder" row both lists are empty.
        QCOMPARE(QDir(dev(device)).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
        QDir(dev(device)).removeRecursively();
    }

    // Temporary files a crash left behind go at the next start; finished files stay.
    void startRemovesUnfinishedFiles()
    {
        const QDate today = QDate::currentDate();
        // Kept as a device path, unlike todayFolder(), because dev() is applied further down to
        // all three folders alike.
        const QString day = "/root/MV410/csvFile/" + today.toString("yyyyMM") + '/' + today.toString("yyyyMMdd");
        for (const QString &folder : {day, QString("/root/MV410/qcCsvFile"), QString("/root/MV410/selfCheckFile")}) {
            QDir().mkpath(dev(folder));
            for (const char *name : {".csv-a1B2c3.part", "kept.csv"}) {
                QFile file(dev(folder + '/' + name));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("1,2");
            }
        }
        CsvFile::getInstance()->initCsvPath();
        for (const QString &folder : {day, QString("/root/MV410/qcCsvFile"), QString("/root/MV410/selfCheckFile")}) {
            // The temporary file has to go while kept.csv beside it keeps its content, so the
            // clean-up has to choose by name and not empty the folder.
            QVERIFY(!QFile::exists(dev(folder + "/.csv-a1B2c3.part")));
            QCOMPARE(read(dev(folder + "/kept.csv")), QByteArray("1,2"));
            QFile::remove(dev(folder + "/kept.csv"));
        }
    }

    // Replacing a file: the new text takes the old file's place whole, with nothing left beside.
    void replaceKeepsOneFile()
    {
        const QString device = "/root/MV410/csvReplace";
        QDir(dev(device)).removeRecursively();
        QDir().mkpath(dev(device));
        CsvFile *csv = CsvFile::getInstance();
        QVERIFY(csv->saveCsvFile(device + "/raw.csv", {"first"}));
        QVERIFY(csv->saveCsvFile(device + "/raw.csv", {"second", "line"}));
        QCOMPARE(read(dev(device + "/raw.csv")), QByteArray("second\nline"));
        QCOMPARE(QDir(dev(device)).entryList(QDir::Files | QDir::Hidden), QStringList{"raw.csv"});
        // Unlike the patient save, which creates its day folder anew, saveCsvFile() returns false
        // when the folder is missing.
        QVERIFY(!csv->saveCsvFile(device + "/missing/raw.csv", {"x"}));
        QVERIFY(!QFile::exists(dev(device + "/missing/raw.csv")));
        QDir(dev(device)).removeRecursively();
    }

    // `present` files exist before one more is saved, and `remaining` counts the new one too. With
    // 99 the save makes 100 and the folder is cut to 90; with 98 it makes 99 and nothing is
    // removed.
    void trim_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("present");
        QTest::addColumn<int>("remaining");
        QTest::newRow("QC: 99 + 1 leave 90") << 1 << "/root/MV410/qcCsvFile" << 99 << 90;
        QTest::newRow("QC: 98 + 1 kept") << 1 << "/root/MV410/qcCsvFile" << 98 << 99;
        QTest::newRow("checks share one count") << 2 << "/root/MV410/selfCheckFile" << 99 << 90;
        QTest::newRow("boot check") << 3 << "/root/MV410/selfCheckFile" << 99 << 90;
        QTest::newRow("card check") << 4 << "/root/MV410/selfCheckFile" << 99 << 90;
        QTest::newRow("patient folder never trimmed") << 0 << QString() << 150 << 151;
    }
    void trim()
    {
        QFETCH(int, kind);
        QFETCH(QString, folder);
        QFETCH(int, present);
        QFETCH(int, remaining);
        CsvFile *csv = CsvFile::getInstance();
        csv->initCsvPath();
        const QString mapped = folder.isEmpty() ? todayFolder() : dev(folder);
        if (kind >= 2) {
            // A mix of the three check kinds, and production files that do not count.
            touchFiles(mapped, "20240101000%1_insertCardSelfCheck.csv", present / 3);
            touchFiles(mapped, "20240102000%1_bootSelfCheck.csv", present / 3);
            touchFiles(mapped, "20240103000%1_CardCheck.csv", present - 2 * (present / 3));
            // These 50 lie in a subfolder. If they counted, the total would be far over the limit;
            // the check at the end shows that they aren't deleted either.
            touchFiles(mapped + "/Production", "raw%1.csv", 50);
        } else {
            touchFiles(mapped, "old%1.csv", present);
        }
        patientRecord();
        switch (kind) {
        case 0:
            csv->saveTestCsvInThread();
            break;
        case 1:
            csv->saveQCCsvInThread();
            break;
        case 2:
            csv->saveSelfCheckCsvInThread();
            break;
        case 3:
            csv->saveBootCheckCsvInThread();
            break;
        case 4:
            csv->saveCheckCardCsvInThread();
            break;
        }
        waitForTasks();
        QCOMPARE(csvCount(mapped), remaining);
        if (kind >= 2)
            QCOMPARE(csvCount(mapped + "/Production"), 50);
    }

    // A month folder is judged by the age of its first day, and it goes once that is 180 days. 1
    // January to 28 June 2024 is 179 days, to 29 June 180, while 1 February is then only 149 days
    // back. Names that aren't six digits, such as 2024, 20240101 or backup, stay at any age.
    void monthFolders_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QStringList>("kept");
        const QStringList all{"202401", "202402", "backup", "2024", "20240101"};
        // One second before midnight still counts as day 179, so the age is taken in whole
        // calendar days.
        QTest::newRow("179 days after 1 January") << all << QDateTime(QDate(2024, 6, 28), QTime(23, 59, 59)) << all;
        QTest::newRow("180 days after 1 January") << all << QDateTime(QDate(2024, 6, 29), QTime(0, 0, 1))
                                                  << QStringList{"2024", "20240101", "202402", "backup"};
        QTest::newRow("years later") << all << QDateTime(QDate(2030, 1, 1), QTime(12, 0))
                                     << QStringList{"2024", "20240101", "backup"};
    }
    void monthFolders()
    {
        QFETCH(QStringList, folders);
        QFETCH(QDateTime, now);
        QFETCH(QStringList, kept);
        // The files sit one level down, as in real day folders, so a month can be removed only
        // together with its contents.
        for (const QString &name : folders)
            touchFiles(dev("/root/MV410/csvFile/" + name + "/day"), "f%1.csv", 2);
        CsvFile::getInstance()->delOlderTestCsv(now);
        QStringList left = QDir(dev("/root/MV410/csvFile")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // Both lists are sorted, which lets the rows name the kept folders in any order.
        left.sort();
        kept.sort();
        QCOMPARE(left, kept);
    }

    // At start the month folders are judged against today's clock.
    void startRemovesOldMonths()
    {
        const QDate today = QDate::currentDate();
        // The first day of the month of today - 181 days lies at least 181 days back; that of
        // today - 149 days at most 179.
        const QString old = today.addDays(-181).toString("yyyyMM");
        const QString young = today.addDays(-149).toString("yyyyMM");
        touchFiles(dev("/root/MV410/csvFile/" + old), "f%1.csv", 1);
        touchFiles(dev("/root/MV410/csvFile/" + young), "f%1.csv", 1);
        CsvFile::getInstance()->initCsvPath();
        QVERIFY(!QFileInfo::exists(dev("/root/MV410/csvFile/" + old)));
        QVERIFY(QFileInfo(dev("/root/MV410/csvFile/" + young)).isDir());
        QVERIFY(QFileInfo(todayFolder()).isDir());
        // The message gives the first day of the removed month, the date its age was measured
        // from; a folder 202401 is logged as 20240101.
        QVERIFY(mainLog().contains(QString("Test csv dir:%1 days:").arg(old + "01")));
    }

    // While the link appends records at about 1 kHz, every file holds a whole snapshot.
    void snapshotUnderTheLock()
    {
        CsvFile *csv = CsvFile::getInstance();
        csv->initCsvPath();
        patientRecord();
        // The flag is shared between the two threads, so it has to be atomic for the producer to
        // see the stop without a data race.
        std::atomic<bool> stop{false};
        std::thread producer([&stop] {
            // The list is empty at the start and only this thread appends to it, so the record at
            // position r has index r. The row check at the end builds on this.
            for (int i = 0; !stop.load(); ++i) {
                g_feed.append(record(i));
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        const QDateTime base(QDate(2024, 3, 5), QTime(10, 0, 0));
        QList<QPair<int, int>> bounds;
        for (int i = 0; i < 100; ++i) {
            // Each save gets its own second, so the 100 names differ and no suffix is needed. A
            // file can then be matched to its pair in `bounds` by its number.
            TestVarSingleton::getInstance()->sampleVar.testEndDT = base.addSecs(i);
            // The list only grows here, so a snapshot taken during the call has at least the size
            // read before it and at most the size read after it.
            const int before = g_feed.size();
            csv->saveTestCsvInThread();
            bounds.append(qMakePair(before, g_feed.size()));
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        stop = true;
        // Joined before the first check in this method that can return early: destroying a
        // std::thread that is still joinable ends the whole program.
        producer.join();
        waitForTasks();
        // Guards against an empty proof: had the producer hardly run, the files would hold too few
        // rows to show anything about saving during appends.
        QVERIFY(bounds.last().second > 100);
        for (int i = 0; i < 100; ++i) {
            const QString name = "SN1_" + base.addSecs(i).toString("yyyyMMddHHmmss") + ".csv";
            const QByteArray bytes = read(todayFolder() + '/' + name);
            // A line feed at the end would add an empty piece to the split and make the row count
            // one too high.
            QVERIFY2(!bytes.endsWith('\n'), qPrintable(name));
            const QList<QByteArray> lines = bytes.split('\n');
            QCOMPARE(lines.at(1), QByteArray(kHeader));
            // The parameter line and the header don't count as rows.
            const int rows = lines.size() - 2;
            QVERIFY2(rows >= bounds.at(i).first && rows <= bounds.at(i).second,
                     qPrintable(QString("%1: %2 rows, list %3..%4")
                                    .arg(name)
                                    .arg(rows)
                                    .arg(bounds.at(i).first)
                                    .arg(bounds.at(i).second)));
            for (int r = 0; r < rows; ++r) {
                const QList<QByteArray> fields = lines.at(r + 2).split(',');
                QCOMPARE(fields.size(), 37);
                // A gap, a repeat or a wrong order within the snapshot would break the match
                // between position and index. A plain split on commas is enough, as the rows hold
                // only numbers.
                QCOMPARE(fields.at(1).toInt(), r);
            }
        }
    }

    // Texts of the European keyboards, commas and quotes survive the file.
    void parameterTexts_data()
    {
        QTest::addColumn<QString>("animalName");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "Rex"
                               << "animalName=Rex";
        QTest::newRow("Chinese") << "小白"
                                 << "animalName=小白";
        QTest::newRow("accents") << "Muñeca Größe Françoise"
                                 << "animalName=Muñeca Größe Françoise";
        // The quotes go around the whole key=value field and not just around the value; a quote
        // inside is doubled as well. Texts without a comma or a quote stay unquoted.
        QTest::newRow("comma") << "Rex, Jr."
                               << "\"animalName=Rex, Jr.\"";
        QTest::newRow("quote") << "Bo \"B\""
                               << "\"animalName=Bo \"\"B\"\"\"";
    }
    void parameterTexts()
    {
        QFETCH(QString, animalName);
        QFETCH(QString, written);
        CsvFile *csv = CsvFile::getInstance();
        csv->initCsvPath();
        patientRecord();
        TestVarSingleton::getInstance()->sampleVar.animalName = animalName;
        // The message holds a comma of its own, so the Result field has to be quoted in each row
        // of this test, even where the animal name is plain.
        TestVarSingleton::getInstance()->sampleVar.results = QStringList{"E011:通道堵塞, 请重试"};
        csv->saveTestCsvInThread();
        waitForTasks();
        const QString path = CsvFile::getInstance()->testCsvPath() + "/SN1_20240305140709.csv";
        const QStringList lines = csv->readCsvFile(path);
        QCOMPARE(lines.size(), 2);
        // The commas on both sides make sure that the text is a complete field and not a part of
        // one, for example without its quotes.
        QVERIFY2(lines.first().contains("," + written + ","), qPrintable(lines.first()));
        const QStringList fields = parseLine(lines.first());
        // The count stays at ten only if the commas inside the texts are not read as separators;
        // the animal name is field 5 and the result field 9, counted from zero.
        QCOMPARE(fields.size(), 10);
        QCOMPARE(fields.at(5), "animalName=" + animalName);
        QCOMPARE(fields.at(9), QString("Result=E011:通道堵塞, 请重试;"));
        // A codec puts '?' in place of a character it can't encode. The raw bytes can be searched
        // for it, because 0x3F is never part of a multi-byte GB18030 character.
        QVERIFY(!read(dev(path)).contains('?'));
    }

    void animalNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("cat") << 0 << "猫";
        QTest::newRow("dog") << 1 << "狗";
        QTest::newRow("horse") << 2 << "马";
        QTest::newRow("other") << 3 << "其它";
        // A type of -1 has a text of its own, whereas a number outside the known range, such as 7,
        // leaves the value empty but keeps the AnimalType= key.
        QTest::newRow("none") << -1 << "未知";
        QTest::newRow("out of range") << 7 << "";
    }
    void animalNames()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        patientRecord();
        TestVarSingleton::getInstance()->sampleVar.animalType = type;
        // The parameter fields are read straight from a task that is never run, so no file is
        // written and there is no pool to wait for.
        SaveCsvFileTask task;
        SaveCsvFileTask::CsvFileVar var;
        var.csvType = 0;
        var.sampleVar = TestVarSingleton::getInstance()->sampleVar;
        task.setParam(var);
        QCOMPARE(task.getTestParam().at(2), "AnimalType=" + text);
    }

    // The parameter line carries the animal name of the current language.
    void animalNamesTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("English dog") << "EN" << 1 << "Canine";
        QTest::newRow("German cat") << "DE" << 0 << "Katze";
        QTest::newRow("French horse") << "FRFR" << 2 << "Équin";
    }
    void animalNamesTranslated()
    {
        QFETCH(QString, language);
        QFETCH(int, type);
        QFETCH(QString, text);
        QVERIFY(MultiLanguage::getInstance()->installLanguage(":/Resource/Translations/" + language + ".qm"));
        SaveCsvFileTask task;
        SaveCsvFileTask::CsvFileVar var;
        var.csvType = 0;
        var.sampleVar.animalType = type;
        task.setParam(var);
        const QString shown = task.getTestParam().at(2);
        // Put back before the comparison, because a failing QCOMPARE leaves the method at once and
        // the later tests would go on with the translated texts.
        MultiLanguage::getInstance()->installLanguage(QString());
        QCOMPARE(shown, "AnimalType=" + text);
    }

    void writerAndReader()
    {
        CsvFile *csv = CsvFile::getInstance();
        const QString path = "/root/MV410/qcCsvFile/w.csv";
        // Lines come back as written, in any language.
        const QStringList lines{"a,b", "狗,ñ,ß,ç,é", "", "end"};
        QVERIFY(csv->saveCsvFile(path, lines));
        QCOMPARE(read(dev(path)), gb("a,b\n狗,ñ,ß,ç,é\n\nend"));
        QCOMPARE(csv->readCsvFile(path), lines);
        // The content of an existing file is replaced.
        QVERIFY(csv->saveCsvInThread(path, {"x"}));
        QCOMPARE(read(dev(path)), QByteArray("x"));
        // An empty list writes an empty file; an empty last line ends the file with a line feed.
        QVERIFY(csv->saveCsvFile(path, {}));
        QCOMPARE(read(dev(path)), QByteArray());
        // An empty file reads as no lines at all, not as one empty line.
        QVERIFY(csv->readCsvFile(path).isEmpty());
        // The lines are joined by line feeds, so "a" followed by an empty line gives "a" and one
        // line feed.
        QVERIFY(csv->saveCsvFile(path, {"a", ""}));
        QCOMPARE(read(dev(path)), QByteArray("a\n"));
        // A missing folder fails; a missing file reads as nothing.
        QVERIFY(!csv->saveCsvInThread("/root/MV410/qcCsvFile/none/w.csv", {"x"}));
        QVERIFY(mainLog().contains("open /root/MV410/qcCsvFile/none/w.csv failed"));
        QVERIFY(csv->readCsvFile("/root/MV410/qcCsvFile/none.csv").isEmpty());
    }

    void rawFile()
    {
        CsvFile *csv = CsvFile::getInstance();
        const QString path = "/root/MV410/selfCheckFile/Production/PressureCheck.csv";
        // init() has just emptied the parent folder, and the raw file is expected to be written
        // into a folder that already exists.
        QDir().mkpath(dev("/root/MV410/selfCheckFile/Production"));
        const QList<SampleRawData> records{record(1), record(2, -12.5, 37.55)};
        csv->saveRawCsvInThread(path, records);
        // A raw file has the header and the rows but no parameter line. It is read straight after
        // the call, so here too the write has to be finished on return.
        QCOMPARE(read(dev(path)), QByteArray(kHeader) + '\n' + SaveCsvFileTask::rowLine(records.at(0)).toLatin1() +
                                      '\n' + SaveCsvFileTask::rowLine(records.at(1)).toLatin1());
        QVERIFY(SaveCsvFileTask::rowLine(records.at(1)).startsWith("3,2,-12.5,-11.5,-10.5,-9.5,-8.5,"));
        QVERIFY(SaveCsvFileTask::rowLine(records.at(1)).contains(",37.55,"));
        // A record without lists writes what it holds.
        QCOMPARE(SaveCsvFileTask::rowLine(SampleRawData()), QString("0,,0,0,0,0"));
        csv->saveRawCsv("/root/MV410/selfCheckFile/none/raw.csv", records);
        QVERIFY(mainLog().contains("Can not raw csv file:/root/MV410/selfCheckFile/none/raw.csv"));
    }

    void taskFailures()
    {
        SaveCsvFileTask::CsvFileVar var;
        var.csvType = 7;
        var.csvPath = "/root/MV410/qcCsvFile";
        var.rawDataList = {record(1)};
        SaveCsvFileTask unknown;
        unknown.setParam(var);
        // run() is called directly on the test thread, so its log message can be checked at once
        // without waiting for the pool.
        unknown.run();
        QVERIFY(mainLog().contains("csv type error:7"));
        var.csvType = 1;
        var.csvPath = "/root/MV410/qcCsvFile/missing";
        SaveCsvFileTask missing;
        missing.setParam(var);
        missing.run();
        // Only the start of the name is compared. The QC data in `var` was never filled in, so the
        // result reads as Failed and the time part isn't fixed by this test.
        QVERIFY(mainLog().contains("Can not save csv file:/root/MV410/qcCsvFile/missing/QC_SN1_Failed_"));
        // Neither failure may leave a file behind in the existing parent folder.
        QCOMPARE(csvCount(dev("/root/MV410/qcCsvFile")), 0);
    }

    // The part may stand anywhere in the name and its case counts. At most one file goes per call:
    // "_" occurs in the names of all the files, yet just one is removed.
    void deleteByNamePart_data()
    {
        QTest::addColumn<QString>("namePart");
        QTest::addColumn<bool>("recursive");
        QTest::addColumn<int>("removed");
        QTest::newRow("every name matches: one goes") << "_" << false << 1;
        QTest::newRow("no match") << "20990101" << false << 0;
        QTest::newRow("case counts") << "qc_" << false << 0;
        QTest::newRow("only below, not recursive") << "deep" << false << 0;
        QTest::newRow("only below, recursive") << "deep" << true << 1;
    }
    void deleteByNamePart()
    {
        QFETCH(QString, namePart);
        QFETCH(bool, recursive);
        QFETCH(int, removed);
        const QString folder = dev("/root/MV410/qcCsvFile");
        touchFiles(folder, "QC_SN1_Pass_20240305140%1.csv", 3);
        // "deep" occurs only in this file, one level down, so it can be found only by the
        // recursive call.
        touchFiles(folder + "/sub", "QC_deep_%1.csv", 1);
        touchFiles(folder, "QC_SN1_Pass_%1.txt", 1);
        CsvFile::getInstance()->delCsvFile("/root/MV410/qcCsvFile", namePart, recursive);
        // Three files in the folder and one below it make 4 before the call.
        QCOMPARE(csvCount(folder) + csvCount(folder + "/sub"), 4 - removed);
        // The text file's name holds "_" too, so it shows that only .csv files are candidates.
        QCOMPARE(QDir(folder).entryList({"*.txt"}, QDir::Files).size(), 1);
        // A missing folder is reported in the log with its device path, and the call simply
        // returns.
        CsvFile::getInstance()->delCsvFile("/root/MV410/qcCsvFile/absent", "_", false);
        QVERIFY(mainLog().contains("/root/MV410/qcCsvFile/absent is not exists "));
    }
};

MV410_TEST_GUILESS_MAIN(TestCsvFile)
#include "tst_csvfile.moc"
