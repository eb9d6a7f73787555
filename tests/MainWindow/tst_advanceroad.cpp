// The service road through the main window with the sandbox's USB stick: settings, the
// advanced maintenance tile, an access code, the regional configuration tile and the import of
// a regional package from the stick, which ends in a reboot; and the program binary, which
// holds none of the access codes as text.
#include "AreaPackage.h"
#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "LogLines.h"
#include "MainWindowFixture.h"
#include "PageHost.h"
#include "Platform/Platform.h"
#include "Screen.h"
#include "Screenshot.h"
#include "TestSandbox.h"
#include "UsbFixture.h"
#include "Util/Font/AppFont.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

namespace {

const QStringList kAllCodes{"Torma4172", "quz784", "wak372", "468013", "mud416"};

} // namespace

class TestAdvanceRoad : public QObject
{
    Q_OBJECT

    MV410 *m_window = nullptr;
    DialogWatcher *m_dialogs = nullptr;

    int current() const { return m_window->getStackCurWidget(); }
    template <class T> T *child(int page, const char *name) const
    {
        return m_window->page(page)->findChild<T *>(QLatin1String(name));
    }
    void press(int page, const char *name)
    {
        auto *button = child<QPushButton>(page, name);
        QVERIFY2(button && button->isVisible(), name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The navigation bar's settings button (from another one when it is already down).
    void openSettings()
    {
        if (mainwindow::radio(m_window, "radioButton_Setting")->isChecked())
            mainwindow::radio(m_window, "radioButton_Review")->click();
        mainwindow::radio(m_window, "radioButton_Setting")->click();
        QCOMPARE(current(), 4);
    }
    void typeCode(const QString &code)
    {
        openSettings();
        press(4, "pushButton_advancedMaintenance");
        QCOMPARE(current(), 17);
        QLineEdit *field = child<QLineEdit>(17, "lineEdit_pasword");
        QVERIFY(field->text().isEmpty());
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, code);
        press(17, "pushButton_OK");
    }

private slots:
    void initTestCase()
    {
        AppFont::getInstance()->init();
        sqlInit(QStringLiteral("MV410.db"));
        QDir().mkpath(Platform::path("/root/MV410/logo"));
        m_window = new MV410;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_dialogs = new DialogWatcher;
    }
    void cleanupTestCase()
    {
        delete m_dialogs;
        delete m_window;
        UsbFixture::pull();
    }

    void binaryHoldsNoCode()
    {
        QFile binary(qEnvironmentVariable("MV410_BUILD_DIR") + "/src/MV410");
        QVERIFY2(binary.open(QIODevice::ReadOnly), qPrintable(binary.fileName()));
        const QByteArray bytes = binary.readAll();
        QVERIFY(bytes.size() > 1000000);
        for (const QString &code : kAllCodes) {
            QVERIFY2(!bytes.contains(code.toUtf8()), qPrintable(code));
            const QByteArray utf16(reinterpret_cast<const char *>(code.utf16()), code.size() * 2);
            QVERIFY2(!bytes.contains(utf16), qPrintable(code + " (UTF-16)"));
        }
        // The check would see a code the binary held: the texts of its own pages are there.
        const QString title = QString::fromUtf8("请输入高级维护密码");
        QVERIFY(bytes.contains(title.toUtf8()));
    }

    void basicCodeOffersFourTiles()
    {
        typeCode("Torma4172");
        QCOMPARE(current(), 28);
        for (const char *name : {"pushButton_mcu_param", "pushButton_heat_test", "pushButton_personal_config"})
            QVERIFY(!child<QPushButton>(28, name)->isVisible());
        // The cloud service page and back: the level stays.
        press(28, "pushButton_cloudServerTest");
        QCOMPARE(current(), 29);
        press(29, "pushButton_back");
        QCOMPARE(current(), 28);
        QVERIFY(!child<QPushButton>(28, "pushButton_personal_config")->isVisible());
        QVERIFY(!saveScreenshot("mainwindow-advance-basic", Screen::picture(m_window)).isEmpty());
        press(28, "pushButton_back");
        QCOMPARE(current(), 4);
    }

    void productionCodeOpensTheProductionPage()
    {
        typeCode("468013");
        QCOMPARE(current(), 54);
        // Coming back (the production page's Back leads to the settings menu) finds the field empty.
        m_window->slotSwithPage(4);
        QCOMPARE(current(), 4);
        press(4, "pushButton_advancedMaintenance");
        QCOMPARE(current(), 17);
        QVERIFY(child<QLineEdit>(17, "lineEdit_pasword")->text().isEmpty());
    }

    void fullCodeToTheRegionalImport()
    {
        QDir(TestSandbox::current()->root() + "/var/stage").removeRecursively();
        const QByteArray record = AreaPackage::record("CFG-ROAD-1", 0, {1, 1, 1, 1, 1, 1, 1, 1}, "CHN;EN;DE");
        QVERIFY(AreaPackage::build(TestSandbox::current()->root() + "/var/stage",
                                   TestSandbox::current()->root() + "/var/scratch", "AreaConfig_ROAD", record));
        QVERIFY(UsbFixture::insert(TestSandbox::current()->root() + "/var/stage"));
        TestSandbox::current()->clearCalls();

        typeCode("quz784");
        QCOMPARE(current(), 28);
        press(28, "pushButton_personal_config");
        QCOMPARE(current(), 50);
        QVERIFY(!saveScreenshot("mainwindow-regional-config", Screen::picture(m_window)).isEmpty());
        press(50, "pushButton_import");
        QTRY_VERIFY_WITH_TIMEOUT(TestSandbox::current()->calls().contains("reboot"), 8000);
        // The reboot asked the application to quit: its own loop takes the request back.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        QCOMPARE(m_dialogs->texts(), QStringList{QString::fromUtf8("配置文件导入成功,仪器将自动重启")});
        QCOMPARE(Config::readIniPara("AreaConfig", "ConfigId", QString(), INIT_INI_PATH), QString("CFG-ROAD-1"));
        QCOMPARE(Config::readIniPara("AreaConfig", "Languages", QString(), INIT_INI_PATH), QString("CHN;EN;DE"));
        QVERIFY(child<QCheckBox>(50, "checkBox_DE")->isChecked());
        QVERIFY(!child<QCheckBox>(50, "checkBox_IT")->isChecked());
    }
};

MV410_TEST_MAIN(TestAdvanceRoad)
#include "tst_advanceroad.moc"
