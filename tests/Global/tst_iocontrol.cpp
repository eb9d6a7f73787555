// The controller board's supply switch through sysfs GPIO 271 (inside the device sandbox).
#include "Global/IoControl.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>
#include <thread>

namespace {

QString gpio(const QString &rest = QString())
{
    return Platform::path(QStringLiteral("/sys/class/gpio")) + rest;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A stand-in for the kernel's gpio driver. The export and direction files are pipes, so each
// write is seen whole and in order; exporting makes the value file appear before the
// direction pipe is read, so the writer, held in its open of the direction file, finds it.
class FakeKernel
{
public:
    FakeKernel()
    {
        QFile::remove(gpio("/export"));
        QDir(gpio("/gpio271")).removeRecursively();
        QDir().mkpath(gpio("/gpio271"));
        mkfifo(QFile::encodeName(gpio("/export")).constData(), 0600);
        mkfifo(QFile::encodeName(gpio("/gpio271/direction")).constData(), 0600);
        m_thread = std::thread([this] {
            QFile exp(gpio("/export"));
            if (!exp.open(QIODevice::ReadOnly))
                return;
            writes << "export=" + exp.readAll();
            QFile value(gpio("/gpio271/value"));
            if (value.open(QIODevice::WriteOnly))
                value.write("0");
            value.close();
            QFile dir(gpio("/gpio271/direction"));
            if (!dir.open(QIODevice::ReadOnly))
                return;
            writes << "direction=" + dir.readAll();
        });
    }
    ~FakeKernel()
    {
        if (m_thread.joinable())
            m_thread.join();
        QFile::remove(gpio("/export"));
        QFile::remove(gpio("/gpio271/direction"));
    }
    void join() { m_thread.join(); }

    QList<QByteArray> writes;

private:
    std::thread m_thread;
};

} // namespace

class TestIoControl : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QDir(gpio("/gpio271")).removeRecursively();
        QDir().mkpath(gpio("/gpio271"));
        QFile::remove(gpio("/export"));
        writeFile(gpio("/export"), "");
    }

    void onWithLineExportedWritesOnlyTheValue()
    {
        writeFile(gpio("/gpio271/direction"), "in");
        writeFile(gpio("/gpio271/value"), "0");
        IoControl::switchMcuPower(true);
        QCOMPARE(readAll(gpio("/gpio271/value")), QByteArray("1"));
        QCOMPARE(readAll(gpio("/gpio271/direction")), QByteArray("in"));
        QCOMPARE(readAll(gpio("/export")), QByteArray(""));
    }

    void onWithoutTheLineExportsAndSetsItUp()
    {
        FakeKernel kernel;
        IoControl::switchMcuPower(true);
        kernel.join();
        QCOMPARE(kernel.writes, (QList<QByteArray>{"export=271", "direction=out"}));
        QCOMPARE(readAll(gpio("/gpio271/value")), QByteArray("1"));
    }

    void onStopsWhereAFileCannotBeOpened()
    {
        // The export file is writable but nothing appears: direction and value are not
        // reachable (no folder), so the call ends quietly after the export.
        QDir(gpio("/gpio271")).removeRecursively();
        IoControl::switchMcuPower(true);
        QCOMPARE(readAll(gpio("/export")), QByteArray("271"));
        QVERIFY(!QFile::exists(gpio("/gpio271/value")));
    }

    void offWithoutTheLineWritesNothing()
    {
        QDir(gpio("/gpio271")).removeRecursively();
        IoControl::switchMcuPower(false);
        QVERIFY(!QFile::exists(gpio("/gpio271")));
        QCOMPARE(readAll(gpio("/export")), QByteArray(""));
    }

    void offWritesZeroWhateverTheDirection_data()
    {
        QTest::addColumn<QByteArray>("direction");
        QTest::newRow("out") << QByteArray("out");
        QTest::newRow("in") << QByteArray("in");
    }
    void offWritesZeroWhateverTheDirection()
    {
        QFETCH(QByteArray, direction);
        writeFile(gpio("/gpio271/direction"), direction);
        writeFile(gpio("/gpio271/value"), "1");
        IoControl::switchMcuPower(false);
        QCOMPARE(readAll(gpio("/gpio271/value")), QByteArray("0"));
        QCOMPARE(readAll(gpio("/gpio271/direction")), direction);
    }
};

MV410_TEST_GUILESS_MAIN(TestIoControl)
#include "tst_iocontrol.moc"
