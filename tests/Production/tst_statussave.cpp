/*
 * Checks that the production status record keeps its 92-byte form between memory and disk,
 * comparing raw bytes instead of single fields. The slots share one StatusSave instance and one
 * file, so those that depend on earlier contents first remove or rewrite the file and read it
 * again. The usual path is to prepare the file, call readStatusFile, change a copy of the record,
 * hand it to saveProStatus and compare the file. Offsets and scaling to 16-bit values are checked
 * without touching the disk.
 */
#include "Platform/Platform.h"
#include "TestSandbox.h"
#include "Util/Production/StatusSave.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cstring>

namespace {

// A missing file and an empty one both give an empty array.
QByteArray fileBytes()
{
    QFile file(StatusSave::filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the folder first, since opening a file doesn't. A failed check leaves only this helper:
// the failure is recorded, but the calling slot carries on.
void writeFile(const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(StatusSave::filePath()).path());
    QFile file(StatusSave::filePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray recordBytes(const ProductionStatus &status)
{
    return QByteArray(reinterpret_cast<const char *>(&status), sizeof status);
}

} // namespace

class TestStatusSave : public QObject
{
    Q_OBJECT

private slots:
    void layout()
    {
        ProductionStatus s;
        std::memset(&s, 0, sizeof s);
        // These odd offsets hold only for a packed record. With natural alignment the 16-bit
        // normalPressure would move from 15 to 16, and existing files would be read wrongly.
        QCOMPARE(int(reinterpret_cast<char *>(&s.normalPressure) - reinterpret_cast<char *>(&s)), 15);
        QCOMPARE(int(reinterpret_cast<char *>(&s.ntcTemp) - reinterpret_cast<char *>(&s)), 39);
        QCOMPARE(int(reinterpret_cast<char *>(&s.ledValue) - reinterpret_cast<char *>(&s)), 41);
        QCOMPARE(int(reinterpret_cast<char *>(&s.pumpPeriod) - reinterpret_cast<char *>(&s)), 73);
        QCOMPARE(int(reinterpret_cast<char *>(&s.codeReader) - reinterpret_cast<char *>(&s)), 83);
        // Little-endian 16-bit values.
        s.normalPressure[0] = -2;
        // -2 is 0xFFFE, so the low byte FE stands at offset 15 and FF at 16.
        QCOMPARE(recordBytes(s).mid(15, 2), QByteArray("\xFE\xFF", 2));
    }

    void loading_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("loaded");
        QByteArray fifty(50, '\x01');
        QTest::newRow("no file") << QByteArray() << QByteArray(92, '\0');
        // A short file fills the front of the record and the rest is zero: 50 + 42 = 92.
        QTest::newRow("50 bytes") << fifty << fifty + QByteArray(42, '\0');
        QTest::newRow("92 bytes") << QByteArray(92, '\x02') << QByteArray(92, '\x02');
        // One byte too many and nothing of the file is used, not even its first 92 bytes.
        QTest::newRow("93 bytes") << QByteArray(93, '\x01') << QByteArray(92, '\0');
    }
    void loading()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, loaded);
        StatusSave *save = StatusSave::getInstance();
        ProductionStatus zero;
        std::memset(&zero, 0, sizeof zero);
        // Clears what the previous row left in the shared instance. The file this writes is
        // removed next, so an empty row really starts without one.
        save->saveProStatus(zero);
        QFile::remove(StatusSave::filePath());
        if (!file.isEmpty())
            writeFile(file);
        save->readStatusFile();
        QCOMPARE(recordBytes(save->getProStatus()), loaded);
        // Whatever was read, the next store writes the whole record.
        QVERIFY(save->saveProStatus(save->getProStatus()));
        QCOMPARE(fileBytes(), loaded);
    }

    void storingOneStep()
    {
        QFile::remove(StatusSave::filePath());
        StatusSave *save = StatusSave::getInstance();
        save->readStatusFile();
        ProductionStatus status = save->getProStatus();
        status.pressureHighChk = 1;
        QVERIFY(save->saveProStatus(status));
        QByteArray expected(92, '\0');
        // pressureHighChk is the single byte at offset 5; the other 91 must stay zero.
        expected[5] = 1;
        QCOMPARE(fileBytes(), expected);
    }

    void unusedBytesSurvive()
    {
        QByteArray file(92, '\0');
        // Each byte holds its own index, so a lost or shifted one shows up. Bytes 61 to 72 end
        // right before pumpPeriod at 73, and 81 and 82 lie right before codeReader at 83.
        for (int i = 61; i <= 72; ++i)
            file[i] = char(i);
        file[81] = 'x';
        file[82] = 'y';
        writeFile(file);
        StatusSave *save = StatusSave::getInstance();
        save->readStatusFile();
        ProductionStatus status = save->getProStatus();
        status.ntcChk = 2;
        QVERIFY(save->saveProStatus(status));
        file[6] = 2;
        QCOMPARE(fileBytes(), file);
    }

    void unwritableFolder()
    {
        StatusSave *save = StatusSave::getInstance();
        const QString folder = QFileInfo(StatusSave::filePath()).path();
        const QString aside = folder + ".aside";
        // The folder has to exist by now, or the rename fails and the slot ends here.
        QVERIFY(QDir().rename(folder, aside));
        // The folder is a plain file: nothing can be created in it (not even by root).
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ProductionStatus status = save->getProStatus();
        status.cameraChk = 1;
        QVERIFY(!save->saveProStatus(status));
        // The new record is current in memory all the same.
        QCOMPARE(int(save->getProStatus().cameraChk), 1);
        // The blocking file goes first, because the rename back fails while something holds that
        // name.
        QVERIFY(QFile::remove(folder));
        QVERIFY(QDir().rename(aside, folder));
    }

    void scaledValues_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("stored");
        // Values are stored in hundredths with the rest cut off: 12.349 gives 1234.9 and so 1234.
        // For -3.709, rounding down would give -371 instead of -370.
        QTest::newRow("positive") << 12.349 << 1234;
        QTest::newRow("negative truncates toward zero") << -3.709 << -370;
        // 400.0 would be 40000, which wraps to -25536 in a signed 16-bit field without the limit.
        QTest::newRow("above the range saturates") << 400.0 << 32767;
        QTest::newRow("below the range saturates") << -400.0 << -32768;
    }
    void scaledValues()
    {
        QFETCH(double, value);
        QFETCH(int, stored);
        QCOMPARE(int(StatusSave::scaledValue(value)), stored);
    }
};

MV410_TEST_GUILESS_MAIN(TestStatusSave)
#include "tst_statussave.moc"
