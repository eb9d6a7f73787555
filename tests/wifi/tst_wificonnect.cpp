/*
 * Tests WifiConnect at four levels: the configuration text, the derived key, the file written to
 * disk, and a run of a scripted wpa_supplicant. The device tools are shell scripts in the sandbox,
 * so a table row can dictate what the supplicant prints and when it ends. Results are read back
 * from three places: return values, the program's main.txt log and the sandbox's calls.log. Both
 * logs grow over the whole program, so a test that needs just its own entries clears calls.log or
 * skips the earlier part of main.txt. initTestCase has to run first, as it starts the logging and
 * stages the tools.
 */
#include "TestSandbox.h"
#include "Util/wifi/WifiConnect.h"
#include "WifiStandins.h"
#include "log/log.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <sys/stat.h>

namespace {

// The whole log since the program started. A log that cannot be opened reads as empty, so checks
// for an expected line fail on it.
QByteArray mainLog()
{
    QFile file(mv410log::currentLogFolder() + QStringLiteral("/main.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The parts shared by the expected texts of protected networks. An open network has the same head
// but ends in key_mgmt=NONE with no group line, so those rows write their end themselves.
const char *const kHead = "#PSK/TKIP\nctrl_interface=/var/run/wpa_supplicant\nnetwork={\n";
const char *const kWpaTail = "key_mgmt=WPA-EAP WPA-PSK IEEE8021X NONE\ngroup=CCMP TKIP WEP104 WEP40\n}\n";

// Both arguments are complete lines without their line break, such as ssid=612262 and
// psk="secret12", so a row shows just the quoting it is about.
QString wpaConf(const QString &ssidLine, const QString &pskLine)
{
    return QString::fromLatin1(kHead) + ssidLine + "\nscan_ssid=1\n" + pskLine + "\n" + QString::fromLatin1(kWpaTail);
}

} // namespace

// The configuration text of one connection attempt, the pre-shared key, the configuration file
// and the foreground wpa_supplicant run.
class TestWifiConnect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        spdlog_init();
        // Leaves wlan0 running, the supplicant in "connect" mode and a DHCP client that ends at
        // once. supplicantPolls replaces the supplicant script for each of its rows.
        wifisim::stageAll();
    }

    // The first two rows spell out the full text, so the layout is not checked through wpaConf
    // alone. Rows with a derived key take it from derivePsk itself: they check when a key is
    // written in place of the passphrase, and pskVectors checks that its value is right.
    void confText_data()
    {
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("expected");

        const QString homeKey = WifiConnect::derivePsk("secret12", "Home");
        QTest::newRow("ordinary name and passphrase")
            << "Home"
            << "secret12"
            << "#PSK/TKIP\nctrl_interface=/var/run/wpa_supplicant\nnetwork={\nssid=\"Home\"\nscan_ssid=1\n"
               "psk=\"secret12\"\nkey_mgmt=WPA-EAP WPA-PSK IEEE8021X NONE\ngroup=CCMP TKIP WEP104 WEP40\n}\n";
        QTest::newRow("open network")
            << "Home"
            << ""
            << "#PSK/TKIP\nctrl_interface=/var/run/wpa_supplicant\nnetwork={\nssid=\"Home\"\nscan_ssid=1\n"
               "key_mgmt=NONE\n}\n";
        // A quote would end the quoted form early, so the name is expected as bare hex of its
        // bytes: a, quote, b are 61, 22, 62.
        QTest::newRow("quote in name") << "a\"b"
                                       << "secret12" << wpaConf("ssid=612262", "psk=\"secret12\"");
        // The backslash is byte 5c, and this name too is expected in hex. The empty password makes
        // it an open network, without a psk line.
        QTest::newRow("backslash in name")
            << "a\\b"
            << "" << QString::fromLatin1(kHead) + "ssid=615c62\nscan_ssid=1\nkey_mgmt=NONE\n}\n";
        // Written as it is, this name would close the network block with its own "}" line. In hex
        // the line breaks are 0a and the brace is 7d, all on one line.
        QTest::newRow("line break in name") << "a\n}\nb"
                                            << "secret12" << wpaConf("ssid=610a7d0a62", "psk=\"secret12\"");
        // Bytes outside ASCII alone are no reason for hex: the name goes into the quotes as UTF-8.
        QTest::newRow("chinese name stays quoted") << "家Net"
                                                   << "secret12" << wpaConf("ssid=\"家Net\"", "psk=\"secret12\"");
        // The longest passphrase WPA allows. One character more, if all are hex digits, is the
        // length of a finished key, which the next row covers.
        QTest::newRow("63 printable characters stay quoted")
            << "Home" << QString(63, 'x') << wpaConf("ssid=\"Home\"", "psk=\"" + QString(63, 'x') + "\"");
        // wpa_supplicant takes a quoted psk as a passphrase and 64 bare hex digits as the key
        // itself, so quotes here would change the meaning.
        QTest::newRow("stored 64-hex key written bare")
            << "Home" << homeKey << wpaConf("ssid=\"Home\"", "psk=" + homeKey);
        // A passphrase has no hex form of its own in the file, unlike a name. One that cannot
        // stand in quotes is therefore replaced by the key derived from it.
        QTest::newRow("quote in passphrase")
            << "Home"
            << "pa\"ss1234" << wpaConf("ssid=\"Home\"", "psk=" + WifiConnect::derivePsk("pa\"ss1234", "Home"));
        // The passphrase holds what would be a closed block and the start of a second one; the
        // derived key leaves none of it in the file.
        QTest::newRow("line break in passphrase")
            << "Home"
            << "secret12\"\n}\nnetwork={"
            << wpaConf("ssid=\"Home\"", "psk=" + WifiConnect::derivePsk("secret12\"\n}\nnetwork={", "Home"));
        // Below the 8 characters WPA asks of a passphrase, so it is expected as a derived key and
        // not in quotes.
        QTest::newRow("short passphrase")
            << "Home"
            << "abc" << wpaConf("ssid=\"Home\"", "psk=" + WifiConnect::derivePsk("abc", "Home"));
        // The passphrase rule is stricter than the one for names: the "ä" stays quoted in neither
        // form, and the derived key is written.
        QTest::newRow("non-ASCII passphrase")
            << "Home"
            << "pässwort1" << wpaConf("ssid=\"Home\"", "psk=" + WifiConnect::derivePsk("pässwort1", "Home"));
    }

    void confText()
    {
        QFETCH(QString, ssid);
        QFETCH(QString, password);
        QFETCH(QString, expected);
        QCOMPARE(WifiConnect::wifiConfText(ssid, password), expected);
    }

    // IEEE 802.11i-2004 annex H.4 test vectors.
    void pskVectors_data()
    {
        QTest::addColumn<QString>("passphrase");
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<QString>("psk");
        QTest::newRow("IEEE") << "password"
                              << "IEEE"
                              << "f42c6fc52df0ebef9ebb4b90b38a5f902e83fe1b135a70e23aed762e9710a12e";
        QTest::newRow("ThisIsASSID") << "ThisIsAPassword"
                                     << "ThisIsASSID"
                                     << "0dc0d6eb90555ed6419756b9a15ec3e3209b63df707dd508d14581f8982721af";
    }

    // The name is part of the derivation, so one passphrase gives different keys on different
    // networks.
    void pskVectors()
    {
        QFETCH(QString, passphrase);
        QFETCH(QString, ssid);
        QFETCH(QString, psk);
        QCOMPARE(WifiConnect::derivePsk(passphrase, ssid), psk);
        QVERIFY(WifiConnect::isHexPsk(psk));
        // storedKey turns a passphrase into its key, returns a finished key unchanged, so that
        // storing it twice does not derive it again, and keeps an empty password empty, which
        // stands for an open network.
        QCOMPARE(WifiConnect::storedKey(ssid, passphrase), psk);
        QCOMPARE(WifiConnect::storedKey(ssid, psk), psk);
        QCOMPARE(WifiConnect::storedKey(ssid, QString()), QString());
    }

    // The key as the supplicant's own tool derives it (a machine tool, run outside the sandbox
    // only as a checker).
    void pskMatchesWpaPassphrase_data()
    {
        // Characters that are special to a shell or a configuration file, a name of several bytes
        // per character, and the longest passphrase.
        QTest::addColumn<QString>("passphrase");
        QTest::addColumn<QString>("ssid");
        QTest::newRow("quote and blank") << "pa\"ss word\\1"
                                         << "Home";
        QTest::newRow("chinese name") << "secret12"
                                      << "家Net";
        QTest::newRow("63 characters") << QString(63, 'z') << "a\"b";
    }

    void pskMatchesWpaPassphrase()
    {
        QFETCH(QString, passphrase);
        QFETCH(QString, ssid);
        const QString tool = QStandardPaths::findExecutable("wpa_passphrase");
        if (tool.isEmpty())
            QSKIP("wpa_passphrase (wpasupplicant) is not installed");
        QProcess process;
        // The arguments go to the tool as a list, without a shell, so quotes, blanks and
        // backslashes need no escaping.
        process.start(tool, {ssid, passphrase});
        QVERIFY(process.waitForFinished(10000));
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        // The tool also prints the passphrase in a commented #psk= line. Allowing just white space
        // between the line break and psk= skips that one and captures the 64 hex digits.
        const QRegularExpressionMatch match = QRegularExpression("\\n\\s*psk=([0-9a-f]{64})\\n").match(out);
        QVERIFY2(match.hasMatch(), qPrintable(out));
        QCOMPARE(WifiConnect::derivePsk(passphrase, ssid), match.captured(1));
    }

    void confFileIsOwnerOnlyAndKeyNeverLogged()
    {
        // An earlier file readable by all is replaced, not reused.
        wifisim::writeFile(wifisim::confPath(), "old content\n");
        // These are Qt's flags in hex, not an octal mode: the digits stand for owner, user, group
        // and other, with 4 for read and 2 for write. On disk this is mode 0644, so a file that
        // was merely rewritten would keep its read bits for group and others and fail the 0600
        // check below.
        QFile::setPermissions(wifisim::confPath(), QFileDevice::Permissions(0x6644));
        WifiConnect connection("Home", "secret12");
        QVERIFY(connection.writeWifiConf());
        QCOMPARE(wifisim::readConf(), WifiConnect::wifiConfText("Home", "secret12").toUtf8());
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(wifisim::confPath()).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0600);

        // The configuration is logged with the key masked. The two positive checks prove that the
        // text did reach the log, without which the absence of the passphrase would say nothing.
        // The log is searched from its start, so a passphrase logged by an earlier test fails here
        // as well.
        const QByteArray log = mainLog();
        QVERIFY(log.contains("wificonf:#PSK/TKIP\n"));
        QVERIFY(log.contains("\npsk=********\n"));
        QVERIFY(!log.contains("secret12"));
    }

    void unwritableConfFailsTheAttempt()
    {
        QFile::remove(wifisim::confPath());
        // A folder at the file's path cannot be opened for writing even by root, whom permission
        // bits would not stop. The subfolder keeps it from being empty, so a plain delete does not
        // clear the way either.
        QVERIFY(QDir().mkpath(wifisim::confPath() + "/blocker"));
        TestSandbox::current()->clearCalls();
        WifiConnect connection("Home", "secret12");
        WifiConnect::ConnectInfo info = WifiConnect::OTHRE_REASON;
        QVERIFY(!connection.doConnect(info));
        QCOMPARE(info, WifiConnect::OTHRE_REASON);
        const QByteArray log = mainLog();
        QVERIFY(log.contains("] Can not open wpa_supplicant.conf\n"));
        QVERIFY(log.contains("] writeWifiConf false\n"));
        // An attempt without its configuration must end before the supplicant is started. The
        // calls were cleared above, so an earlier start does not count here.
        QVERIFY(TestSandbox::current()->calls().filter("wpa_supplicant").isEmpty());
        // A folder left here would block later writes of the configuration.
        QVERIFY(QDir(wifisim::confPath()).removeRecursively());
    }

    void supplicantPolls_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("connected");
        // A fragment of the log written during the row. The leading "] " is the end of the log
        // line's prefix. After "true:" or "false:" comes supplicant output, so a fragment ending
        // in two line breaks shows the output's own and then the log's, with nothing printed in
        // between.
        QTest::addColumn<QByteArray>("logged");
        QTest::addColumn<bool>("refused"); // the key was refused

        // exec keeps sleep running in the script's place, as the real supplicant stays in the
        // foreground. Success therefore has to come from the printed line and not from the process
        // ending.
        QTest::newRow("connection reported")
            << QByteArray("echo 'wlan0: CTRL-EVENT-CONNECTED - Connection completed'\nexec sleep 60") << true
            << QByteArray("] wpa_supplicant true:wlan0: CTRL-EVENT-CONNECTED - Connection completed\n") << false;
        QTest::newRow("lower case counts") << QByteArray("echo 'state connected'\nexec sleep 60") << true
                                           << QByteArray("] wpa_supplicant true:state connected\n") << false;
        // Lines are read in the order they came: the loss of a first handshake, then the retry's
        // connection in the same poll, is a connection.
        QTest::newRow("disconnected, then connected in the same poll")
            << QByteArray("echo CTRL-EVENT-DISCONNECTED\necho CTRL-EVENT-CONNECTED\nexec sleep 3") << true
            << QByteArray("] wpa_supplicant true:CTRL-EVENT-DISCONNECTED\nCTRL-EVENT-CONNECTED\n") << false;
        // The output holds a refusal line, yet the row expects no refused key, because the
        // connection comes after it. The fragment is just the start of the logged output.
        QTest::newRow("the retry's connection after a lost frame, in one poll")
            << QByteArray("echo 'wlan0: Authentication with aa:bb:cc:00:00:01 timed out.'\n"
                          "echo 'wlan0: CTRL-EVENT-DISCONNECTED bssid=aa:bb:cc:00:00:01 reason=3 locally_generated=1'\n"
                          "echo 'wlan0: WPA: 4-Way Handshake failed - pre-shared key may be incorrect'\n"
                          "echo 'wlan0: CTRL-EVENT-SSID-REENABLED id=0 ssid=\"Home\"'\n"
                          "echo 'wlan0: CTRL-EVENT-CONNECTED - Connection to aa:bb:cc:00:00:01 completed'\n"
                          "exec sleep 3")
            << true << QByteArray("] wpa_supplicant true:wlan0: Authentication with") << false;
        // Connected, then lost within the poll: not joined yet; the next connection is.
        QTest::newRow("connected, then disconnected in the same poll, connected in a later one")
            << QByteArray("echo CTRL-EVENT-CONNECTED\necho CTRL-EVENT-DISCONNECTED\nsleep 1.5\n"
                          "echo CTRL-EVENT-CONNECTED\nexec sleep 60")
            << true << QByteArray("] wpa_supplicant true:CTRL-EVENT-CONNECTED\n\n") << false;
        // DISCONNECTED contains CONNECTED, so a plain search for the latter would take this for
        // success.
        QTest::newRow("only disconnected, then ends") << QByteArray("echo CTRL-EVENT-DISCONNECTED >&2\nexec sleep 2")
                                                      << false << QByteArray("] wpa_supplicant false:") << false;
        // The line break right after "false:" shows that no output was logged for a supplicant
        // that printed nothing.
        QTest::newRow("ends at once") << QByteArray("exit 1") << false << QByteArray("] wpa_supplicant false:\n")
                                      << false;
        // A wrong key, in wpa_supplicant's words. It prints the same for a handshake that lost a
        // frame and tries again after its pause, so the attempt ends when the key is refused a
        // second time (the scripts would run for a minute).
        QTest::newRow("refused twice")
            << QByteArray("for n in 1 2; do\n"
                          "  echo 'wlan0: CTRL-EVENT-DISCONNECTED bssid=aa:bb:cc:00:00:01 reason=15'\n"
                          "  echo 'wlan0: WPA: 4-Way Handshake failed - pre-shared key may be incorrect'\n"
                          "  echo \"wlan0: CTRL-EVENT-SSID-TEMP-DISABLED id=0 ssid=\\\"Home\\\" auth_failures=$n "
                          "duration=10 reason=WRONG_KEY\"\n"
                          "  sleep 1.5\n"
                          "done\nexec sleep 60")
            << false << QByteArray("] wpa_supplicant: the network refused the key\n") << true;
        // The handshake line counts as a refusal by itself. The 1.5 s between the two lets them
        // arrive in different polls, so they are not taken for one refusal.
        QTest::newRow("handshake failed twice, without the pause line")
            << QByteArray("echo 'wlan0: WPA: 4-Way Handshake failed - pre-shared key may be incorrect'\nsleep 1.5\n"
                          "echo 'wlan0: WPA: 4-Way Handshake failed - pre-shared key may be incorrect'\nexec sleep 60")
            << false << QByteArray("] wpa_supplicant: the network refused the key\n") << true;
        // The counterpart: just the disabling line with reason=WRONG_KEY, and on standard error,
        // so that channel has to be read too.
        QTest::newRow("disabled twice for a wrong key")
            << QByteArray("echo 'wlan0: CTRL-EVENT-SSID-TEMP-DISABLED id=0 ssid=\"Home\" auth_failures=1 duration=10 "
                          "reason=WRONG_KEY' >&2\nsleep 1.5\n"
                          "echo 'wlan0: CTRL-EVENT-SSID-TEMP-DISABLED id=0 ssid=\"Home\" auth_failures=2 duration=20 "
                          "reason=WRONG_KEY' >&2\nexec sleep 60")
            << false << QByteArray("] wpa_supplicant: the network refused the key\n") << true;
        // The pause falls inside the word: "4-Way Hand" comes in one poll and "shake failed" in a
        // later one, and neither part is a refusal by itself. Unless the parts are joined, one
        // refusal is counted in place of two and the attempt goes on waiting.
        QTest::newRow("refusal split between two polls")
            << QByteArray("printf 'wlan0: WPA: 4-Way Hand'\nsleep 1.5\n"
                          "echo 'shake failed - pre-shared key may be incorrect'\nsleep 1.5\n"
                          "echo 'wlan0: WPA: 4-Way Handshake failed - pre-shared key may be incorrect'\nexec sleep 60")
            << false << QByteArray("] wpa_supplicant: the network refused the key\n") << true;
        // A handshake that lost a frame on a weak link: refused once, the retry joins. Its two
        // refusal lines are one refusal.
        QTest::newRow("refused once, then connected")
            << QByteArray("echo 'wlan0: Authentication with aa:bb:cc:00:00:01 timed out.'\n"
                          "echo 'wlan0: CTRL-EVENT-DISCONNECTED bssid=aa:bb:cc:00:00:01 reason=3 locally_generated=1'\n"
                          "echo 'wlan0: WPA: 4-Way Handshake failed - pre-shared key may be incorrect'\n"
                          "echo 'wlan0: CTRL-EVENT-SSID-TEMP-DISABLED id=0 ssid=\"Home\" auth_failures=1 duration=10 "
                          "reason=WRONG_KEY'\nsleep 1.5\n"
                          "echo 'wlan0: CTRL-EVENT-SSID-REENABLED id=0 ssid=\"Home\"'\n"
                          "echo 'wlan0: CTRL-EVENT-CONNECTED - Connection to aa:bb:cc:00:00:01 completed'\n"
                          "exec sleep 60")
            << true
            << QByteArray("] wpa_supplicant: the network refused the key once, waiting for the retry\n"
                          "[")
            << false;
        // Refused and no connection by the end of the attempt: the key is wrong.
        QTest::newRow("refused once, then ends")
            << QByteArray("echo 'wlan0: WPA: 4-Way Handshake failed - pre-shared key may be incorrect'\n"
                          "echo 'wlan0: CTRL-EVENT-SSID-TEMP-DISABLED id=0 ssid=\"Home\" auth_failures=1 duration=10 "
                          "reason=WRONG_KEY'\nsleep 1.5\nexit 1")
            << false << QByteArray("] wpa_supplicant false:") << true;
        // The line has no line break and the process is gone right after it, so what is still
        // unread or unfinished at the end must be judged as well.
        QTest::newRow("refused, then ends at once")
            << QByteArray("printf 'wlan0: WPA: 4-Way Handshake failed - pre-shared key may be incorrect'\nexit 1")
            << false << QByteArray("] wpa_supplicant false:") << true;
        // A network that does not answer is no wrong key.
        QTest::newRow("authentication timed out, then ends")
            << QByteArray("echo 'wlan0: Authentication with aa:bb:cc:00:00:01 timed out.'\n"
                          "echo 'wlan0: CTRL-EVENT-SSID-TEMP-DISABLED id=0 ssid=\"Home\" auth_failures=1 duration=10 "
                          "reason=CONN_FAILED'\nexec sleep 2")
            << false << QByteArray("] wpa_supplicant false:") << false;
    }

    void supplicantPolls()
    {
        QFETCH(QByteArray, script);
        QFETCH(bool, connected);
        QFETCH(QByteArray, logged);
        QFETCH(bool, refused);
        // Takes the place of the script from stageAll, including its answer to -B, so the row's
        // lines are all that this supplicant does.
        wifisim::stageScript("wpa_supplicant", script);
        TestSandbox::current()->clearCalls();
        // The log already holds the earlier rows, and many rows expect the same words. Remembering
        // its size lets the check below read just what this row added.
        const int before = mainLog().size();
        WifiConnect connection("Home", "secret12");
        QElapsedTimer clock;
        clock.start();
        // Blocks until the attempt is decided. keyRefused() is asked afterwards, since a refusal
        // may be settled only when the supplicant ends without a connection.
        QCOMPARE(connection.run_wpa_supplicant(), connected);
        QCOMPARE(connection.keyRefused(), refused);
        // The scripts refused twice go on for 60 s after the second refusal, so staying below 30 s
        // shows that the attempt ended on the refusal and did not wait for the process. The
        // elapsed milliseconds are printed on a failure.
        if (refused)
            QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
        const QByteArray log = mainLog().mid(before);
        QVERIFY2(log.contains(logged), log.constData());
        const QString conf = TestSandbox::current()->root() + "/etc/wpa_supplicant.conf";
        // The list has to match as a whole: one start, in the foreground without -B, with the
        // arguments joined by tabs as in calls.log. The filter matches anywhere in a line, so a
        // call of another tool that names wpa_supplicant.conf would show up here and fail the row
        // too.
        QCOMPARE(TestSandbox::current()->calls().filter("wpa_supplicant"),
                 QStringList{"wpa_supplicant\t-D\tnl80211\t-i\twlan0\t-c\t" + conf});
    }
};

// No widgets are used, so a core application is enough. The program also fails when every test
// passes but calls.log holds an escape.
MV410_TEST_GUILESS_MAIN(TestWifiConnect)
#include "tst_wificonnect.moc"
