// The LIS settings page: built, it starts the LIS worker and shows the link state; Save
// stores a checked address and the worker moves to it; Back goes to the settings menu. The
// status-bar poller reads the same link state. Against two simulated LIS.

#include "../Widget/Screenshot.h"
#include "Config/Config.h"
#include "Keyboard/GlobalKeyboard.h"
#include "Lis/LisThread.h"
#include "LisSim.h"
#include "OnScreenKeys.h"
#include "Screen.h"
#include "SingletonThreads/StatusBar/StatusBarThread.h"
#include "TestSandbox.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/Dialog/OKInformationDialog.h"
#include "Widget/RedefineWidget/IpWidget.h"
#include "Widget/Setting/ListSettingWidget.h"
#include "log/log.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

QString ini(const QString &key)
{
    return Config::readIniPara("Lis", key, QString(), INIT_INI_PATH);
}

} // namespace

class TestLisSettingPage : public QObject
{
    Q_OBJECT

private:
    LisSim m_first;
    LisSim m_second;
    LisSim m_third; // at 127.0.0.10
    QWidget *m_window = nullptr;
    ListSettingWidget *m_page = nullptr;

    QString state() const { return m_page->findChild<QLabel *>("label_state")->text(); }
    IpWidget *address() const { return m_page->findChild<IpWidget *>("widget_ip"); }
    QLineEdit *port() const { return m_page->findChild<QLineEdit *>("lineEdit_port"); }
    // Types the address and the port on the on-screen keyboard, packs it away and taps Save.
    QString typeAndSave(const QString &ip, const QString &portText) const
    {
        QString why = OnScreenKeys::typeAddress(address(), ip);
        if (why.isEmpty())
            why = OnScreenKeys::type(port(), portText);
        if (why.isEmpty() && !OnScreenKeys::packUp())
            why = QStringLiteral("the keyboard stays");
        if (why.isEmpty() && !Screen::tap(m_page->findChild<QPushButton *>("pushButton_save")))
            why = QStringLiteral("the save button is not on the screen");
        return why;
    }
    QString message() const
    {
        auto *dialog =
            qobject_cast<OKInformationDialog *>(DialogSingleton::getInstance()->getDialog(DialogSingleton::OKType));
        return dialog && dialog->isVisible() ? dialog->findChild<QLabel *>("label_Message")->text() : QString();
    }

private slots:
    void initTestCase()
    {
        spdlog_init();
        QVERIFY(m_first.start());
        QVERIFY(m_second.start());
        Config::writeIniPara("Lis", {"ServerIP", "ServerPort"}, {"127.0.0.1", m_first.port()}, INIT_INI_PATH);
        m_window = new QWidget;
        m_window->resize(800, 1280);
        m_window->move(0, 0);
        DialogSingleton::getInstance()->init(m_window);
        GlobalKeyboard::GetInstance()->setScreenGeometry(QRect(0, 0, 800, 1280));
        GlobalKeyboard::GetInstance()->initKeyBoard();
        m_page = new ListSettingWidget(m_window);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanupTestCase()
    {
        delete m_window;
        spdlog_deinit();
    }
    void cleanup() { DialogSingleton::getInstance()->hideDlg(); }

    void showsTheLinkOfTheWorkerItStarted()
    {
        QCOMPARE(state(), QString("未连接"));
        QCOMPARE(address()->getIp(), QString("127.0.0.1"));
        QCOMPARE(port()->text(), QString::number(m_first.port()));
        QTRY_COMPARE_WITH_TIMEOUT(state(), QString("已连接"), 8000);
        QCOMPARE(m_first.count("connect"), 1);
        saveScreenshot("lissettingpage", m_page->grab().toImage());
        StatusBarThread::getInstance()->runPass();
        QVERIFY(StatusBarThread::getInstance()->icons().lis.isShow);
    }

    // Nothing is stored unless both the address and the port pass the checks. The entry takes
    // digits only: a name typed on the keyboard leaves it empty.
    void saveRefusesBadAddresses_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("expected");
        QTest::newRow("address part above 255") << "300.1.1.1"
                                                << "6000"
                                                << "IP地址无效";
        QTest::newRow("three parts") << "10.0.1"
                                     << "6000"
                                     << "IP地址无效";
        QTest::newRow("name") << "lis.local"
                              << "6000"
                              << "IP地址无效";
        QTest::newRow("port 65535") << "127.0.0.1"
                                    << "65535"
                                    << "端口无效";
        QTest::newRow("port 0") << "127.0.0.1"
                                << "0"
                                << "端口无效";
        QTest::newRow("no port") << "127.0.0.1"
                                 << ""
                                 << "端口无效";
    }
    void saveRefusesBadAddresses()
    {
        QFETCH(QString, ip);
        QFETCH(QString, port);
        QFETCH(QString, expected);
        QCOMPARE(typeAndSave(ip, port), QString());
        QTRY_COMPARE(message(), expected);
        QCOMPARE(ini("ServerIP"), QString("127.0.0.1"));
        QCOMPARE(ini("ServerPort"), QString::number(m_first.port()));
        QVERIFY(LisThread::getInstance()->isConnected());
    }

    // A checked address is stored and the link moves to it at the worker's next attempt.
    void saveMovesTheLink()
    {
        QTRY_COMPARE_WITH_TIMEOUT(state(), QString("已连接"), 8000);
        QCOMPARE(typeAndSave("127.0.0.1", QString::number(m_second.port())), QString());
        QTRY_COMPARE(message(), QString("保存成功"));
        QCOMPARE(ini("ServerIP"), QString("127.0.0.1"));
        QCOMPARE(ini("ServerPort"), QString::number(m_second.port()));
        QTRY_COMPARE_WITH_TIMEOUT(state(), QString("未连接"), 2000);
        QTRY_COMPARE_WITH_TIMEOUT(state(), QString("已连接"), 7000);
        QCOMPARE(m_second.count("connect"), 1);
        QCOMPARE(m_first.count("close"), 1);
        QCOMPARE(m_first.count("connect"), 1);
    }

    // An address typed on the keyboard with leading zeros is stored, shown and connected to as
    // decimal bytes: 127.000.000.010 is the LIS at 127.0.0.10 (read as octal it would be
    // 127.0.0.8, where nothing listens).
    void typedAddressIsDecimal()
    {
        QVERIFY(m_third.start({"--host", "127.0.0.10"}));
        QTRY_COMPARE_WITH_TIMEOUT(state(), QString("已连接"), 8000);
        QCOMPARE(typeAndSave("127.000.000.010", QString::number(m_third.port())), QString());
        QTRY_COMPARE(message(), QString("保存成功"));
        QCOMPARE(ini("ServerIP"), QString("127.0.0.10"));
        QCOMPARE(ini("ServerPort"), QString::number(m_third.port()));
        QCOMPARE(address()->getIp(), QString("127.0.0.10"));
        QTRY_COMPARE_WITH_TIMEOUT(m_third.count("connect"), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(state(), QString("已连接"), 2000);
    }

    void backGoesToTheSettingsMenu()
    {
        QSignalSpy spy(m_page, &BaseWidget::sigSwithPage);
        m_page->findChild<QPushButton *>("pushButton_back")->click();
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), int(BaseWidget::SettingWidgetPage));
    }
};

MV410_TEST_MAIN(TestLisSettingPage)
#include "tst_lissettingpage.moc"
