/*
 * Checks the wired card's DHCP run by replacing the command-line tools it calls with staged ones
 * in the sandbox. A test stages the tools, starts a run on the shared WiredNetCard instance and
 * judges it by the sigDhcpEnd signal, the recorded tool calls and the text of the main log. Since
 * the tests share that one instance, init waits for an earlier run to end before it puts the usual
 * tool answers back. The last slot leaves a run under way on purpose and depends on its place at
 * the end.
 */
#include "TestSandbox.h"
#include "Util/Network/WiredNetCard.h"
#include "log/log.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <cerrno>
#include <signal.h>

namespace {

// Takes a shell body, so a tool can take time or write files, where stageTool is given fixed text.
// Truncating replaces what was staged under that name before. A failed QVERIFY here leaves only
// this helper; the calling test goes on.
void stageScript(const QString &tool, const QByteArray &body)
{
    QFile file(TestSandbox::current()->root() + QStringLiteral("/etc/sim/") + tool);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("#!/bin/sh\n" + body + "\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Returns the whole file, including lines logged by earlier tests, or nothing if it cannot be
// opened. A test that must see only new lines remembers the size or a count first.
QByteArray mainLog()
{
    QFile file(mv410log::currentLogFolder() + QStringLiteral("/main.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int countOf(const QByteArray &text, const QByteArray &what)
{
    return text.count(what);
}

QString pidFile()
{
    return TestSandbox::current()->root() + QStringLiteral("/var/run/udhcpc.pid");
}

// A DHCP client that keeps running until it is killed; it notes its process id first.
void stageHangingDhcp()
{
    // The shell writes its own process id and exec then turns that same process into sleep, so the
    // id in the file is the one that has to be killed. Without exec, sleep would be a child with
    // another id.
    stageScript("udhcpc", "echo $$ > '" + pidFile().toUtf8() + "'\nexec sleep 60");
}

bool processExists(qint64 pid)
{
    // Signal 0 delivers nothing and only tests the id. Any error other than ESRCH, such as a lack
    // of permission, still means that the process exists. A killed child that has not been reaped
    // counts as existing too.
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

} // namespace

class TestWiredNetCard : public QObject
{
    Q_OBJECT

private:
    WiredNetCard *card() { return WiredNetCard::getInstance(); }

private slots:
    void initTestCase() { spdlog_init(); }

    void init()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!card()->isRunning(), 10000);
        TestSandbox::current()->stageTool("ifconfig",
                                          "eth0      Link encap:Ethernet\n  UP BROADCAST RUNNING MULTICAST\n");
        TestSandbox::current()->stageTool("udhcpc", "");
        TestSandbox::current()->stageTool("ip", "default via 10.0.0.1 dev eth0\n");
        // A process id left by an earlier test would otherwise be taken for that of the new
        // client.
        QFile::remove(pidFile());
        // Comes last, so the recorded calls start with the test's own.
        TestSandbox::current()->clearCalls();
    }

    void dhcpThatEndsInTimeSucceeds()
    {
        stageScript("udhcpc", "sleep 1");
        QSignalSpy spy(card(), &WiredNetCard::sigDhcpEnd);
        card()->startDhcp();
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 5000);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        const QStringList calls = TestSandbox::current()->calls();
        const int killall = calls.indexOf("killall\tudhcpc");
        // Needed before the comparison below: with no killall call the index is -1, and -1 + 1 = 0
        // would match a client call at the head of the list.
        QVERIFY2(killall >= 0, qPrintable(calls.join('\n')));
        QCOMPARE(calls.indexOf("udhcpc\t-i\teth0"), killall + 1);
        QVERIFY(mainLog().contains("] run dhcp ok\n"));
        QVERIFY(!card()->isBusy());
    }

    // A DHCP client that could not start at all obtained nothing: the run fails, at once.
    void dhcpClientThatCannotStartFails()
    {
        const QString tool = TestSandbox::current()->root() + QStringLiteral("/bin/udhcpc");
        const QString aside = tool + QStringLiteral(".aside");
        QVERIFY(QFile::rename(tool, aside));
        QSignalSpy spy(card(), &WiredNetCard::sigDhcpEnd);
        // The log is cut at this size later, since the "run dhcp ok" line of another test would
        // break the check that it is absent.
        const int before = mainLog().size();
        card()->startDhcp();
        // A QTRY macro would return from the test on failure and leave the tool renamed for the
        // tests that follow. The result is kept instead, and checked once the tool is back in
        // place.
        const bool ended = QTest::qWaitFor([&] { return spy.count() == 1; }, 5000);
        QVERIFY(QFile::rename(aside, tool));
        QVERIFY(ended);
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        const QByteArray log = mainLog().mid(before);
        QVERIFY2(log.contains("] run dhcp failed: a command did not run\n"), log.constData());
        QVERIFY(!log.contains("] run dhcp ok\n"));
        // killall ran; the client never did.
        QCOMPARE(TestSandbox::current()->calls().filter(QRegularExpression("^udhcpc\t")).size(), 0);
        QVERIFY(TestSandbox::current()->calls().contains("killall\tudhcpc"));
        // The signal can arrive while isRunning still holds, so this is polled and not checked
        // once.
        QTRY_VERIFY(!card()->isRunning());
        QVERIFY(!card()->isBusy());
    }

    void dhcpPastItsTimeIsKilled()
    {
        stageHangingDhcp();
        QSignalSpy spy(card(), &WiredNetCard::sigDhcpEnd);
        QElapsedTimer clock;
        clock.start();
        card()->startDhcp();
        QTRY_VERIFY_WITH_TIMEOUT(card()->isBusy(), 5000);

        // While the run holds the card, changes are refused and change nothing.
        TestSandbox::current()->clearCalls();
        QVERIFY(!card()->setWiredInfo("192.168.1.50", "255.255.255.0", "192.168.1.1"));
        QVERIFY(!card()->setWiredMacAddr("00:11:22:33:44:55"));
        QVERIFY(!card()->setWiredStatus(true));
        card()->clearIP();
        QVERIFY(TestSandbox::current()->calls().filter(QRegularExpression("^(ifconfig|ip|route)")).isEmpty());
        const QByteArray log = mainLog();
        QVERIFY(log.contains("] setWiredInfo Busy\n"));
        QVERIFY(log.contains("] setWiredMacAddr Busy\n"));
        QVERIFY(log.contains("] setWiredStatus Busy\n"));

        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 6000);
        // The client would sleep for 60 seconds, so an end within 4 seconds of the start can only
        // come from the card's own time limit.
        QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        QVERIFY(mainLog().contains("] run dhcp timeout\n"));

        QFile pid(pidFile());
        QVERIFY(pid.open(QIODevice::ReadOnly));
        const qint64 child = pid.readAll().trimmed().toLongLong();
        // Text that is no number converts to 0, and kill treats 0 and negative ids as process
        // groups, so processExists would answer for something else.
        QVERIFY(child > 0);
        QTRY_VERIFY_WITH_TIMEOUT(!processExists(child), 2000);

        // The card is free again.
        QVERIFY(!card()->isBusy());
        QVERIFY(card()->setWiredInfo("192.168.1.50", "255.255.255.0", "192.168.1.1"));
        QVERIFY(TestSandbox::current()->calls().contains("ifconfig\teth0\t192.168.1.50\tnetmask\t255.255.255.0"));
    }

    void queriesDuringARunAnswerFromTheLastLook()
    {
        QString ip, mask, gw, mac;
        // This look, taken while the card is free, supplies the values that the busy card must
        // repeat further down.
        card()->getWiredInfo(ip, mask, gw, mac);
        QCOMPARE(gw, QString("10.0.0.1"));
        QVERIFY(card()->isWiredRunning());
        QVERIFY(card()->isWiredIPV6Enable() == false);

        stageHangingDhcp();
        QSignalSpy spy(card(), &WiredNetCard::sigDhcpEnd);
        card()->startDhcp();
        QTRY_VERIFY_WITH_TIMEOUT(card()->isBusy(), 5000);
        // What the tools would say now differs from what was last read.
        TestSandbox::current()->stageTool("ip", "default via 10.9.9.9 dev eth0\n");
        TestSandbox::current()->stageTool("ifconfig", "lo Link\n");
        // The filler shows that a busy card writes all four values: one left untouched would still
        // read "x" and fail the comparison.
        QString ip2 = "x", mask2 = "x", gw2 = "x", mac2 = "x";
        card()->getWiredInfo(ip2, mask2, gw2, mac2);
        QCOMPARE(ip2, ip);
        QCOMPARE(mask2, mask);
        QCOMPARE(gw2, QString("10.0.0.1"));
        QCOMPARE(mac2, mac);
        QVERIFY(card()->isWiredRunning());
        QVERIFY(card()->getWiredStatus());
        const QByteArray log = mainLog();
        QVERIFY(log.contains("] getWiredInfo Busy\n"));
        QVERIFY(log.contains("] isWiredRunning Busy\n"));
        QVERIFY(log.contains("] getWiredStatus Busy\n"));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 6000);

        // Afresh once the run is over.
        card()->getWiredInfo(ip2, mask2, gw2, mac2);
        QCOMPARE(gw2, QString("10.9.9.9"));
        QVERIFY(!card()->isWiredRunning());
    }

    void secondStartDuringARunIsDropped()
    {
        stageScript("udhcpc", "sleep 1");
        QSignalSpy spy(card(), &WiredNetCard::sigDhcpEnd);
        const int before = countOf(mainLog(), "] startDhcp isRunning\n");
        card()->startDhcp();
        card()->startDhcp();
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 6000);
        QTRY_VERIFY(!card()->isRunning());
        // Gives a second run, had the second start been queued and not dropped, time to show
        // itself before the counts are taken.
        QTest::qWait(300);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(countOf(mainLog(), "] startDhcp isRunning\n"), before + 1);
        QCOMPARE(TestSandbox::current()->calls().filter("udhcpc\t-i").size(), 1);
    }

    void cardThatStaysDownGivesNoSignal()
    {
        // With no eth0 in the answer the card never counts as up, so the run gives up before it
        // calls killall or the client.
        TestSandbox::current()->stageTool("ifconfig", "lo        Link encap:Local Loopback\n");
        QSignalSpy spy(card(), &WiredNetCard::sigDhcpEnd);
        QElapsedTimer clock;
        clock.start();
        card()->startDhcp();
        QTRY_VERIFY_WITH_TIMEOUT(!card()->isRunning(), 10000);
        // No signal marks the end here, so the wait above only watches isRunning. The minimum time
        // proves that the run really went through its waiting.
        QVERIFY2(clock.elapsed() >= 2900, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(spy.count(), 0);
        QVERIFY(mainLog().contains("] WiredStatus false\n"));
        QCOMPARE(TestSandbox::current()->calls().filter("udhcpc").size(), 0);
        // Pins the exact number of ifconfig calls in the whole run, so a change to how often the
        // card is looked at has to change this number too.
        QCOMPARE(TestSandbox::current()->calls().filter("ifconfig").size(), 32);
    }

    // Qt Test runs slots in the order of declaration. A test placed after this one would wait in
    // init until the run was over, and nothing would be left under way at exit.
    void runUnderWayAtQuitIsEnded()
    {
        // Leaves a hanging DHCP client behind: the program's exit ends the run and kills it
        // (this test program would otherwise hang or abort at exit).
        stageHangingDhcp();
        card()->startDhcp();
        QTRY_VERIFY_WITH_TIMEOUT(card()->isBusy(), 5000);
        // A busy card does not prove that the client has started; its process id file does.
        QTRY_VERIFY(QFile::exists(pidFile()));
    }
};

MV410_TEST_GUILESS_MAIN(TestWiredNetCard)
#include "tst_wirednetcard.moc"
