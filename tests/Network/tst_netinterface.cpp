#include "TestSandbox.h"
#include "Util/Network/NetWorkInterface.h"
#include "Util/Network/ToolCmdWorker.h"
#include "log/log.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QtTest>

namespace {

// A listing with a MAC and no inet line. It is enough for eth0 to be found, and it also serves as
// the card without an address, where the MAC is still expected.
const char *const kEth0Listing = "eth0      Link encap:Ethernet  HWaddr 00:11:22:33:44:55\n"
                                 "          UP BROADCAST RUNNING MULTICAST  MTU:1500  Metric:1\n";

// Writes etc/sim/<tool> as a shell script with the given body.
void stageScript(const QString &tool, const QByteArray &body)
{
    QFile file(TestSandbox::current()->root() + QStringLiteral("/etc/sim/") + tool);
    // Truncating replaces an earlier script for the same tool as a whole. A QVERIFY that fails
    // here is recorded and leaves this helper only; the calling case goes on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("#!/bin/sh\n" + body + "\n");
    file.close();
    // The script is started as a program, so the owner needs the execute bit; a file that is only
    // readable would not run.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Reads the whole log afresh at each call, so lines written just before are seen. A log that
// cannot be opened gives an empty text, which makes the contains() checks fail.
QByteArray mainLog()
{
    QFile file(mv410log::currentLogFolder() + QStringLiteral("/main.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the slot of the same name, which then runs once for each row.
class TestNetInterface : public QObject
{
    Q_OBJECT

private slots:
    // Logging is set up once before the first case, because many cases look for their messages in
    // main.txt.
    void initTestCase() { spdlog_init(); }

    // Runs before each row of each case, so a script staged by one row cannot answer the next. The
    // rows that stage nothing depend on this. Removing a script that is not there just returns
    // false, which is ignored.
    void init()
    {
        for (const char *tool : {"ifconfig", "ip", "route", "ping"})
            QFile::remove(TestSandbox::current()->root() + "/etc/sim/" + tool);
        // Many cases compare the complete list of calls, so one call left over from an earlier row
        // would fail them.
        TestSandbox::current()->clearCalls();
    }

    // Valid texts, and the four decimal bytes every address is stored and applied as.
    void ipValidation_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<bool>("valid");
        // The normal form is empty for a refused text, so normalizedIP also tells whether the text
        // was an address at all.
        QTest::addColumn<QString>("normal");
        QTest::newRow("plain") << "192.168.1.1" << true << "192.168.1.1";
        QTest::newRow("leading zeros") << "01.002.3.4" << true << "1.2.3.4";
        // Read as octal, 010 would be 8 and the address would end in .8. Each part counts as
        // decimal here, so the expected end is .10.
        QTest::newRow("zeros that octal reads otherwise") << "192.168.001.010" << true << "192.168.1.10";
        QTest::newRow("mask with zeros") << "255.255.255.000" << true << "255.255.255.0";
        QTest::newRow("all zero") << "0.0.0.0" << true << "0.0.0.0";
        QTest::newRow("three zeros each") << "000.000.000.000" << true << "0.0.0.0";
        QTest::newRow("all 255") << "255.255.255.255" << true << "255.255.255.255";
        QTest::newRow("mask") << "255.255.255.0" << true << "255.255.255.0";
        QTest::newRow("256") << "256.1.1.1" << false << "";
        QTest::newRow("three parts") << "1.2.3" << false << "";
        QTest::newRow("five parts") << "1.2.3.4.5" << false << "";
        QTest::newRow("leading blank") << " 1.2.3.4" << false << "";
        QTest::newRow("trailing blank") << "1.2.3.4 " << false << "";
        QTest::newRow("empty") << "" << false << "";
        // The value of 0001 would be in range, but a part may have three digits at most.
        QTest::newRow("four digits") << "1.2.3.0001" << false << "";
        QTest::newRow("letter") << "1.2.3.a" << false << "";
        QTest::newRow("hexadecimal") << "0x7f.0.0.1" << false << "";
        // The whole text has to be the address. Words after it would otherwise travel on towards a
        // command line.
        QTest::newRow("with more words") << "1.2.3.4 -c 1" << false << "";
    }

    void ipValidation()
    {
        QFETCH(QString, ip);
        QFETCH(bool, valid);
        QFETCH(QString, normal);
        QCOMPARE(NetWorkInterface::isIPValid(ip), valid);
        QCOMPARE(NetWorkInterface::normalizedIP(ip), normal);
        // What ifconfig, route and Qt read is that address.
        if (valid)
            QCOMPARE(QHostAddress(normal).toString(), normal);
    }

    void portValidation_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("valid");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("65534") << 65534 << true;
        // The accepted range is 1 to 65534 with both ends included; 65535 is refused although it
        // fits in 16 bits.
        QTest::newRow("65535") << 65535 << false;
        QTest::newRow("negative") << -1 << false;
    }

    void portValidation()
    {
        QFETCH(int, port);
        QFETCH(bool, valid);
        QCOMPARE(NetWorkInterface::isPortValid(port), valid);
    }

    void macValidation_data()
    {
        QTest::addColumn<QString>("mac");
        QTest::addColumn<bool>("valid");
        QTest::newRow("mixed case") << "00:1A:2b:3F:4d:5E" << true;
        QTest::newRow("dashes") << "00-11-22-33-44-55" << true;
        // Colon, dash and comma each count as a separator and may be mixed within one address,
        // while a blank or no separator at all is refused.
        QTest::newRow("mixed separators") << "00:11-22,33:44:55" << true;
        QTest::newRow("no separators") << "001122334455" << false;
        QTest::newRow("five groups") << "00:11:22:33:44" << false;
        QTest::newRow("seven groups") << "00:11:22:33:44:55:66" << false;
        QTest::newRow("not hex") << "00:11:22:33:44:5G" << false;
        QTest::newRow("blank separator") << "00 11 22 33 44 55" << false;
        QTest::newRow("trailing words") << "00:11:22:33:44:55 up" << false;
        QTest::newRow("empty") << "" << false;
    }

    void macValidation()
    {
        QFETCH(QString, mac);
        QFETCH(bool, valid);
        QCOMPARE(NetWorkInterface::isMacAddress(mac), valid);
        // The text is logged as given, whether it is valid or not. The closing line break in the
        // expected text makes sure that nothing follows the address.
        QVERIFY(mainLog().contains("] NetWorkInterface::isMacAddress mac = " + mac.toUtf8() + "\n"));
    }

    // An older setting may hold bytes with leading zeros: the tools get decimal bytes.
    void staticAddressRunsTheToolsInOrder_data()
    {
        QTest::addColumn<QStringList>("given"); // address, mask, gateway
        QTest::newRow("decimal") << QStringList{"192.168.1.50", "255.255.255.0", "192.168.1.1"};
        QTest::newRow("leading zeros") << QStringList{"192.168.001.050", "255.255.255.000", "192.168.001.001"};
    }
    void staticAddressRunsTheToolsInOrder()
    {
        QFETCH(QStringList, given);
        // The card has to appear in the ifconfig listing, or setNetwordInfo gives up before it
        // sets anything. ip and route have no script here and their calls are recorded all the
        // same.
        TestSandbox::current()->stageTool("ifconfig", kEth0Listing);
        QVERIFY(NetWorkInterface::setNetwordInfo("eth0", given[0], given[1], given[2]));
        // A tab separates the arguments in a record, so each address is seen to be an argument of
        // its own. The order matters: old addresses are flushed, the card is looked up, the
        // address is set, and the route comes last, since a gateway can be reached only once the
        // card has an address in its network.
        QCOMPARE(TestSandbox::current()->calls(), (QStringList{"ip\taddr\tflush\tdev\teth0", "ifconfig",
                                                               "ifconfig\teth0\t192.168.1.50\tnetmask\t255.255.255.0",
                                                               "route\tadd\tdefault\tgw\t192.168.1.1\teth0"}));
        const QByteArray log = mainLog();
        QVERIFY(log.contains(
            QStringLiteral("] setNetwordInfo ip:%1;mask:%2;gw:%3\n").arg(given[0], given[1], given[2]).toUtf8()));
        QVERIFY(log.contains("] set gw:192.168.1.1\n"));
    }

    void rejectedAddressLeavesTheCardAlone_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("mask");
        QTest::newRow("bad mask") << "192.168.1.50"
                                  << "255.255.255.256";
        QTest::newRow("bad address") << "192.168.1"
                                     << "255.255.255.0";
        QTest::newRow("address with an option") << "192.168.1.50 -x"
                                                << "255.255.255.0";
    }

    void rejectedAddressLeavesTheCardAlone()
    {
        QFETCH(QString, ip);
        QFETCH(QString, mask);
        TestSandbox::current()->stageTool("ifconfig", kEth0Listing);
        QVERIFY(!NetWorkInterface::setNetwordInfo("eth0", ip, mask, "192.168.1.1"));
        // The texts are checked before the first command. Not even the flush runs, so a refused
        // entry leaves the card with the address it had.
        QCOMPARE(TestSandbox::current()->calls(), QStringList());
        QVERIFY(mainLog().contains("] failed to set ip:" + ip.toUtf8() + " mask:" + mask.toUtf8() + "\n"));
    }

    void gatewayThatIsNoAddressIsSkipped_data()
    {
        QTest::addColumn<QString>("gw");
        QTest::newRow("empty") << "";
        QTest::newRow("words") << "192.168.1.1 eth1";
    }

    void gatewayThatIsNoAddressIsSkipped()
    {
        QFETCH(QString, gw);
        TestSandbox::current()->stageTool("ifconfig", kEth0Listing);
        // A gateway that is no address does not fail the call: the address and mask are applied,
        // route is left out, and the log line is the only sign of it.
        QVERIFY(NetWorkInterface::setNetwordInfo("eth0", "10.0.0.5", "255.0.0.0", gw));
        QVERIFY(TestSandbox::current()->calls().filter(QRegularExpression("^route")).isEmpty());
        QVERIFY(TestSandbox::current()->calls().contains("ifconfig\teth0\t10.0.0.5\tnetmask\t255.0.0.0"));
        QVERIFY(mainLog().contains("] failed to set gw:" + gw.toUtf8() + "\n"));
    }

    void ifconfigErrorFailsAndGatewayErrorDoesNot()
    {
        // Only the call that carries a netmask writes an error; the plain listing still shows
        // eth0, so the card is found first. Both branches exit with 0, so the failure cannot come
        // from the exit code.
        stageScript("ifconfig",
                    "case \"$*\" in *netmask*) echo 'SIOCSIFADDR: Permission denied' >&2 ;; *) echo eth0 ;; esac");
        QVERIFY(!NetWorkInterface::setNetwordInfo("eth0", "10.0.0.5", "255.0.0.0", "10.0.0.1"));
        QVERIFY(mainLog().contains("] failed to set ip err:SIOCSIFADDR: Permission denied"));
        QVERIFY(TestSandbox::current()->calls().filter(QRegularExpression("^route")).isEmpty());

        // The second half needs an ifconfig that reports no error, so that the run gets as far as
        // route.
        TestSandbox::current()->stageTool("ifconfig", "eth0\n");
        stageScript("route", "echo 'SIOCADDRT: File exists' >&2; exit 1");
        // The address is already set when route fails, so the call still succeeds and the error is
        // only logged, unlike an error from ifconfig.
        QVERIFY(NetWorkInterface::setNetwordInfo("eth0", "10.0.0.5", "255.0.0.0", "10.0.0.1"));
        QVERIFY(mainLog().contains("] failed to set gw err:SIOCADDRT: File exists"));
    }

    void missingCardGivesUpAfterThreeChecks()
    {
        TestSandbox::current()->stageTool("ifconfig", "lo        Link encap:Local Loopback\n");
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!NetWorkInterface::setNetwordInfo("eth0", "10.0.0.5", "255.0.0.0", "10.0.0.1"));
        // The lower bound shows that time passes between the looks at the listing, about three
        // seconds in all. The upper one leaves room for a slow machine. The call blocks its caller
        // for that long.
        QVERIFY2(clock.elapsed() >= 2900 && clock.elapsed() < 6000, qPrintable(QString::number(clock.elapsed())));
        // The flush comes before the search for the card, so it has run even though the call
        // fails. After the third look neither the address nor the route is tried.
        QCOMPARE(TestSandbox::current()->calls(),
                 (QStringList{"ip\taddr\tflush\tdev\teth0", "ifconfig", "ifconfig", "ifconfig"}));
        QVERIFY(mainLog().contains("] eth0 is not found\n"));
    }

    void macAddressGoesAsOneArgument()
    {
        QVERIFY(NetWorkInterface::setMacAddr("eth0", "00:1A:2b:3F:4d:5E"));
        // The card is taken down before the hardware address changes and brought up afterwards, as
        // many drivers refuse the change on a card that is up. The letters keep their case.
        QCOMPARE(TestSandbox::current()->calls(),
                 (QStringList{"ifconfig\teth0\tdown", "ifconfig\teth0\thw\tether\t00:1A:2b:3F:4d:5E",
                              "ifconfig\teth0\tup"}));
    }

    void textThatIsNoMacRunsNothing_data()
    {
        QTest::addColumn<QString>("mac");
        QTest::newRow("extra words") << "00:11:22:33:44:55 promisc";
        QTest::newRow("shell text") << "00:11:22:33:44:55;reboot";
        QTest::newRow("no separators") << "001122334455";
        QTest::newRow("empty") << "";
    }

    void textThatIsNoMacRunsNothing()
    {
        QFETCH(QString, mac);
        QVERIFY(!NetWorkInterface::setMacAddr("eth0", mac));
        // The text is checked before the card is taken down, so a refused MAC does not interrupt
        // the connection.
        QCOMPARE(TestSandbox::current()->calls(), QStringList());
    }

    void gatewayFromTheRoutingTable_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("gw");
        QTest::newRow("default route") << "default via 192.168.1.1 dev eth0\n192.168.1.0/24 dev eth0 proto kernel\n"
                                       << "eth0"
                                       << "192.168.1.1";
        QTest::newRow("no default route") << "192.168.1.0/24 dev eth0 proto kernel scope link src 192.168.1.50\n"
                                          << "eth0"
                                          << "";
        QTest::newRow("scope line ignored")
            << "default via 10.9.9.9 dev eth0 scope link\ndefault via 10.0.0.1 dev eth0 metric 10\n"
            << "eth0"
            << "10.0.0.1";
        QTest::newRow("other card's route") << "default via 192.168.2.1 dev wlan0\n"
                                            << "eth0"
                                            << "";
        // The default route of another card comes first in the table, so the name after dev has to
        // decide and not the position.
        QTest::newRow("the Wi-Fi card") << "default via 192.168.1.1 dev eth0\ndefault via 192.168.2.1 dev wlan0\n"
                                        << "wlan0"
                                        << "192.168.2.1";
        QTest::newRow("blanks collapsed") << "default via   172.16.0.1   dev eth0\n"
                                          << "eth0"
                                          << "172.16.0.1";
        QTest::newRow("empty table") << ""
                                     << "eth0"
                                     << "";
    }

    void gatewayFromTheRoutingTable()
    {
        QFETCH(QString, table);
        QFETCH(QString, card);
        QFETCH(QString, gw);
        TestSandbox::current()->stageTool("ip", table);
        QCOMPARE(NetWorkInterface::getgw(card), gw);
        // The full table is asked for once, with no card in the command; picking the line of the
        // card is left to getgw.
        QCOMPARE(TestSandbox::current()->calls(), QStringList{"ip\troute\tshow"});
    }

    void infoOfAMissingCardStillHasTheGateway()
    {
        TestSandbox::current()->stageTool("ip", "default via 10.1.2.3 dev mvnone9\n");
        // The start value "x" shows that the call overwrites its outputs: a field without an
        // answer comes back empty and does not keep what the caller had in it.
        QString ip = "x", mask = "x", gw = "x", mac = "x";
        NetWorkInterface::getNetworkInfo("mvnone9", ip, mask, gw, mac);
        QCOMPARE(ip, QString());
        QCOMPARE(mask, QString());
        QCOMPARE(mac, QString());
        QCOMPARE(gw, QString("10.1.2.3"));
    }

    void infoOfTheLoopbackSkipsLocalHost()
    {
        TestSandbox::current()->stageTool("ifconfig", "lo        Link encap:Local Loopback\n"
                                                      "          inet addr:127.0.0.1  Mask:255.0.0.0\n");
        QString ip, mask, gw, mac;
        NetWorkInterface::getNetworkInfo("lo", ip, mask, gw, mac);
        QCOMPARE(ip, QString());
        QCOMPARE(mask, QString());
    }

    // In the sandbox a card's address is what the ifconfig stand-in answers for it.
    void infoFromTheStandIn_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("mac");
        // The two ifconfig styles name the same fields differently: "inet addr:", "Mask:" and
        // "HWaddr" here, "inet", "netmask" and "ether" in the next row. The inet6 line must not be
        // taken for the address.
        QTest::newRow("busybox") << "eth0      Link encap:Ethernet  HWaddr 02:00:00:00:00:0A\n"
                                    "          inet addr:10.0.0.5  Bcast:10.255.255.255  Mask:255.0.0.0\n"
                                    "          inet6 addr: fe80::1/64 Scope:Link\n"
                                    "          UP BROADCAST RUNNING MULTICAST  MTU:1500  Metric:1\n"
                                 << 0 << "10.0.0.5"
                                 << "255.0.0.0"
                                 << "02:00:00:00:00:0A";
        QTest::newRow("net-tools") << "eth0: flags=4163<UP,BROADCAST,RUNNING,MULTICAST>  mtu 1500\n"
                                      "        inet 172.16.254.1  netmask 255.255.0.0  broadcast 172.16.255.255\n"
                                      "        ether 02:00:00:00:00:0b  txqueuelen 1000  (Ethernet)\n"
                                   << 0 << "172.16.254.1"
                                   << "255.255.0.0"
                                   << "02:00:00:00:00:0b";
        QTest::newRow("no address") << QString(kEth0Listing) << 0 << ""
                                    << ""
                                    << "00:11:22:33:44:55";
        QTest::newRow("no such card") << "ifconfig: eth0: error fetching interface information: Device not found\n"
                                      << 1 << ""
                                      << ""
                                      << "";
        QTest::newRow("nothing staged") << "" << 0 << ""
                                        << ""
                                        << "";
    }
    void infoFromTheStandIn()
    {
        QFETCH(QString, output);
        QFETCH(int, exitCode);
        // For the row with no output and exit code 0 no script is written, which tests a tool that
        // was never staged and not one that prints nothing.
        if (!output.isEmpty() || exitCode != 0)
            TestSandbox::current()->stageTool("ifconfig", output, exitCode);
        QString ip = "x", mask = "x", gw = "x", mac = "x";
        NetWorkInterface::getNetworkInfo("eth0", ip, mask, gw, mac);
        // QTEST compares the variable with the column of that name in the current row, so these
        // three columns need no QFETCH.
        QTEST(ip, "ip");
        QTEST(mask, "mask");
        QTEST(mac, "mac");
        QVERIFY2(TestSandbox::current()->calls().contains("ifconfig\teth0"),
                 qPrintable(TestSandbox::current()->calls().join('|')));
    }

    // No card of the machine the tests run on shows through.
    void machineCardsStayUnseen()
    {
        // The names are those of real cards, which may well have addresses. With no ifconfig
        // staged, each field must still be empty, so the helper cannot be asking the system
        // directly.
        const QList<QNetworkInterface> cards = QNetworkInterface::allInterfaces();
        for (const QNetworkInterface &card : cards) {
            QString ip, mask, gw, mac;
            NetWorkInterface::getNetworkInfo(card.name(), ip, mask, gw, mac);
            QVERIFY2(ip.isEmpty() && mask.isEmpty() && mac.isEmpty(), qPrintable(card.name() + " " + ip + " " + mac));
        }
    }

    void activeCard_data()
    {
        // This text becomes a pattern in the shell's case statement, where eth0|wlan0 matches
        // either card and none matches neither of them.
        QTest::addColumn<QByteArray>("running");
        QTest::addColumn<QString>("active");
        // When both cards are running, the wired one wins.
        QTest::newRow("both") << QByteArray("eth0|wlan0") << "eth0";
        QTest::newRow("Wi-Fi only") << QByteArray("wlan0") << "wlan0";
        QTest::newRow("wired only") << QByteArray("eth0") << "eth0";
        QTest::newRow("neither") << QByteArray("none") << "";
    }

    void activeCard()
    {
        QFETCH(QByteArray, running);
        QFETCH(QString, active);
        // Both branches report UP, so only the word RUNNING tells them apart. With the pattern
        // wlan0, eth0 answers without it and wlan0 with it, and the active card is wlan0.
        stageScript(
            "ifconfig",
            "case \"$1\" in " + running +
                ") echo \"$1 UP BROADCAST RUNNING MULTICAST\" ;; *) echo \"$1 UP BROADCAST MULTICAST\" ;; esac");
        QCOMPARE(NetWorkInterface::getActiveNetcard(), active);
    }

    void cardQueries()
    {
        // The script answers three ways: without arguments it lists eth0 and lo, for eth0 it shows
        // RUNNING and an inet6 address, and for another card it says UP alone. So wlan0 is missing
        // from the list and is not running either.
        stageScript("ifconfig", "case \"$*\" in '') printf 'eth0 Link\\nlo Link\\n' ;; eth0) printf 'eth0 UP "
                                "RUNNING\\ninet6 addr: fe80::1/64\\n' ;; *) echo \"$1 UP\" ;; esac");
        QVERIFY(NetWorkInterface::getNetcardStatus("eth0"));
        QVERIFY(!NetWorkInterface::getNetcardStatus("wlan0"));
        QVERIFY(NetWorkInterface::isNetcardRunning("eth0"));
        QVERIFY(!NetWorkInterface::isNetcardRunning("wlan0"));
        QVERIFY(NetWorkInterface::isIPV6Enable("eth0"));
        // The queries above have left their own calls, and the next check compares the complete
        // list.
        TestSandbox::current()->clearCalls();
        QVERIFY(!NetWorkInterface::isIPV6Enable("wlan0"));
        QCOMPARE(TestSandbox::current()->calls(), QStringList{"ifconfig\twlan0"}); // not running: no second look
    }

    void switchingACard()
    {
        // The same line answers up and down alike, so the result for wlan0 cannot rest on the
        // flags it shows.
        stageScript("ifconfig", "echo \"$1: flags=4163<UP,BROADCAST,RUNNING,MULTICAST>\"");
        QVERIFY(NetWorkInterface::setNetCardStatus("eth0", true));
        QVERIFY(NetWorkInterface::setNetCardStatus("wlan0", false));
        QCOMPARE(TestSandbox::current()->calls(), (QStringList{"ifconfig\teth0\tup", "ifconfig\twlan0\tdown"}));
        QVERIFY(mainLog().contains("] ifconfig eth0 up\n"));
        QVERIFY(mainLog().contains("] ifconfig wlan0 down\n"));
        // With an ifconfig that prints nothing, the same request reports failure.
        TestSandbox::current()->stageTool("ifconfig", "");
        QVERIFY(!NetWorkInterface::setNetCardStatus("eth0", true));
    }

    void clearingTheAddress()
    {
        NetWorkInterface::clearIP("wlan0");
        QCOMPARE(TestSandbox::current()->calls(), QStringList{"ip\taddr\tflush\tdev\twlan0"});
    }

    void pingAnswer_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<bool>("answered");
        QTest::newRow("answered") << QByteArray("echo \"64 bytes from $1: seq=0 ttl=64 time=0.512 ms\"")
                                  << "192.168.1.1" << true;
        QTest::newRow("unreachable")
            << QByteArray("echo \"From 192.168.1.50 icmp_seq=1 Destination Host Unreachable\"; exit 1") << "192.168.1.1"
            << false;
        QTest::newRow("other address answered")
            << QByteArray("echo '64 bytes from 10.0.0.1: seq=0 ttl=64 time=0.5 ms'") << "192.168.1.1" << false;
    }

    void pingAnswer()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, ip);
        QFETCH(bool, answered);
        stageScript("ping", script);
        QCOMPARE(NetWorkInterface::isNetValid(ip), answered);
        // The address is the only argument. No count is passed, so a ping that gets answers would
        // go on until it is stopped; the next case covers that.
        QCOMPARE(TestSandbox::current()->calls(), QStringList{"ping\t" + ip});
        QVERIFY(mainLog().contains("] pInfo:"));
    }

    void pingThatNeverEndsIsCutAfterFourSeconds()
    {
        // The reply is printed at once and the script then stays alive. With exec, sleep takes the
        // place of the shell, so ending the process leaves no child behind that holds the output
        // open.
        stageScript("ping", "echo \"64 bytes from $1: seq=0 ttl=64 time=0.5 ms\"; exec sleep 30");
        QElapsedTimer clock;
        clock.start();
        // What was printed before the cut still counts, so a ping that had to be ended can be a
        // success.
        QVERIFY(NetWorkInterface::isNetValid("192.168.1.1"));
        // The reply does not shorten the wait: the call takes the full four seconds, within the
        // margins given, and stays far below the 30 seconds of the script.
        QVERIFY2(clock.elapsed() >= 3900 && clock.elapsed() < 5500, qPrintable(QString::number(clock.elapsed())));
    }

    // A worker's commands count as done only when each ended by itself within its finish time:
    // one cut at that time, or one that never started, is no success, also when the worker's
    // thread has ended before the caller's poll ran out (the DHCP client of a Wi-Fi join).
    void workerEndsOnlyWhenEveryCommandDid_data()
    {
        QTest::addColumn<QStringList>("programs"); // each run with the arguments below
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("finishLimitMs");
        QTest::addColumn<int>("pollMs");
        QTest::addColumn<bool>("ended");
        // All programs of a row share the arguments: true ignores the 0, and sleep 0 ends at once.
        QTest::newRow("each ends by itself") << QStringList{"true", "sleep"} << QStringList{"0"} << 3000 << 5000 << true;
        QTest::newRow("cut at its finish time") << QStringList{"sleep"} << QStringList{"5"} << 300 << 4000 << false;
        // The second command ends by itself, but the one cut after 300 ms already decides the
        // result. A later success does not make up for it.
        QTest::newRow("cut, then one that ends") << QStringList{"sleep", "true"} << QStringList{"5"} << 300 << 4000
                                                 << false;
        QTest::newRow("no such program") << QStringList{"no-such-tool"} << QStringList{} << 3000 << 4000 << false;
        // Here the poll of 500 ms is the shorter limit; the command would have had 10 seconds to
        // finish and needs 5.
        QTest::newRow("the poll runs out") << QStringList{"sleep"} << QStringList{"5"} << 10000 << 500 << false;
    }
    void workerEndsOnlyWhenEveryCommandDid()
    {
        QFETCH(QStringList, programs);
        QFETCH(QStringList, args);
        QFETCH(int, finishLimitMs);
        QFETCH(int, pollMs);
        QFETCH(bool, ended);
        QList<ToolCall> calls;
        for (const QString &program : programs)
            calls.append({program, args});
        ToolCmdWorker worker(calls, finishLimitMs);
        worker.start();
        QCOMPARE(worker.waitPolling(pollMs), ended);
        // This holds in the row where the poll runs out too: waitPolling does not return before
        // the thread is over, and the worker on the stack can then be destroyed without a running
        // thread.
        QVERIFY(worker.isFinished());
        QCOMPARE(worker.allEnded(), ended);
    }

    void pingOfTextThatIsNoAddressRunsNothing()
    {
        // The text starts with an option and holds a valid address after it. It is refused as a
        // whole, so ping is not started.
        QVERIFY(!NetWorkInterface::isNetValid("-f 192.168.1.1"));
        QCOMPARE(TestSandbox::current()->calls(), QStringList());
    }
};

MV410_TEST_GUILESS_MAIN(TestNetInterface)
#include "tst_netinterface.moc"
