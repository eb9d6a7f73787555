// A login the simulated hub never answers, or answers with too few bytes: the link is closed
// within the heartbeat's silence limit and made again at the next reconnect tick, again and
// again; a report handed in meanwhile goes after the first login the hub answers and is
// marked (read back with sqlite3). Each row runs as a test of its own (CTest CASES).

#include "Database/SqlInit.h"
#include "HubSim.h"
#include "OrbisLog.h"
#include "OrbisReports.h"
#include "ProgramRun.h"
#include "TestSandbox.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {

struct Attempt
{
    double connected = 0; // hub log times, s since the epoch
    double login = 0;
    double closed = 0;
};

// The connections of the hub log from entry `from` on that ended, with the time of the login
// each brought.
QList<Attempt> attempts(const HubSim &hub, int from)
{
    QList<Attempt> out;
    Attempt current;
    const QList<QJsonObject> log = hub.log();
    for (int i = from; i < log.size(); ++i) {
        const QJsonObject &e = log[i];
        const QString kind = e.value("kind").toString();
        if (kind == "event" && e.value("text") == "connected") {
            current = Attempt();
            current.connected = e.value("t").toDouble();
        } else if (kind == "rx" && e.value("cmd").toInt() == 1 && current.connected > 0) {
            current.login = e.value("rx_t").toDouble();
        } else if (kind == "event" && e.value("text") == "closed" && current.connected > 0) {
            current.closed = e.value("t").toDouble();
            out << current;
            current = Attempt();
        }
    }
    return out;
}

} // namespace

class TestOrbisLogin : public QObject
{
    Q_OBJECT

    HubSim hub;

    QStringList messageIds()
    {
        QStringList out;
        for (const QJsonValue &m : QJsonDocument::fromJson(hub.say("messages").mid(3).toUtf8()).array()) {
            for (const QJsonValue &id : m.toObject().value("ids").toArray())
                out << id.toString();
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        spdlog_init();
        sqlInit("MV410.db");
        QVERIFY(HubSim::stageAnnouncePort() > 0);
    }
    void cleanupTestCase()
    {
        ctrl()->stopThread();
        hub.stop();
        spdlog_deinit();
    }

    void unansweredLogin_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("answeredBefore");
        QTest::addColumn<double>("limit"); // s from the login to the close
        // TcpCycle 1, KeepTime 3: the heartbeat lets the hub be silent for 4 ticks.
        QTest::newRow("silent") << "silent" << true << 4.0;
        QTest::newRow("short") << "short" << true << 4.0;
        // No login of this run answered yet: half a reconnect period.
        QTest::newRow("silentFromStart") << "silent" << false << 5.0;
    }
    void unansweredLogin()
    {
        QFETCH(QString, login);
        QFETCH(bool, answeredBefore);
        QFETCH(double, limit);
        QStringList args{"--announce", "0", "--tcp-cycle", "1", "--keep-time", "3"};
        if (!answeredBefore)
            args << "--login" << login;
        QVERIFY2(hub.start(args), qPrintable(hub.error()));
        const int fromLog = orbisLog().size();
        ctrl()->startThread(LoginInfo{"MV4102023001", QDate(2024, 1, 15), QString(20, '0')}, true, QString(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(orbisLog().mid(fromLog).contains("] Orbis start udp connect\n"), 5000);
        QVERIFY(hub.ok("announce 3"));
        const int from = hub.log().size();
        if (answeredBefore) {
            QTRY_VERIFY_WITH_TIMEOUT(orbisLog().mid(fromLog).contains("] TcpCycle:1\n"), 15000);
            QVERIFY(hub.ok("login " + login));
            QVERIFY(hub.ok("close"));
            QTRY_VERIFY_WITH_TIMEOUT(orbisLog().mid(fromLog).contains("] Tcp Disconnect\n"), 3000);
        }

        const ReportPtr r = storeReport("S1");
        QSignalSpy ends(ctrl(), &OrbisThreadCtrl::sigUploadResultEnd);
        ctrl()->uploadResult({r});

        // Two unanswered logins in a row, each closed within the limit and made again at the
        // next reconnect tick.
        const int skip = answeredBefore ? 1 : 0; // the answered connection the hub closed
        QTRY_VERIFY_WITH_TIMEOUT(attempts(hub, from).size() >= skip + 2, 45000);
        const QList<Attempt> tries = attempts(hub, from).mid(skip);
        for (const Attempt &a : tries) {
            QVERIFY(a.login > 0);
            const double open = a.closed - a.login;
            QVERIFY2(open >= limit - 0.3 && open <= limit + 1.0, qPrintable(QString::number(open)));
        }
        const QList<QJsonObject> log = hub.log();
        double reopened = 0;
        for (int i = from; i < log.size() && reopened == 0; ++i) {
            if (log[i].value("text") == "connected" && log[i].value("t").toDouble() > tries[0].closed)
                reopened = log[i].value("t").toDouble();
        }
        QVERIFY2(reopened > 0 && reopened - tries[0].closed <= 10.5,
                 qPrintable(QString::number(reopened - tries[0].closed)));
        QVERIFY(orbisLog().mid(fromLog).count("] Orbis login reply timeout disconnectFromHost\n") >= 2);
        QCOMPARE(messageIds(), QStringList());
        QCOMPARE(mark(r), QString("0"));

        // The hub answers again: the waiting report goes after its login reply and is marked.
        QVERIFY(hub.ok("login normal"));
        QTRY_COMPARE_WITH_TIMEOUT(mark(r), QString("1"), 15000);
        QCOMPARE(messageIds(), QStringList{QString::number(r->id)});
        // (A hand-over while the link was down was told with false.)
        QTRY_VERIFY_WITH_TIMEOUT(!ends.isEmpty() && ends.last().at(0).toBool(), 3000);
    }
};

MV410_TEST_GUILESS_MAIN(TestOrbisLogin)
#include "tst_orbislogin.moc"
