/*
 * Starts the board simulator as a child process, steers it with one-line commands over a local
 * socket and checks what QRCodeSingleton signals for the card in front of the simulated camera.
 * Simulator and test share the sandbox root, which goes to the child as --sysroot and holds the
 * socket. A test sets the camera, inserts a card, calls scan() and pulls the card, in that order.
 * The process lives from initTestCase to cleanupTestCase, so camera and card state carry over
 * between tests.
 */
#include "Global/TestVarSingleton.h"
#include "SingletonThreads/Camera/QRCodeSingleton.h"
#include "TestSandbox.h"
#include "Util/QRCode/QRCodeTool.h"

#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QtTest>

// The scanner against the board simulator's camera image: a card goes in with its code and the
// scan reads that code.
class TestCameraSim : public QObject
{
    Q_OBJECT

    QProcess m_sim;

    // Opens a new connection per command and reads until a newline comes or 5 s pass without data.
    // Callers look for a leading "ok", so an empty reply and "no connection" both count as
    // failure.
    QString control(const QString &command)
    {
        QLocalSocket socket;
        socket.connectToServer(TestSandbox::current()->root() + "/var/run/boardsim.sock");
        if (!socket.waitForConnected(3000))
            return "no connection";
        socket.write(command.toUtf8() + '\n');
        socket.flush();
        QByteArray reply;
        while (!reply.contains('\n') && socket.waitForReadyRead(5000))
            reply += socket.readAll();
        return QString::fromUtf8(reply).trimmed();
    }

    struct Outcome
    {
        QStringList codes;
        int fails = 0;
    };
    Outcome scan()
    {
        Outcome out;
        // Declared after out and so destroyed first: that cuts both connections before the
        // references the lambdas hold become invalid.
        QObject context;
        connect(QRCodeSingleton::getInstance(), &QRCodeSingleton::sigSendCode, &context,
                [&](const QString &code) { out.codes.append(code); });
        connect(QRCodeSingleton::getInstance(), &QRCodeSingleton::sigScanCodeFail, &context, [&] { ++out.fails; });
        QRCodeSingleton::getInstance()->startScan();
        if (!QTest::qWaitFor([&] { return !out.codes.isEmpty() || out.fails > 0; }, 15000))
            return out;
        // Keeps listening after the first signal, so that a second code or a late failure lands in
        // the outcome and breaks the exact comparisons.
        QTest::qWait(1200);
        return out;
    }

private slots:
    void initTestCase()
    {
        m_sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_sim.start("python3", {QStringLiteral(MV410_SOURCE_DIR "/sim/boardsim/mv410-boardsim"), "--sysroot",
                                TestSandbox::current()->root(), "--no-record-log"});
        QVERIFY(m_sim.waitForStarted(10000));
        // A started process may not take commands yet, so the first ping waits for the ready file.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(TestSandbox::current()->root() + "/var/run/boardsim.ready"), 15000);
        QCOMPARE(control("ping").left(2), QStringLiteral("ok"));
    }

    void cleanupTestCase()
    {
        control("quit");
        // Termination is the fallback for a simulator that has not ended 5 s after "quit".
        if (!m_sim.waitForFinished(5000)) {
            m_sim.terminate();
            m_sim.waitForFinished(5000);
        }
    }

    void cardCodeIsRead_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("four-item card") << "1071BG0612025012112501110000100000025012112501110000100000"
                                           "11250102501211250120230706";
        QTest::newRow("PT card") << "1011BG061202501211250120230706";
    }
    void cardCodeIsRead()
    {
        QFETCH(QString, code);
        QVERIFY(control("camera ok").startsWith("ok"));
        QVERIFY(control("card insert " + code).startsWith("ok"));
        const Outcome out = scan();
        QCOMPARE(out.codes, QStringList{code});
        QCOMPARE(out.fails, 0);
        TestCardQRcodeInfo info;
        QVERIFY(QRCodeTool().parseQRcode(out.codes.first(), info));
        // The lot is the first ten characters, 1011BG0612 for the PT card.
        QCOMPARE(info.cardLot, code.left(10));
        QVERIFY(control("card pull").startsWith("ok"));
    }

    void unreadableCardFails_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::newRow("white image") << "blank";
        QTest::newRow("no image") << "none";
    }
    void unreadableCardFails()
    {
        QFETCH(QString, camera);
        QVERIFY(control("camera " + camera).startsWith("ok"));
        QVERIFY(control("card insert 1011BG061202501211250120230706").startsWith("ok"));
        const Outcome out = scan();
        QVERIFY(out.codes.isEmpty());
        // One signal stands for the whole scan, however many captures it took.
        QCOMPARE(out.fails, 1);
        QVERIFY(control("card pull").startsWith("ok"));
    }
};

MV410_TEST_MAIN(TestCameraSim)
#include "tst_camerasim.moc"
