/*
 * Tests the logging from its start to its files: a test switches it on with spdlog_init(), logs,
 * and reads the files back from the start folder below the sandbox root. What reaches standard
 * output is caught by a descriptor swap and compared as exact bytes. cleanup() switches logging
 * off after each test, so the next spdlog_init() starts anew.
 */
#include "Platform/Platform.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

// Captures what the process writes to standard output while it lives.
class StdoutCapture
{
public:
    // The capture lasts until finish(), which must be called once: it restores the descriptor and
    // closes the file. Flushing first keeps text already buffered out of the capture.
    StdoutCapture()
    {
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        m_file = std::tmpfile();
        dup2(fileno(m_file), STDOUT_FILENO);
    }
    QByteArray finish()
    {
        // Flushed while the descriptor still points to the temporary file; later, the buffered
        // text would go to the real output.
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
        // The redirected writes moved the offset this stream shares, so reading has to start over
        // at 0.
        std::rewind(m_file);
        QByteArray out;
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, m_file)) > 0)
            out.append(buf, int(n));
        std::fclose(m_file);
        return out;
    }

private:
    int m_saved = -1;
    FILE *m_file = nullptr;
};

class TestLog : public QObject
{
    Q_OBJECT

private:
    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        // A file that cannot be opened reads as empty, so finding text in it also proves that it
        // exists.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QString logRoot() { return Platform::path("/root/MV410/logs"); }

private slots:
    // Also follows tests that have already called spdlog_deinit(), so a second call in a row must
    // do no harm.
    void cleanup() { spdlog_deinit(); }

    void startFolderHoldsTheEightLoggers()
    {
        spdlog_init();
        const QString folder = mv410log::currentLogFolder();
        const QString day = QDate::currentDate().toString("yyyyMMdd");
        // Anchored at the end only, since the sandbox root comes first; a match ends like
        // 20240131/20240131_142530.
        QVERIFY2(QRegularExpression("/root/MV410/logs/" + day + "/" + day + "_\\d{6}$").match(folder).hasMatch(),
                 qPrintable(folder));
        QVERIFY(folder.startsWith(TestSandbox::current()->root()));
        const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files, (QStringList{"algo.txt", "cloud.txt", "elec.txt", "led.txt", "main.txt", "mcu.txt", "orbis.txt",
                                     "sql.txt"}));
        QVERIFY(readFile(folder + "/main.txt").contains("MV410 start"));
    }

    void lineFormatAndStdout()
    {
        spdlog_init();
        const QString folder = mv410log::currentLogFolder();
        StdoutCapture capture;
        // The braces must come out unchanged: the message is text, not a format string.
        LOG_INFO("main", "hello main {}");
        LOG_INFO("elec", "hello elec");
        const QByteArray out = capture.finish();
        // Only "main" echoes to standard output, and there without the prefix its file lines
        // carry.
        QCOMPARE(out, QByteArray("hello main {}\n"));

        const QList<QByteArray> lines = readFile(folder + "/main.txt").split('\n');
        QByteArray mainLine;
        for (const QByteArray &l : lines)
            if (l.contains("hello main"))
                mainLine = l;
        // The source part allows no slash, so a full path in place of the bare file name fails.
        const QRegularExpression pattern(
            R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] \[I\] \[thread \d+\] \[[^/\]]+:\d+\] .*$)");
        QVERIFY2(pattern.match(QString::fromUtf8(mainLine)).hasMatch(), mainLine);
        QVERIFY2(mainLine.contains("[tst_log.cpp:") && mainLine.endsWith("] hello main {}"), mainLine);
        QVERIFY(readFile(folder + "/elec.txt").contains("] hello elec"));
    }

    void qtMessagesGoToMain()
    {
        spdlog_init();
        qWarning("w1");
        qInfo("i1");
        qCritical("c1");
        const QByteArray text = readFile(mv410log::currentLogFolder() + "/main.txt");
        QVERIFY(text.contains("] Warning: w1\n"));
        QVERIFY(text.contains("] Info: i1\n"));
        QVERIFY(text.contains("] Critical: c1\n"));
    }

    void callsWhileOffWriteNoFile()
    {
        spdlog_init();
        // Kept from before the switch-off, as the checks below read this folder's files.
        const QString first = mv410log::currentLogFolder();
        spdlog_deinit();
        StdoutCapture capture;
        LOG_INFO("main", "while off");
        LOG_INFO("mcu", "mcu while off");
        QCOMPARE(capture.finish(), QByteArray("while off\n"));
        QVERIFY(!readFile(first + "/main.txt").contains("while off"));
        QVERIFY(!readFile(first + "/mcu.txt").contains("while off"));

        QTest::qWait(1100); // a new second gives a new start folder
        spdlog_init();
        QVERIFY(mv410log::currentLogFolder() != first);
        LOG_INFO("mcu", "mcu again");
        QVERIFY(readFile(mv410log::currentLogFolder() + "/mcu.txt").contains("mcu again"));
    }

    void rotation()
    {
        spdlog_init();
        const QString folder = mv410log::currentLogFolder();
        const QString chunk(1024, QChar('x'));
        // 6144 lines of 1024 characters make 6 MiB before prefixes: more than one 5 MiB file
        // holds, less than two, so exactly one older part appears.
        for (int i = 0; i < 6 * 1024; ++i)
            LOG_INFO("elec", chunk);
        // Older parts carry their number after the whole file name.
        QVERIFY(QFile::exists(folder + "/elec.txt.1"));
        QVERIFY(!QFile::exists(folder + "/elec.1.txt"));
        QVERIFY(!QFile::exists(folder + "/elec.txt.2"));
        QVERIFY(QFileInfo(folder + "/elec.txt").size() <= 5 * 1024 * 1024);
        QVERIFY(QFileInfo(folder + "/elec.txt.1").size() <= 5 * 1024 * 1024);
        // Together more than the bare text, so the rotation lost nothing.
        QVERIFY(QFileInfo(folder + "/elec.txt").size() + QFileInfo(folder + "/elec.txt.1").size() > 6 * 1024 * 1024);
        // The oldest part beyond the fourth is dropped.
        for (int i = 0; i < 20 * 1024; ++i)
            LOG_INFO("elec", chunk);
        // Now 26 MiB have been logged, while the current file and four parts hold at most 25 MiB.
        QVERIFY(QFile::exists(folder + "/elec.txt.4"));
        QVERIFY(!QFile::exists(folder + "/elec.txt.5"));
    }

    void unwritableFolderDoesNotCrash()
    {
        // A file where the day folder should be: no logger can open its file.
        const QString day = logRoot() + "/" + QDate::currentDate().toString("yyyyMMdd");
        // Earlier tests may have left today's folder, and a file cannot be opened under the name
        // of a folder.
        QDir(day).removeRecursively();
        QFile blocker(day);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        spdlog_init();
        StdoutCapture capture;
        LOG_INFO("main", "still here");
        LOG_INFO("algo", "nowhere");
        QCOMPARE(capture.finish(), QByteArray("still here\n"));
        spdlog_deinit();
        // The name must be free again: the "today" row of pruning() makes a folder of it.
        QFile::remove(day);
    }

    void pruning_data()
    {
        QTest::addColumn<int>("ageDays");
        QTest::addColumn<bool>("kept");
        // The two sides of the limit: 180 days is the first age to go.
        QTest::newRow("180 days") << 180 << false;
        QTest::newRow("179 days") << 179 << true;
        QTest::newRow("today") << 0 << true;
    }
    void pruning()
    {
        QFETCH(int, ageDays);
        QFETCH(bool, kept);
        // The folder is created now, so only its name tells its age.
        const QString old = logRoot() + "/" + QDate::currentDate().addDays(-ageDays).toString("yyyyMMdd");
        // The subfolder makes the day folder non-empty, so removing it has to be recursive.
        QVERIFY(QDir().mkpath(old + "/sub"));
        // A name that is no date must survive in every row.
        const QString word = logRoot() + "/notadate";
        QVERIFY(QDir().mkpath(word));
        spdlog_init();
        QCOMPARE(QFileInfo::exists(old), kept);
        QVERIFY(QFileInfo::exists(word));
    }
};

MV410_TEST_GUILESS_MAIN(TestLog)
#include "tst_log.moc"
