// The boot after an upgrade that did not go in whole, against the board simulator: the boot
// screen tells it before the main window shows, and the operator's tap on OK (through the
// window system) lets the start go on. One start a case: the links are process-wide.

#include "BootRun.h"
#include "Config/Config.h"
#include "Screen.h"
#include "TestFiles.h"
#include "TestSandbox.h"

#include <QCryptographicHash>
#include <QPushButton>
#include <QtTest>

namespace {

QByteArray md5(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
}

// Reads every message the boot screen shows and taps its OK as the operator would.
class Operator : public QObject
{
public:
    explicit Operator(QWidget *boot) : m_boot(boot)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (OKInformationDialog *dialog : m_boot->findChildren<OKInformationDialog *>()) {
                auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("pushButton_OK"));
                if (!dialog->isVisible() || !ok || !ok->isVisible() || dialog == m_answered)
                    continue;
                texts << dialog->findChild<QLabel *>(QStringLiteral("label_Message"))->text();
                m_answered = dialog;
                Screen::tap(ok);
            }
            for (OKInformationDialog *dialog : m_boot->findChildren<OKInformationDialog *>())
                if (dialog == m_answered && !dialog->isVisible())
                    m_answered = nullptr;
        });
        m_timer.start(100);
    }
    QStringList texts;

private:
    QWidget *m_boot;
    QTimer m_timer;
    QWidget *m_answered = nullptr;
};

} // namespace

class TestBootUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void told_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("sent"); // the image went to the board
        QTest::newRow("kept") << "kept"
                              << "升级未能安装,仪器仍为原版本,下次开机将重试" << false;
        QTest::newRow("retry") << "retry"
                               << "底层升级未完成,下次开机将重试" << true;
        QTest::newRow("gaveup") << "gaveup"
                                << "底层升级失败,请重新升级" << true;
    }
    void told()
    {
        QFETCH(QString, state);
        QFETCH(QString, message);
        QFETCH(bool, sent);
        BootRun run;
        QVERIFY2(boottest::startBoards(run.sim), qPrintable(run.sim.error()));
        // A staged package whose application the start script kept (still staged, no mark), or
        // installed whole (the mark) with a board that stops answering half way through its
        // firmware, the first time or after an earlier start failed the same way.
        const QString staged = Platform::path("/root/MV410/Upgrade/");
        const QByteArray program = "the installed program";
        const QByteArray image(51200, 'f');
        TestFiles::write(Platform::path("/root/MV410/MV410"), program);
        TestFiles::write(staged + "MV410_MCU.bin", image);
        const QByteArray app = state == "kept" ? QByteArray("the package's program") : program;
        TestFiles::write(staged + "MD5", "MV410_MD5=" + md5(app) + "\nMV410_MCU_MD5=" + md5(image) + "\n");
        if (state == "kept")
            TestFiles::write(staged + "MV410", app);
        else
            TestFiles::write(staged + "Installed", "MV410_MD5=" + md5(app) + "\n");
        if (state == "gaveup")
            Config::writeIniPara("DeviceOption", {"McuUpgradeMd5", "McuUpgradeFromVer", "McuUpgradeFails"},
                                 {QString(md5(image)), QString("V1.0.0"), 1}, INIT_INI_PATH);
        QVERIFY(run.sim.ok("fail fwstall on arg=10"));
        const int from = run.sim.logSize();

        run.boot = std::make_unique<BootWidget>();
        Operator person(run.boot.get());
        run.boot->show();
        QVERIFY(QTest::qWaitFor([&] { return run.log.contains(QStringLiteral("MV410 show")); }, 150000));
        QCOMPARE(person.texts, QStringList{message});
        const QStringList log = run.log.messages();
        QVERIFY(log.indexOf("upgrade told: " + message) < log.indexOf("MV410 show"));
        QCOMPARE(run.sim.receivedCommands(from).contains("CD30"), sent);
        QTRY_VERIFY(boottest::mainWindow(run.boot.get()) && boottest::mainWindow(run.boot.get())->isVisible());
    }
};

MV410_TEST_MAIN(TestBootUpgrade)
#include "tst_bootupgrade.moc"
