// The LIS sender against the simulated LIS: connection upkeep (first attempt, invalid
// addresses, a listener that never answers, the active network card changing, the peer
// closing), the send queue with its marks and outcome signals, and the refill from the
// database. The blocks are read back from the simulator's log, the marks with sqlite3.

#include "Config/Config.h"
#include "Database/SentMarks.h"
#include "Database/SqlInit.h"
#include "Lis/LisThread.h"
#include "LisSim.h"
#include "Platform/Platform.h"
#include "TestFiles.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTcpServer>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

using ReportPtr = QSharedPointer<TestReport>;

QString dbPath()
{
    return Platform::appDir() + "/Database/MV410.db";
}

QStringList sqlite(const QString &statement)
{
    QProcess p;
    p.start("sqlite3", {"-cmd", ".timeout 5000", dbPath(), statement});
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return {"<sqlite3 failed: " + QString::fromUtf8(p.readAllStandardError()) + ">"};
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

void setLis(const QString &ip, int port)
{
    Config::writeIniPara("Lis", {"ServerIP", "ServerPort"}, {ip, port}, INIT_INI_PATH);
}

// A stored valid two-item report (or the given lists).
ReportPtr storeReport(const QString &pid, bool valid = true, const QString &items = "aPTT;PT",
                      const QString &results = "30.0s;12.5s", const QDateTime &end = QDateTime::currentDateTime())
{
    auto r = ReportPtr::create();
    r->pid = pid;
    r->animalType = "Dog";
    r->animalName = "Rex";
    r->animalSexual = "雄性";
    r->animalAge = "3";
    r->sampleType = "Plasma";
    r->Lot = "1071ZZ0101";
    r->testEndDT = end;
    r->subItemName = items;
    r->testResult = results;
    r->referenceRange = "20.0~40.0;8.0~12.0";
    r->sliderValue = "50.00;60.00";
    r->visible = true;
    r->isValid = valid;
    r->isError = !valid;
    r->isSendLis = false;
    r->isSendOrbis = false;
    const QSqlError e = qx::dao::insert(r);
    if (e.type() != QSqlError::NoError)
        qWarning() << "insert" << e.text();
    return r;
}

QString ids(const QList<ReportPtr> &reports)
{
    QStringList out;
    for (const ReportPtr &r : reports)
        out << QString::number(r->id);
    return out.join(',');
}

// MSH-10 of each captured block.
QStringList controlIds(const QList<QByteArray> &blocks)
{
    QStringList out;
    for (const QByteArray &b : blocks)
        out << QString::fromUtf8(b.mid(1)).section('\r', 0, 0).split('|').value(9);
    return out;
}

// The signals of a worker, as delivered to the test's thread, with their times.
class Recorder : public QObject
{
public:
    explicit Recorder(LisThread *lis)
    {
        clock.start();
        connect(lis, &LisThread::sigConnect, this, [this](bool up) { links << qMakePair(up, clock.elapsed()); });
        connect(lis, &LisThread::sigSendEnd, this,
                [this](bool ok, const QString &text) { ends << qMakePair(ok, text); });
    }
    QElapsedTimer clock;
    QList<QPair<bool, qint64>> links;
    QList<QPair<bool, QString>> ends;
};

// Messages of the "orbis" log file written so far.
QString orbisLog()
{
    QFile f(mv410log::currentLogFolder() + "/orbis.txt");
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Local ports of the sockets in SYN-SENT state towards 127.0.0.1:`port` (the kernel's table).
QSet<QString> pendingConnects(int port)
{
    QSet<QString> out;
    QFile f("/proc/net/tcp");
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const QString remote = QString("0100007F:%1").arg(port, 4, 16, QChar('0')).toUpper();
    for (const QByteArray &raw : f.readAll().split('\n')) {
        const QStringList cols = QString::fromLatin1(raw).simplified().split(' ');
        if (cols.size() > 3 && cols.at(2) == remote && cols.at(3) == "02")
            out << cols.at(1);
    }
    return out;
}

void stageCards(const QString &running)
{
    const QString sim = TestSandbox::current()->root() + "/etc/sim/";
    QFile script(sim + "ifconfig");
    if (!script.exists()) {
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n"
                     "if [ -f \"$0.$1\" ]; then echo \"$1: flags=4163<UP,BROADCAST,RUNNING,MULTICAST>  mtu 1500\"; fi\n"
                     "exit 0\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    for (const QString card : {"eth0", "wlan0"}) {
        QFile flag(sim + "ifconfig." + card);
        if (card == running) {
            QVERIFY(flag.open(QIODevice::WriteOnly));
        } else {
            flag.remove();
        }
    }
}

} // namespace

class TestLisThread : public QObject
{
    Q_OBJECT

private:
    LisSim m_sim;
    std::unique_ptr<LisThread> m_lis;
    std::unique_ptr<Recorder> m_rec;

    void waitLink(bool up, int timeoutMs = 7000) { QTRY_VERIFY_WITH_TIMEOUT(m_lis->isConnected() == up, timeoutMs); }
    // A worker of the test's own, started anew (its first attempt comes at its first tick).
    void startWorker()
    {
        m_rec.reset();
        m_lis.reset(new LisThread);
        m_rec.reset(new Recorder(m_lis.get()));
        m_lis->start();
    }

private slots:
    void initTestCase()
    {
        spdlog_init();
        sqlInit("MV410.db");
        Config::writeIniPara("DeviceOption", {"SNcode"}, {"SN0001"}, INIT_INI_PATH);
        QVERIFY(m_sim.start());
    }
    // Each function starts from the worker linked (or linking) to the simulator with the usual
    // settings, whichever functions ran before it.
    void init()
    {
        setLis("127.0.0.1", m_sim.port());
        Config::writeIniPara("AreaConfig", {"LisEn"}, {true}, INIT_INI_PATH);
        Config::writeIniPara("Lis", {"DebugLog"}, {false}, INIT_INI_PATH);
        if (!m_lis)
            startWorker();
    }
    void cleanupTestCase()
    {
        m_rec.reset();
        m_lis.reset();
        m_sim.stop();
        spdlog_deinit();
    }

    // The first attempt waits for the first tick; a worker that LisEn keeps off never connects.
    void firstAttemptAtTheFirstTick()
    {
        setLis("127.0.0.1", m_sim.port());
        Config::writeIniPara("AreaConfig", {"LisEn"}, {false}, INIT_INI_PATH);
        LisThread off;
        off.start();
        Config::writeIniPara("AreaConfig", {"LisEn"}, {true}, INIT_INI_PATH);

        startWorker();
        const int connects = m_sim.count("connect");
        m_lis->start(); // again: no second thread, no second connection
        QTRY_COMPARE_WITH_TIMEOUT(m_rec->links.size(), 1, 8000);
        QCOMPARE(m_rec->links.at(0).first, true);
        QVERIFY2(m_rec->links.at(0).second >= 4500 && m_rec->links.at(0).second <= 5500,
                 qPrintable(QString::number(m_rec->links.at(0).second)));
        QVERIFY(m_lis->isConnected());

        QTest::qWait(1500);
        QCOMPARE(m_sim.count("connect"), connects + 1);
        QVERIFY(!off.isConnected());
        const ReportPtr r = storeReport("OFF-1");
        QVERIFY(!off.sendResultToLis({r}, true));
        QCOMPARE(off.getQueueSize(), 0);
    }

    // Two valid reports: two blocks in queue order, both marked, one outcome signal with
    // notification and none without. The LIS mark leaves the hub's column of the row alone.
    void queueSentInOrderAndMarked_data()
    {
        QTest::addColumn<bool>("notify");
        QTest::newRow("notify") << true;
        QTest::newRow("quiet") << false;
    }
    void queueSentInOrderAndMarked()
    {
        QFETCH(bool, notify);
        waitLink(true);
        const ReportPtr r1 = storeReport("SN-A");
        const ReportPtr r2 = storeReport("SN-B");
        // The hub marked r1 after the page handed it over; the in-memory record does not know.
        sqlite(QString("UPDATE TestReport SET isSendOrbis = 1 WHERE id = %1").arg(r1->id));
        const int before = m_sim.count("block");
        m_rec->ends.clear();
        const QDateTime sent = QDateTime::currentDateTime();
        QVERIFY(m_lis->sendResultToLis({r1, r2}, notify));
        QTRY_COMPARE_WITH_TIMEOUT(m_sim.count("block"), before + 2, 5000);
        const QList<QByteArray> blocks = m_sim.blocks().mid(before);
        QCOMPARE(controlIds(blocks), ids({r1, r2}).split(','));
        QTRY_COMPARE_WITH_TIMEOUT(
            sqlite(QString("select isSendLis, isSendOrbis from TestReport where id in (%1) order by id")
                       .arg(ids({r1, r2}))),
            (QStringList{"1|1", "1|0"}), 5000);
        if (notify) {
            QTRY_COMPARE_WITH_TIMEOUT(m_rec->ends.size(), 1, 5000);
            QCOMPARE(m_rec->ends.at(0), qMakePair(true, QString("上传LIS成功")));
        }
        QTest::qWait(300);
        QCOMPARE(m_rec->ends.size(), notify ? 1 : 0);
        QCOMPARE(m_lis->getQueueSize(), 0);

        // The block as the LIS sees it.
        const QByteArray b = blocks.at(0);
        QCOMPARE(b.at(0), '\x0b');
        QVERIFY(b.endsWith("\x1c\x0d"));
        const QString text = QString::fromUtf8(b.mid(1, b.size() - 3));
        QCOMPARE(text.count('\r'), 5);
        QVERIFY(!text.contains('\n'));
        QVERIFY(text.startsWith("MSH|^~\\&|1|"));
        QStringList segments = text.split('\r');
        QCOMPARE(segments.takeLast(), QString());
        QList<int> counts;
        for (const QString &s : segments)
            counts << s.split('|').size();
        QCOMPARE(counts, (QList<int>{21, 32, 49, 25, 25}));
        const QStringList msh = segments.at(0).split('|');
        QCOMPARE(msh.at(3), QString("8"));
        QVERIFY(QRegularExpression("^\\d{14}$").match(msh.at(6)).hasMatch());
        const QDateTime stamp = QDateTime::fromString(msh.at(6), "yyyyMMddhhmmss");
        QVERIFY2(qAbs(stamp.secsTo(sent)) <= 2, qPrintable(msh.at(6)));
        QCOMPARE(msh.mid(8, 5), (QStringList{"ORU^R01", QString::number(r1->id), "P", "2.3.1", "SN0001"}));
        QCOMPARE(msh.at(15), QString("0"));
        QCOMPARE(msh.at(17), QString("utf-8"));
        QCOMPARE(segments.at(1).split('|').at(3), QString("SN-A"));
        QCOMPARE(segments.at(2).split('|').at(4), QString("1^1"));
        QCOMPARE(segments.at(3).split('|').at(1), QString("1"));
        QCOMPARE(segments.at(4).split('|').at(1), QString("1"));
        QCOMPARE(m_sim.count("stray"), 0);

        // The log names the report and the byte count, never the message itself.
        const QString log = orbisLog();
        QVERIFY(log.contains(QString("LisThread::socketSend id:%1 bytes:%2").arg(r1->id).arg(b.size())));
        QVERIFY(!log.contains("MSH|"));
    }

    // An invalid report ends the run with its signal; the valid one behind it waits for the
    // next run, and a refill does nothing while it waits.
    void invalidReportEndsTheRun()
    {
        waitLink(true);
        const ReportPtr bad = storeReport("BAD", false, "PT", "E011");
        const ReportPtr good = storeReport("GOOD");
        const int before = m_sim.count("block");
        m_rec->ends.clear();
        QVERIFY(m_lis->sendResultToLis({bad, good}, true));
        QTRY_COMPARE_WITH_TIMEOUT(m_rec->ends.size(), 1, 5000);
        QCOMPARE(m_rec->ends.at(0), qMakePair(false, QString("检测结果无效，无法上传LIS")));
        QCOMPARE(m_lis->getQueueSize(), 1);
        m_lis->searchResult();
        QTest::qWait(300);
        QCOMPARE(m_lis->getQueueSize(), 1);
        QCOMPARE(m_sim.count("block"), before);

        QVERIFY(m_lis->sendResultToLis({}, true));
        QTRY_COMPARE_WITH_TIMEOUT(m_sim.count("block"), before + 1, 5000);
        QCOMPARE(controlIds(m_sim.blocks().mid(before)), QStringList{QString::number(good->id)});
        QTRY_COMPARE_WITH_TIMEOUT(m_rec->ends.size(), 2, 5000);
        QCOMPARE(m_rec->ends.at(1).first, true);
        QCOMPARE(sqlite(QString("select isSendLis from TestReport where id in (%1) order by id").arg(ids({bad, good}))),
                 (QStringList{"0", "1"}));
    }

    // A report whose lists do not fit is passed over unmarked; the run still succeeds.
    void shortListsPassedOver()
    {
        waitLink(true);
        const ReportPtr odd = storeReport("ODD", true, "aPTT;PT", "30.0s");
        const ReportPtr next = storeReport("NEXT");
        const int before = m_sim.count("block");
        m_rec->ends.clear();
        QVERIFY(m_lis->sendResultToLis({odd, next}, true));
        QTRY_COMPARE_WITH_TIMEOUT(m_rec->ends.size(), 1, 5000);
        QCOMPARE(m_rec->ends.at(0), qMakePair(true, QString("上传LIS成功")));
        QCOMPARE(controlIds(m_sim.blocks().mid(before)), QStringList{QString::number(next->id)});
        QCOMPARE(sqlite(QString("select isSendLis from TestReport where id in (%1) order by id").arg(ids({odd, next}))),
                 (QStringList{"0", "1"}));
    }

    // The link goes down between the hand-over and the run: the write fails, that report
    // stays unmarked and the ones behind it stay queued. Once down, nothing is queued.
    void writeAfterTheLinkWentDown()
    {
        waitLink(true);
        const ReportPtr r3 = storeReport("LOST");
        const ReportPtr r4 = storeReport("WAITS");
        const int before = m_sim.count("block");
        m_rec->ends.clear();
        QVERIFY(m_lis->disconnect());
        QVERIFY(m_lis->sendResultToLis({r3, r4}, true)); // still up: the close comes 10 ms later
        QTRY_COMPARE_WITH_TIMEOUT(m_rec->ends.size(), 1, 5000);
        QCOMPARE(m_rec->ends.at(0), qMakePair(false, QString("上传LIS失败")));
        QVERIFY(!m_lis->isConnected());
        QCOMPARE(m_lis->getQueueSize(), 1);
        QVERIFY(!m_lis->sendResultToLis({r3}, true));
        QCOMPARE(m_lis->getQueueSize(), 1);
        QCOMPARE(m_sim.count("block"), before);
        QCOMPARE(sqlite(QString("select isSendLis from TestReport where id in (%1)").arg(ids({r3, r4}))),
                 (QStringList{"0", "0"}));

        // The next tick reconnects; the waiting report goes with the next run.
        waitLink(true);
        QVERIFY(m_lis->sendResultToLis({}, false));
        QTRY_COMPARE_WITH_TIMEOUT(m_sim.count("block"), before + 1, 5000);
        QCOMPARE(controlIds(m_sim.blocks().mid(before)), QStringList{QString::number(r4->id)});
    }

    // The LIS closes the link: the worker notices, refuses hand-overs, and reconnects at a tick.
    void peerClosesTheLink()
    {
        waitLink(true);
        m_rec->links.clear();
        QVERIFY(m_sim.say("drop").startsWith("ok dropped 1"));
        QTRY_COMPARE_WITH_TIMEOUT(m_rec->links.size(), 1, 3000);
        QCOMPARE(m_rec->links.at(0).first, false);
        const ReportPtr r = storeReport("LATER");
        QVERIFY(!m_lis->sendResultToLis({r}, true));
        QCOMPARE(m_lis->getQueueSize(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_rec->links.size(), 2, 6000);
        QCOMPARE(m_rec->links.at(1).first, true);
        QVERIFY(m_rec->links.at(1).second - m_rec->links.at(0).second <= 5500);
    }

    // The refill takes every report the LIS has not had, oldest test end first.
    void refillFromTheDatabase()
    {
        waitLink(true);
        sqlite("UPDATE TestReport SET isSendLis = 1");
        const QDateTime t0(QDate(2025, 6, 1), QTime(8, 0));
        const ReportPtr late = storeReport("LATE", true, "aPTT;PT", "30.0s;12.5s", t0.addSecs(600));
        const ReportPtr early = storeReport("EARLY", true, "aPTT;PT", "30.0s;12.5s", t0);
        const ReportPtr never = storeReport("NULL", true, "aPTT;PT", "30.0s;12.5s", t0.addSecs(300));
        sqlite(QString("UPDATE TestReport SET isSendLis = NULL WHERE id = %1").arg(never->id));
        const int before = m_sim.count("block");
        m_lis->searchResult();
        QTRY_COMPARE_WITH_TIMEOUT(m_sim.count("block"), before + 3, 5000);
        QCOMPARE(controlIds(m_sim.blocks().mid(before)), ids({early, never, late}).split(','));
        QTRY_COMPARE_WITH_TIMEOUT(sqlite("select count(*) from TestReport where isSendLis is not 1"), QStringList{"0"},
                                  5000);
    }

    // A report sent whose mark the storage refuses is taken all the same: the refill does not
    // send it again, and the mark is written at a tick once the storage takes it.
    void markHeldWhileTheStorageRefuses()
    {
        waitLink(true);
        sqlite("UPDATE TestReport SET isSendLis = 1");
        const ReportPtr report = storeReport("HELD");
        const int before = m_sim.count("block");
        {
            TestFiles::StorageRefusal storage;
            QVERIFY(storage.refuse(Platform::appDir() + "/Database"));
            QVERIFY(m_lis->sendResultToLis({report}, false));
            QTRY_COMPARE_WITH_TIMEOUT(m_sim.count("block"), before + 1, 5000);
            QTRY_COMPARE_WITH_TIMEOUT(SentMarks::held(SentMarks::Lis), 1, 5000);
            const int from = orbisLog().size();
            m_lis->searchResult();
            QVERIFY(orbisLog().mid(from).contains("] Lis reportList:0\n"));
            QCOMPARE(sqlite(QString("select isSendLis from TestReport where id = %1").arg(report->id)),
                     QStringList{"0"});
            storage.lift();
        }
        QTRY_COMPARE_WITH_TIMEOUT(sqlite(QString("select isSendLis from TestReport where id = %1").arg(report->id)),
                                  QStringList{"1"}, 7000);
        QCOMPARE(SentMarks::held(SentMarks::Lis), 0);
        QCOMPARE(m_sim.count("block"), before + 1);
        QCOMPARE(controlIds(m_sim.blocks().mid(before)), QStringList{QString::number(report->id)});
    }

    // The message text reaches the log only with the debug switch.
    void debugSwitchLogsTheText()
    {
        waitLink(true);
        Config::writeIniPara("Lis", {"DebugLog"}, {true}, INIT_INI_PATH);
        const ReportPtr r = storeReport("DEBUG");
        const int logSize = orbisLog().size();
        QVERIFY(m_lis->sendResultToLis({r}, false));
        QTRY_VERIFY_WITH_TIMEOUT(orbisLog().mid(logSize).contains("PID|1||DEBUG|"), 5000);
        Config::writeIniPara("Lis", {"DebugLog"}, {false}, INIT_INI_PATH);
    }

    // A change of the active network card drops the link; it comes back over the new card.
    void activeCardChange()
    {
        waitLink(true);
        // From the card the link runs over now (none, or the one an earlier run left) to the
        // other one, and back to the first.
        const bool onEth0 = QFile::exists(TestSandbox::current()->root() + "/etc/sim/ifconfig.eth0");
        const QString first = onEth0 ? "wlan0" : "eth0";
        const QString second = onEth0 ? "eth0" : "wlan0";
        stageCards(first);
        QTRY_VERIFY_WITH_TIMEOUT(!m_lis->isConnected(), 7000);
        waitLink(true);
        QTRY_VERIFY_WITH_TIMEOUT(orbisLog().contains("lisSocket connected " + first), 3000);
        // The link's "up" for the first card has arrived before the record starts over.
        QTRY_VERIFY_WITH_TIMEOUT(!m_rec->links.isEmpty() && m_rec->links.last().first, 3000);
        m_rec->links.clear();
        const int logSize = orbisLog().size();
        stageCards(second);
        QTRY_COMPARE_WITH_TIMEOUT(m_rec->links.size(), 1, 7000);
        QCOMPARE(m_rec->links.at(0).first, false);
        QTRY_COMPARE_WITH_TIMEOUT(m_rec->links.size(), 2, 7000);
        QCOMPARE(m_rec->links.at(1).first, true);
        const QString log = orbisLog().mid(logSize);
        QVERIFY(log.contains(QString("name:%1 m_netCardName:%2").arg(second, first)));
        QVERIFY(log.contains("Lis server net error"));
        QVERIFY(log.contains("lisSocket connected " + second));
        QVERIFY(TestSandbox::current()->calls().contains("ifconfig\t" + second));
    }

    // An address the checks refuse gives no attempt and no log line, tick after tick; the
    // address is read anew at every tick, so a valid one connects at the next.
    void invalidAddressGivesNoAttempt_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<int>("port");
        QTest::newRow("port 65535") << "127.0.0.1" << 65535;
        QTest::newRow("port 0") << "127.0.0.1" << 0;
        QTest::newRow("address 300.1.1.1") << "300.1.1.1" << 0;
    }
    void invalidAddressGivesNoAttempt()
    {
        QFETCH(QString, ip);
        QFETCH(int, port);
        if (port == 0 && ip != "127.0.0.1")
            port = m_sim.port();
        QTcpServer watch; // hears an attempt on a port of its own, when it can have it
        const bool watching = port > 0 && port != m_sim.port() && watch.listen(QHostAddress::LocalHost, port);
        waitLink(true);
        setLis(ip, port);
        QVERIFY(m_lis->disconnect());
        waitLink(false, 2000);
        const int connects = m_sim.count("connect");
        const int logSize = orbisLog().size();
        m_rec->links.clear();
        QTest::qWait(15000);
        QCOMPARE(m_rec->links.size(), 0);
        QCOMPARE(m_sim.count("connect"), connects);
        if (watching)
            QVERIFY(!watch.hasPendingConnections());
        QVERIFY2(!orbisLog().mid(logSize).contains("LisThread.cpp"), qPrintable(orbisLog().mid(logSize)));

        setLis("127.0.0.1", m_sim.port());
        waitLink(true, 6000);
    }

    // A listener that never answers: each attempt is given up by 4 s, a new one each 5 s.
    void hangingListener()
    {
        LisSim hang;
        QVERIFY(hang.start({"--mode", "hang"}));
        const QSet<QString> fillers = pendingConnects(hang.port());
        setLis("127.0.0.1", hang.port());
        QVERIFY(m_lis->disconnect());
        waitLink(false, 2000);

        // Times (ms) at which an attempt was first and last seen pending.
        QMap<QString, QPair<qint64, qint64>> seen;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 16000) {
            for (const QString &local : pendingConnects(hang.port()) - fillers) {
                if (!seen.contains(local))
                    seen.insert(local, qMakePair(clock.elapsed(), clock.elapsed()));
                seen[local].second = clock.elapsed();
            }
            QTest::qWait(50);
        }
        QList<QPair<qint64, qint64>> attempts = seen.values();
        std::sort(attempts.begin(), attempts.end());
        QVERIFY2(attempts.size() >= 2, qPrintable(QString::number(attempts.size())));
        for (int i = 0; i < attempts.size(); ++i) {
            const qint64 pending = attempts.at(i).second - attempts.at(i).first;
            if (attempts.at(i).second < clock.elapsed() - 500) // ended within the watch
                QVERIFY2(pending <= 4300, qPrintable(QString::number(pending)));
            if (i > 0) {
                const qint64 gap = attempts.at(i).first - attempts.at(i - 1).first;
                QVERIFY2(gap >= 4500 && gap <= 5500, qPrintable(QString::number(gap)));
            }
        }
        QVERIFY(!m_lis->isConnected());
        setLis("127.0.0.1", m_sim.port());
        waitLink(true, 6000);
    }
};

MV410_TEST_GUILESS_MAIN(TestLisThread)
#include "tst_listhread.moc"
