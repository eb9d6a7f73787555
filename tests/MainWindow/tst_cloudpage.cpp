// The cloud service page (29): its folders, the start of the cloud business 10 s after it is
// built, the 4G signal while it shows, OK and Back, in the main window with the stand-in
// cloud library of this process.

#include "CloudRecord.h"
#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "Keyboard/GlobalKeyboard.h"
#include "MainWindowFixture.h"
#include "OnScreenKeys.h"
#include "Platform/Platform.h"
#include "Screen.h"
#include "Screenshot.h"
#include "TestSandbox.h"
#include "Util/Font/AppFont.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/IpWidget.h"
#include "Widget/Setting/CloudServerTestCloudServerWidget.h"

#include <CloudLinkKitSim.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// Drives one main window through test slots that share it and the ini file, so their order
// matters. The set-up writes the server settings before the window is built, since the cloud start
// is checked against them. Calls that reach the cloud library are read back as records by name,
// and what the page stored is read from the ini file. The signal test leaves the cloud page
// showing, the two server tests tap on it, and the last slot leaves it through Back.
int count(const QString &call)
{
    return CloudRecord::entries(call).size();
}

// The fallback is a marker that no test expects, so a key that yields it fails the comparison with
// its own text instead of passing for an empty value.
QString ini(const char *group, const char *key)
{
    return Config::readIniPara(group, key, QString("<absent>"), INIT_INI_PATH);
}

} // namespace

class TestCloudPage : public QObject
{
    Q_OBJECT

    MV410 *m_window = nullptr;
    // Runs from just before the window's constructor, so the time read later includes the
    // construction itself.
    QElapsedTimer m_built;

    // Looked up by object name in the window's tree at each call. The helpers below use the result
    // unchecked, so a changed object name would make them call through a null pointer.
    CloudServerTestCloudServerWidget *page() const
    {
        return m_window->findChild<CloudServerTestCloudServerWidget *>("CloudServerTestCloudServerWidget");
    }
    IpWidget *entry() const { return page()->findChild<IpWidget *>("widget_ip"); }
    QLineEdit *port() const { return page()->findChild<QLineEdit *>("lineEdit_port"); }

private slots:
    void initTestCase()
    {
        // Removed before the window exists, so that folders() finds what this start made and not
        // what an earlier run left.
        for (const char *folder : {"CloudUpgrade", "CloudQRCode", "CloudLog", "LogTemp", "config"})
            QDir(Platform::path(QString("/root/MV410/") + folder)).removeRecursively();
        QDir(Platform::path("/opt/quectel")).removeRecursively();
        // Type 2 goes with the test server's radio button, type 1 with the formal one.
        Config::writeIniPara("CloudService", {"ServiceType", "TestServiceIp", "TestServicePort"},
                             {2, "10.0.0.5", "8080"}, INIT_INI_PATH);
        Config::writeIniPara("AreaConfig", {"TimeSync"}, {false}, INIT_INI_PATH);
        // Must come before the window is built: later slots expect exact counts, such as one
        // startHttpBusiness.
        CloudRecord::clear();
        AppFont::getInstance()->init();
        sqlInit(QStringLiteral("MV410.db"));
        GlobalKeyboard::GetInstance()->setScreenGeometry(QRect(0, 0, 800, 1280));
        m_built.start();
        m_window = new MV410;
        m_window->move(0, 0);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanupTestCase() { delete m_window; }

    void folders()
    {
        for (const char *folder : {"CloudUpgrade", "CloudQRCode", "CloudLog", "LogTemp", "config"})
            QVERIFY2(QDir(Platform::path(QString("/root/MV410/") + folder)).exists(), folder);
        // Both checks look at the link itself, so they hold whether or not its target exists in
        // the sandbox.
        const QFileInfo link(Platform::path("/opt/quectel/quectel-CM"));
        QVERIFY(link.isSymLink());
        QCOMPARE(link.symLinkTarget(), Platform::path("/usr/bin/quectel-CM"));
    }

    void cloudStartsTenSecondsAfterConstruction()
    {
        // The 15 s count from here, not from construction; the next check is what bounds the
        // delay.
        QTRY_VERIFY_WITH_TIMEOUT(count("setYunServerPlatform") > 0, 15000);
        const qint64 after = m_built.elapsed();
        // The lower bound tells a delayed start from an immediate one. The clock also runs through
        // the slots before this one, so a slow slot added above could push the reading past 11500
        // ms.
        QVERIFY2(after >= 9000 && after <= 11500, qPrintable(QString::number(after)));
        const QJsonObject args = CloudRecord::entries("setYunServerPlatform").first().value("args").toObject();
        QCOMPARE(args.value("type").toInt(), 2);
        QCOMPARE(args.value("ip").toString(), QString("10.0.0.5"));
        QCOMPARE(args.value("port").toString(), QString("8080"));
        // Gives a repeated start time to show up before the counts are compared with one.
        QTest::qWait(1500);
        QCOMPARE(count("setYunServerPlatform"), 1);
        QCOMPARE(count("startHttpBusiness"), 1);
    }

    void signalBars_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("bars");
        // Both ends of each range are listed: 1 to 4 gives one bar, 5 to 9 two, 10 to 15 three, 16
        // to 21 four, 22 to 31 five. Values below 1 or above 31 give none.
        const int table[][2] = {{-5, 0}, {0, 0},  {1, 1},  {4, 1},  {5, 2},  {9, 2},  {10, 3},
                                {15, 3}, {16, 4}, {21, 4}, {22, 5}, {31, 5}, {32, 0}, {99, 0}};
        for (const auto &row : table)
            QTest::addRow("%d", row[0]) << row[0] << row[1];
    }
    void signalBars()
    {
        QFETCH(int, value);
        QFETCH(int, bars);
        QCOMPARE(CloudServerTestCloudServerWidget::signalBars(value), bars);
    }

    void signalWhileShown()
    {
        // Set before the page shows; 18 lies in 16 to 21, hence the four bars expected below.
        CloudLinkKitSim::setSignalValue(18);
        m_window->slotSwithPage(BaseWidget::AdvancedMaintenanceWidgetPage);
        m_window->slotSwithPage(BaseWidget::CloudServerTestCloudServerWidgetPage);
        QCOMPARE(m_window->getStackCurWidget(), 29);
        // An exact count, so this must be the first time that the page is shown in the run.
        QCOMPARE(count("startRead4gSignal"), 1);
        QCOMPARE(page()->findChild<QRadioButton *>("radioButton_test")->isChecked(), true);
        QCOMPARE(entry()->getIp(), QString("10.0.0.5"));
        QCOMPARE(port()->text(), QString("8080"));
        QTRY_COMPARE_WITH_TIMEOUT(page()->shownBars(), 4, 7000);
        // Changed while the page stays open: the drop to one bar proves that the signal is read
        // again, not just on entry.
        CloudLinkKitSim::setSignalValue(3);
        QTRY_COMPARE_WITH_TIMEOUT(page()->shownBars(), 1, 7000);
        saveScreenshot(QStringLiteral("cloud-service-page"), Screen::picture(m_window));
    }

    void okStoresServer()
    {
        QVERIFY(Screen::tap(page()->findChild<QRadioButton *>("radioButton_formal")));
        // The address and port can be edited only while the test server is chosen, so the test
        // button is tapped again before typing.
        QVERIFY(!entry()->isEnabled());
        QVERIFY(!port()->isEnabled());
        QVERIFY(Screen::tap(page()->findChild<QRadioButton *>("radioButton_test")));
        QVERIFY(entry()->isEnabled());
        QCOMPARE(OnScreenKeys::typeAddress(entry(), "192.168.7.9"), QString());
        QCOMPARE(OnScreenKeys::type(port(), "9443"), QString());
        QVERIFY(OnScreenKeys::packUp());
        QVERIFY(Screen::tap(page()->findChild<QPushButton *>("pushButton_OK")));
        QCOMPARE(ini("CloudService", "ServiceType"), QString("2"));
        QCOMPARE(ini("CloudService", "TestServiceIp"), QString("192.168.7.9"));
        QCOMPARE(ini("CloudService", "TestServicePort"), QString("9443"));
    }

    // A stored test server that is a host name: the entry shows nothing, and OK without an edit
    // of the address keeps the name; an address typed over it replaces it.
    // A stored address the digit fields cannot hold (a host name, an address with a port) leaves
    // the entry empty and is kept by an OK that did not edit it; an address is shown.
    void storedHostNameIsKept_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // Three dots are what the entry returns when its four fields are empty.
        QTest::newRow("host name") << "test.cloud.example"
                                   << "...";
        // Splits at the dots into four parts just as an address does, so counting parts is not
        // enough to tell them apart.
        QTest::newRow("four-part host name") << "api.test.cloud.example"
                                             << "...";
        QTest::newRow("address with a port") << "192.168.1.1:8080"
                                             << "...";
        QTest::newRow("an address") << "192.168.1.1"
                                    << "192.168.1.1";
    }
    void storedHostNameIsKept()
    {
        QFETCH(QString, stored);
        // Hides a dialog that an earlier OK may have left, so the taps below reach the page.
        DialogSingleton::getInstance()->hideDlg();
        Config::writeIniPara("CloudService", {"ServiceType", "TestServiceIp", "TestServicePort"}, {2, stored, "8443"},
                             INIT_INI_PATH);
        // Leaving for page 28 and coming back makes the page take up the values just written to
        // the file.
        m_window->slotSwithPage(BaseWidget::AdvancedMaintenanceWidgetPage);
        m_window->slotSwithPage(BaseWidget::CloudServerTestCloudServerWidgetPage);
        QTEST(entry()->getIp(), "shown");
        // Choosing the formal server changes the type to 1, yet the stored test address and port
        // must survive the OK.
        QVERIFY(Screen::tap(page()->findChild<QRadioButton *>("radioButton_formal")));
        QVERIFY(Screen::tap(page()->findChild<QPushButton *>("pushButton_OK")));
        QCOMPARE(ini("CloudService", "ServiceType"), QString("1"));
        QCOMPARE(ini("CloudService", "TestServiceIp"), stored);
        QCOMPARE(ini("CloudService", "TestServicePort"), QString("8443"));
        DialogSingleton::getInstance()->hideDlg();

        // Now the address is typed but the port is not touched: the first is replaced, while 8443
        // stays.
        QVERIFY(Screen::tap(page()->findChild<QRadioButton *>("radioButton_test")));
        QCOMPARE(OnScreenKeys::typeAddress(entry(), "10.1.2.3"), QString());
        QVERIFY(OnScreenKeys::packUp());
        QVERIFY(Screen::tap(page()->findChild<QPushButton *>("pushButton_OK")));
        QCOMPARE(ini("CloudService", "ServiceType"), QString("2"));
        QCOMPARE(ini("CloudService", "TestServiceIp"), QString("10.1.2.3"));
        QCOMPARE(ini("CloudService", "TestServicePort"), QString("8443"));
        DialogSingleton::getInstance()->hideDlg();
    }

    void backToAdvancedMaintenance()
    {
        // Taken as a base because the page was already left once for each row of the host name
        // test.
        const int stops = count("stopRead4gSignal");
        QSignalSpy switches(page(), &BaseWidget::sigSwithPage);
        QTest::mouseClick(page()->findChild<QPushButton *>("pushButton_back"), Qt::LeftButton);
        QCOMPARE(switches.size(), 1);
        QCOMPARE(switches.first().at(0).toInt(), 28);
        // Back passes no data along with the page number, so the second argument is an invalid
        // variant.
        QVERIFY(!switches.first().at(1).value<QVariant>().isValid());
        QCOMPARE(m_window->getStackCurWidget(), 28);
        QCOMPARE(count("stopRead4gSignal"), stops + 1);
        // Hidden, the page reads the signal no more.
        const int reads = count("getSignalValue");
        QTest::qWait(5500);
        QCOMPARE(count("getSignalValue"), reads);
    }
};

MV410_TEST_MAIN(TestCloudPage)
#include "tst_cloudpage.moc"
