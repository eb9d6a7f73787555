// Results to the simulated hub: one message per report, re-sends on refusals, marks on
// acknowledgements only, the heartbeat held back during a message, hand-overs during a batch,
// a link dropped mid-message, the hub's record requests, and the two links marking one row.
// The marks are read back with sqlite3, the messages from the simulator.

#include "Config/Config.h"
#include "Database/SentMarks.h"
#include "Database/SqlInit.h"
#include "HubSim.h"
#include "Orbis/Thread/OrbisThreadCtrl.h"
#include "OrbisLog.h"
#include "OrbisReports.h"
#include "Platform/Platform.h"
#include "ProgramRun.h"
#include "TestFiles.h"
#include "TestSandbox.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

namespace {

QString ids(const QList<ReportPtr> &reports)
{
    QStringList out;
    for (const ReportPtr &r : reports)
        out << QString::number(r->id);
    return out.join(',');
}

} // namespace

class TestOrbisUpload : public QObject
{
    Q_OBJECT

private:
    HubSim hub;
    int m_firstMessage = 0;

    // The result messages the hub took whole since the test began, oldest first.
    QJsonArray messages()
    {
        QJsonArray all = QJsonDocument::fromJson(hub.say("messages").mid(3).toUtf8()).array();
        for (int i = 0; i < m_firstMessage && !all.isEmpty(); ++i)
            all.removeFirst();
        return all;
    }
    // The record ids of those messages, one message a line.
    QStringList messageIds()
    {
        QStringList out;
        for (const QJsonValue &m : messages()) {
            QStringList one;
            for (const QJsonValue &id : m.toObject().value("ids").toArray())
                one << id.toString();
            out << one.join(',');
        }
        return out;
    }
    // Problems the hub found in any message.
    QStringList problems()
    {
        QStringList out;
        for (const QJsonValue &m : messages()) {
            for (const QJsonValue &p : m.toObject().value("problems").toArray())
                out << p.toString();
        }
        return out;
    }
    // Log entries from the `from`-th on: "rx XX" for a frame received (command in hex), "tx XX"
    // for a frame sent.
    QStringList traffic(int from)
    {
        QStringList out;
        const QList<QJsonObject> log = hub.log();
        for (int i = from; i < log.size(); ++i) {
            const QJsonObject &e = log[i];
            const QString kind = e.value("kind").toString();
            if ((kind == "rx" || kind == "tx") && e.contains("cmd") && !e.value("cmd").isNull())
                out << QString("%1 %2").arg(kind).arg(e.value("cmd").toInt(), 2, 16, QLatin1Char('0'));
        }
        return out;
    }
    // The traffic without heartbeats and their replies.
    QStringList resultTraffic(int from) { return traffic(from).filter(QRegularExpression("^(rx|tx) (0[13]|82)$")); }
    void upload(const QList<ReportPtr> &reports) { ctrl()->uploadResult(reports); }

private slots:
    void initTestCase()
    {
        spdlog_init();
        sqlInit("MV410.db");
        QVERIFY(HubSim::stageAnnouncePort() > 0);
        QVERIFY2(hub.start({"--announce", "0", "--tcp-cycle", "1", "--keep-time", "5"}), qPrintable(hub.error()));
        const int from = orbisLog().size();
        ctrl()->startThread(LoginInfo{"MV4102023001", QDate(2024, 1, 15), QString(20, '0')}, true, QString(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(orbisLog().mid(from).contains("] Orbis start udp connect\n"), 5000);
        QVERIFY(hub.ok("announce 3"));
        QTRY_VERIFY_WITH_TIMEOUT(orbisLog().mid(from).contains("] TcpCycle:1\n"), 15000);
    }
    void cleanupTestCase()
    {
        ctrl()->stopThread();
        hub.stop();
        spdlog_deinit();
    }
    void init()
    {
        QVERIFY(hub.ok("result-script"));
        QVERIFY(hub.ok("result-reply 0"));
        QVERIFY(hub.ok("status-reply 0"));
        QVERIFY(hub.ok("login normal"));
        m_firstMessage = 0;
        m_firstMessage = messages().size();
        QVERIFY(ProgramRun::sqlite("delete from TestReport").isEmpty());
        Config::writeIniPara("Orbis", {"bIsUploadInvalid"}, {false}, INIT_INI_PATH);
    }
    void cleanup()
    {
        // Nothing of this test is still on its way when the next one starts.
        QTRY_VERIFY_WITH_TIMEOUT(ctrl()->m_hubObj.pendingReports().isEmpty(), 15000);
        QTest::qWait(300);
        QCoreApplication::sendPostedEvents();
    }

    // The hub's answers to each message in turn; a refused message goes again unchanged (its
    // send times too) up to three times, then the next report; marks only on acknowledgement.
    void answers_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("reports");
        QTest::addColumn<QList<int>>("sends");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<int>("timeouts");
        QTest::newRow("taken at once") << "ack" << 1 << QList<int>{1} << QStringList{"1"} << 0;
        QTest::newRow("three refusals, then taken") << "nak nak nak ack" << 1 << QList<int>{4} << QStringList{"1"} << 0;
        QTest::newRow("four refusals: given up, the next goes")
            << "nak nak nak nak ack" << 2 << QList<int>{4, 1} << QStringList{"0", "1"} << 1;
        QTest::newRow("refusals counted anew for each message")
            << "nak ack nak nak 2 ack" << 2 << QList<int>{2, 4} << QStringList{"1", "1"} << 0;
    }
    void answers()
    {
        QFETCH(QString, script);
        QFETCH(int, reports);
        QFETCH(QList<int>, sends);
        QFETCH(QStringList, marks);
        QFETCH(int, timeouts);
        QVERIFY(hub.ok("result-script " + script));
        QList<ReportPtr> list;
        for (int i = 0; i < reports; ++i)
            list << storeReport(QString("S%1").arg(i + 1));
        QSignalSpy ends(ctrl(), &OrbisThreadCtrl::sigUploadResultEnd);
        const int fromLog = orbisLog().size();
        const int fromHub = hub.log().size();
        upload(list);
        QTRY_COMPARE_WITH_TIMEOUT(ends.count(), 1, 15000);
        QCOMPARE(ends.at(0).at(0).toBool(), true);

        QStringList expected;
        for (int i = 0; i < reports; ++i) {
            for (int k = 0; k < sends[i]; ++k)
                expected << QString::number(list[i]->id);
        }
        QCOMPARE(messageIds(), expected);
        QCOMPARE(problems(), QStringList());
        for (int i = 0; i < reports; ++i)
            QTRY_COMPARE_WITH_TIMEOUT(mark(list[i]), marks[i], 3000);
        const QString log = orbisLog().mid(fromLog);
        QCOMPARE(log.count("] Send retry timeout\n"), timeouts);
        // A re-send writes the same bytes, send time included.
        QStringList raws;
        const QList<QJsonObject> entries = hub.log().mid(fromHub);
        for (const QJsonObject &e : entries) {
            if (e.value("kind") == "rx" && e.value("cmd").toInt() == 3)
                raws << e.value("raw").toString();
        }
        QCOMPARE(raws.size(), expected.size());
        QCOMPARE(raws.mid(0, sends[0]), QStringList(QVector<QString>(sends[0], raws[0]).toList()));
        // The log says which report went and how long its record was, not the owner's name.
        QVERIFY(log.contains(QString("] jsonArray: id:%1 length:").arg(list[0]->id)));
        QVERIFY(!log.contains("Owner Wu"));
        QCOMPARE(ends.count(), 1);
    }

    // A status reply while a message waits marks nothing; the message's own acknowledgement does.
    void statusReplyNeverMarks()
    {
        QVERIFY(hub.ok("result-script silent"));
        const ReportPtr r = storeReport("S1");
        QSignalSpy ends(ctrl(), &OrbisThreadCtrl::sigUploadResultEnd);
        upload({r});
        QTRY_COMPARE_WITH_TIMEOUT(messageIds().size(), 1, 5000);
        QVERIFY(hub.ok("send status-reply 0"));
        QVERIFY(hub.ok("send status-reply 0"));
        QTest::qWait(500);
        QCOMPARE(mark(r), QString("0"));
        QCOMPARE(ends.count(), 0);
        QVERIFY(hub.ok("send result-ack 0"));
        QTRY_COMPARE_WITH_TIMEOUT(mark(r), QString("1"), 3000);
        QTRY_COMPARE_WITH_TIMEOUT(ends.count(), 1, 3000);
        QCOMPARE(messageIds().size(), 1);
    }

    // A report handed in while a heartbeat waits for its reply goes as soon as any reply
    // comes, whatever its byte 1 says or when it is too short; the hub then answers every
    // heartbeat with a byte 1 other than 0, and only the message's own acknowledgement marks
    // the report.
    void anyStatusReplyEndsTheWait_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("steady");
        QTest::newRow("02 01") << "status-reply 1"
                               << "1";
        QTest::newRow("02 7f") << "status-reply 127"
                               << "127";
        QTest::newRow("02 alone") << "short-status"
                                  << "1";
    }
    void anyStatusReplyEndsTheWait()
    {
        QFETCH(QString, reply);
        QFETCH(QString, steady);
        QVERIFY(hub.ok("status-reply silent"));
        QVERIFY(hub.ok("result-script silent"));
        const int beats = hub.received(0x02).size();
        QTRY_VERIFY_WITH_TIMEOUT(hub.received(0x02).size() > beats, 3000);
        const ReportPtr r = storeReport("S1");
        QSignalSpy ends(ctrl(), &OrbisThreadCtrl::sigUploadResultEnd);
        upload({r});
        QTest::qWait(400);
        QCOMPARE(messageIds(), QStringList()); // the heartbeat's reply first
        QVERIFY(hub.ok("status-reply " + steady));
        const double replied = QDateTime::currentMSecsSinceEpoch() / 1000.0;
        QVERIFY(hub.ok("send " + reply));
        QTRY_COMPARE_WITH_TIMEOUT(messageIds(), QStringList{QString::number(r->id)}, 2000);
        const QJsonObject message = hub.received(0x03).last();
        QVERIFY2(message.value("rx_t").toDouble() - replied <= 2.0,
                 qPrintable(QString::number(message.value("rx_t").toDouble() - replied)));
        QTest::qWait(1500);
        QCOMPARE(mark(r), QString("0"));
        QCOMPARE(ends.count(), 0);
        QVERIFY(hub.ok("send result-ack 0"));
        QTRY_COMPARE_WITH_TIMEOUT(mark(r), QString("1"), 3000);
        QTRY_COMPARE_WITH_TIMEOUT(ends.count(), 1, 3000);
        QCOMPARE(messageIds().size(), 1);
    }

    // Heartbeats due while a message waits are held back; the one owed goes out when the
    // message is answered, and the next report follows the reply to it.
    void heartbeatHeldBackDuringAMessage()
    {
        QVERIFY(hub.ok("result-script silent"));
        const ReportPtr a = storeReport("S1");
        const ReportPtr b = storeReport("S2");
        upload({a, b});
        QTRY_COMPARE_WITH_TIMEOUT(messageIds().size(), 1, 5000);
        const int from = hub.log().size();
        QTest::qWait(2500); // two heartbeat periods
        QCOMPARE(traffic(from), QStringList());
        QVERIFY(hub.ok("send result-ack 0"));
        QTRY_COMPARE_WITH_TIMEOUT(mark(b), QString("1"), 5000);
        const QStringList seen = traffic(from);
        QCOMPARE(seen.mid(0, 4), (QStringList{"tx 03", "rx 02", "tx 02", "rx 03"}));
        QCOMPARE(messageIds(), (QStringList{QString::number(a->id), QString::number(b->id)}));
    }

    // Reports handed in during a batch join it behind those waiting, each once.
    void handOverDuringABatch()
    {
        QVERIFY(hub.ok("result-script silent"));
        const ReportPtr a = storeReport("S1");
        const ReportPtr b = storeReport("S2");
        const ReportPtr c = storeReport("S3");
        QSignalSpy ends(ctrl(), &OrbisThreadCtrl::sigUploadResultEnd);
        upload({a, b});
        QTRY_COMPARE_WITH_TIMEOUT(messageIds().size(), 1, 5000);
        upload({b, c, a});
        QTRY_COMPARE_WITH_TIMEOUT(ids(ctrl()->m_hubObj.pendingReports()), ids({b, c}), 2000);
        QVERIFY(hub.ok("send result-ack 0"));
        QTRY_COMPARE_WITH_TIMEOUT(ends.count(), 1, 8000);
        QCOMPARE(messageIds(), (QStringList{QString::number(a->id), QString::number(b->id), QString::number(c->id)}));
        for (const ReportPtr &r : {a, b, c})
            QCOMPARE(mark(r), QString("1"));
    }

    // The link drops while a message waits: the report goes again after the next login and is
    // marked once; a report handed in while the link is down waits for it too.
    void linkDroppedMidMessage()
    {
        QVERIFY(hub.ok("result-script close"));
        const ReportPtr a = storeReport("S1");
        const ReportPtr b = storeReport("S2");
        QSignalSpy ends(ctrl(), &OrbisThreadCtrl::sigUploadResultEnd);
        const int fromLog = orbisLog().size();
        const int closed = hub.count("event", "closed");
        upload({a});
        QTRY_COMPARE_WITH_TIMEOUT(hub.count("event", "closed"), closed + 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(orbisLog().mid(fromLog).contains("] Tcp Disconnect\n"), 3000);
        upload({b});
        QTRY_COMPARE_WITH_TIMEOUT(ends.count(), 1, 3000);
        QCOMPARE(ends.at(0).at(0).toBool(), false);
        QCOMPARE(mark(a), QString("0"));
        QTRY_COMPARE_WITH_TIMEOUT(ends.count(), 2, 20000);
        QCOMPARE(ends.at(1).at(0).toBool(), true);
        QCOMPARE(messageIds(), (QStringList{QString::number(a->id), QString::number(a->id), QString::number(b->id)}));
        QCOMPARE(mark(a), QString("1"));
        QCOMPARE(mark(b), QString("1"));
        QCOMPARE(orbisLog().mid(fromLog).count(QString("] Orbis report id:%1 taken\n").arg(a->id)), 1);
    }

    // On a new connection nothing goes before the hub has answered the login.
    void nothingBeforeTheLoginReply()
    {
        QVERIFY(hub.ok("login silent"));
        const int connected = hub.count("event", "connected");
        QVERIFY(hub.ok("close"));
        QTRY_COMPARE_WITH_TIMEOUT(hub.count("event", "connected"), connected + 1, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(hub.received(0x01).size(), connected + 1, 3000);
        const ReportPtr r = storeReport("S1");
        QSignalSpy ends(ctrl(), &OrbisThreadCtrl::sigUploadResultEnd);
        upload({r});
        QTest::qWait(1000);
        QCOMPARE(messageIds(), QStringList());
        QCOMPARE(ends.count(), 0);
        QVERIFY(hub.ok("login normal"));
        QVERIFY(hub.ok("send login-reply"));
        QTRY_COMPARE_WITH_TIMEOUT(ends.count(), 1, 5000);
        QCOMPARE(ends.at(0).at(0).toBool(), true);
        QCOMPARE(messageIds(), QStringList{QString::number(r->id)});
        QCOMPARE(mark(r), QString("1"));
    }

    // A record request: the reply first, then the reports before the time the hub has not
    // taken, then every report after it, each oldest first; never the one at the time itself.
    void recordRequest_data()
    {
        QTest::addColumn<bool>("invalidToo");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("valid reports") << false << "20240301120000" << QStringList{"r0", "r1", "r3", "r5"};
        QTest::newRow("invalid ones too")
            << true << "20240301120000" << QStringList{"r0", "r1", "r2i", "r3", "r4i", "r5"};
        QTest::newRow("unreadable time") << true << "2024XX01120000" << QStringList{};
    }
    void recordRequest()
    {
        QFETCH(bool, invalidToo);
        QFETCH(QString, time);
        QFETCH(QStringList, expected);
        Config::writeIniPara("Orbis", {"bIsUploadInvalid"}, {invalidToo}, INIT_INI_PATH);
        const QDateTime t(QDate(2024, 3, 1), QTime(12, 0, 0));
        QMap<QString, ReportPtr> rows;
        rows["r0"] = storeReport("r0", t.addSecs(-3 * 3600));
        rows["r1"] = storeReport("r1", t.addSecs(-2 * 3600));
        rows["r2"] = storeReport("r2", t.addSecs(-3600));
        rows["r2i"] = storeReport("r2i", t.addSecs(-1800), false);
        rows["rT"] = storeReport("rT", t);
        rows["r3"] = storeReport("r3", t.addMSecs(500));
        rows["r4i"] = storeReport("r4i", t.addSecs(3600), false);
        rows["r5"] = storeReport("r5", t.addSecs(7200));
        // Taken earlier: r2 (before the time, so not again) and r3 (after it, so again); r0 and
        // r5 never had the mark set.
        ProgramRun::sqlite(QString("update TestReport set isSendOrbis = 1 where id in (%1, %2)")
                               .arg(rows["r2"]->id)
                               .arg(rows["r3"]->id));
        ProgramRun::sqlite(QString("update TestReport set isSendOrbis = NULL where id in (%1, %2)")
                               .arg(rows["r0"]->id)
                               .arg(rows["r5"]->id));
        QStringList expectedIds;
        for (const QString &name : expected)
            expectedIds << QString::number(rows[name]->id);

        const int fromLog = orbisLog().size();
        const int fromHub = hub.log().size();
        QVERIFY(hub.ok("send record-request " + time));
        if (expected.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(orbisLog().mid(fromLog).contains("] Orbis allReportList.isEmpty\n"), 3000);
            QTest::qWait(500);
            QCOMPARE(resultTraffic(fromHub), (QStringList{"tx 82", "rx 82"}));
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(messageIds().size(), expected.size(), 15000);
        QCOMPARE(messageIds(), expectedIds);
        const QStringList seen = resultTraffic(fromHub);
        QCOMPARE(seen.mid(0, 3), (QStringList{"tx 82", "rx 82", "rx 03"}));
        QCOMPARE(hub.received(0x82).last().value("payload").toString(), QString("82000200"));
        for (const QString &name : expected)
            QTRY_COMPARE_WITH_TIMEOUT(mark(rows[name]), QString("1"), 3000);
        QCOMPARE(mark(rows["rT"]), QString("0"));
        QCOMPARE(problems(), QStringList());
    }

    // A database import brings an earlier export's reports back (their rows put in place as
    // the start puts them): the hub, which took the reports made after that export by their
    // ids, never gets one id for two reports.
    void importGivesNoIdTwice()
    {
        upload({storeReport("before-export")});
        QTRY_COMPARE_WITH_TIMEOUT(messageIds().size(), 1, 15000);
        const QString db = Platform::appDir() + "/Database/MV410.db";
        const QString exported = TestSandbox::current()->root() + "/var/export.db";
        QFile::remove(exported);
        QVERIFY(QFile::copy(db, exported));
        upload({storeReport("after-export")});
        QTRY_COMPARE_WITH_TIMEOUT(messageIds().size(), 2, 15000);
        QString problem;
        QVERIFY2(makeImportedDb(exported, db + ".import", problem), qPrintable(problem));
        qx::QxSqlDatabase::closeAllDatabases();
        QVERIFY2(installImportedFiles({"MV410.db"}, problem), qPrintable(problem));
        QVERIFY(QFile::remove(db + ".import"));
        QCOMPARE(ProgramRun::sqlite("select pid from TestReport"), QStringList{"before-export"});
        upload({storeReport("after-import")});
        QTRY_COMPARE_WITH_TIMEOUT(messageIds().size(), 3, 15000);
        QMap<QString, QString> sampleOf;
        for (const QJsonValue &m : messages()) {
            const QJsonArray ids = m.toObject().value("ids").toArray();
            const QJsonArray samples = m.toObject().value("sample_numbers").toArray();
            QCOMPARE(ids.size(), 1);
            QCOMPARE(samples.size(), 1);
            QVERIFY2(!sampleOf.contains(ids.at(0).toString()), qPrintable(ids.at(0).toString()));
            sampleOf.insert(ids.at(0).toString(), samples.at(0).toString());
        }
        QCOMPARE(sampleOf.values().size(), 3);
        QCOMPARE(problems(), QStringList());
    }

    // A report the hub took whose mark the storage refuses is taken all the same: a record
    // request leaves it out, and the mark is written at a heartbeat once the storage takes it.
    void markHeldWhileTheStorageRefuses()
    {
        const QDateTime t(QDate(2024, 3, 1), QTime(12, 0, 0));
        const ReportPtr taken = storeReport("held", t.addSecs(-3600));
        const ReportPtr other = storeReport("other", t.addSecs(-1800));
        const QString takenId = QString::number(taken->id);
        const QString otherId = QString::number(other->id);
        {
            TestFiles::StorageRefusal storage;
            QVERIFY(storage.refuse(Platform::appDir() + "/Database"));
            upload({taken});
            QTRY_COMPARE_WITH_TIMEOUT(messageIds(), QStringList{takenId}, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(SentMarks::held(SentMarks::Orbis), 1, 5000);
            QVERIFY(hub.ok("send record-request 20240301120000"));
            QTRY_COMPARE_WITH_TIMEOUT(messageIds(), (QStringList{takenId, otherId}), 10000);
            QTRY_COMPARE_WITH_TIMEOUT(SentMarks::held(SentMarks::Orbis), 2, 5000);
            QCOMPARE(mark(taken), QString("0"));
            storage.lift();
        }
        QTRY_COMPARE_WITH_TIMEOUT(mark(taken), QString("1"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(mark(other), QString("1"), 5000);
        QCOMPARE(SentMarks::held(SentMarks::Orbis), 0);
        QCOMPARE(messageIds(), (QStringList{takenId, otherId}));
    }

    // Both links on one row: the LIS link's mark, set while the hub's message waits, survives
    // the hub's mark.
    void bothLinksMarkOneRow()
    {
        QVERIFY(hub.ok("result-script silent"));
        const ReportPtr r = storeReport("S1");
        upload({r});
        QTRY_COMPARE_WITH_TIMEOUT(messageIds().size(), 1, 5000);
        QCOMPARE(ProgramRun::sqlite(QString("update TestReport set isSendLis = 1 where id = %1").arg(r->id)),
                 QStringList());
        QVERIFY(hub.ok("send result-ack 0"));
        QTRY_COMPARE_WITH_TIMEOUT(
            ProgramRun::sqlite(QString("select isSendLis, isSendOrbis from TestReport where id = %1").arg(r->id)),
            QStringList{"1|1"}, 3000);
    }
};

MV410_TEST_GUILESS_MAIN(TestOrbisUpload)
#include "tst_orbisupload.moc"
