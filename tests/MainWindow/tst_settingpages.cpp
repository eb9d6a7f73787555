// The settings pages the main window's roads need so far: the settings menu, the daily
// maintenance menu and the add-sample reminder settings.

#include "Config/Config.h"
#include "Global/TestVarSingleton.h"
#include "Platform/Platform.h"
#include "Screenshot.h"
#include "TestSandbox.h"
#include "Widget/Setting/DailyMaintenanceWidget.h"
#include "Widget/Setting/PersonaliseWidget.h"
#include "Widget/Setting/SettingWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Checks the settings pages by building the real widgets, clicking their buttons and reading back
// the page number carried by sigSwithPage, the layout, or the stored settings. Each test takes its
// rows from the matching _data function. Where a row needs settings, they go into the ini file
// before the widget is built, since that file is the state the tests share with the pages. init()
// removes it, so no row sees what an earlier one stored.
QString iniPath()
{
    return Platform::path(QStringLiteral(INIT_INI_PATH));
}

// Call this before building the page under test. Callers skip it for an invalid QVariant, so the
// key stays absent and the page falls back on its default.
void writeIni(const QString &group, const QString &key, const QVariant &value)
{
    QSettings ini(iniPath(), QSettings::IniFormat);
    ini.beginGroup(group);
    ini.setValue(key, value);
    ini.endGroup();
    ini.sync();
}

// Names come in child order, not screen order, so they serve only for counting and membership; the
// order on screen is read from the grid.
QStringList tilesOf(SettingWidget &menu)
{
    QStringList names;
    for (QPushButton *button : menu.findChildren<QPushButton *>())
        names << button->objectName();
    return names;
}

} // namespace

class TestSettingPages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each data row, not just once per test function.
    void init() { QFile::remove(iniPath()); }

    void menuTiles_data()
    {
        QTest::addColumn<QVariant>("orbisEn");
        QTest::addColumn<QVariant>("lisEn");
        QTest::addColumn<int>("tiles");
        QTest::addColumn<bool>("orbis");
        QTest::addColumn<bool>("lis");
        // An invalid QVariant means the key is not written: both optional tiles then show, giving
        // 9. Each one switched off takes away one tile.
        QTest::newRow("keys absent") << QVariant() << QVariant() << 9 << true << true;
        QTest::newRow("no LIS") << QVariant(true) << QVariant(false) << 8 << true << false;
        QTest::newRow("neither") << QVariant(false) << QVariant(false) << 7 << false << false;
    }
    void menuTiles()
    {
        QFETCH(QVariant, orbisEn);
        QFETCH(QVariant, lisEn);
        QFETCH(int, tiles);
        QFETCH(bool, orbis);
        QFETCH(bool, lis);
        if (orbisEn.isValid())
            writeIni("AreaConfig", "OrbisEn", orbisEn);
        if (lisEn.isValid())
            writeIni("AreaConfig", "LisEn", lisEn);
        SettingWidget menu;
        menu.resize(800, 1064);
        // The tile count keeps the rows' images apart. The menu is never shown, so grab() also
        // delivers its pending resize and the layout has run before sizes are read below.
        saveScreenshot(QStringLiteral("settingmenu_%1").arg(tiles), menu.grab().toImage());
        const QStringList names = tilesOf(menu);
        QCOMPARE(names.size(), tiles);
        QCOMPARE(names.contains("pushButton_OrbisSetting"), orbis);
        QCOMPARE(names.contains("pushButton_Lis"), lis);

        // Three to a row, in the menu's order, each tile 234 x 312.
        auto *grid = qobject_cast<QGridLayout *>(menu.layout());
        QVERIFY(grid);
        QCOMPARE(grid->contentsMargins(), QMargins(10, 10, 10, 10));
        QCOMPARE(grid->horizontalSpacing(), 10);
        QCOMPARE(grid->verticalSpacing(), 10);
        QStringList order;
        for (int i = 0; i < tiles; ++i) {
            // With 8 tiles the last, i = 7, sits in row 2, column 1. A hidden tile must leave no
            // hole, as an empty cell gives a null item and fails the next check.
            QLayoutItem *item = grid->itemAtPosition(i / 3, i % 3);
            QVERIFY(item && item->widget());
            QCOMPARE(item->widget()->size(), QSize(234, 312));
            order << item->widget()->objectName();
        }
        QStringList expected = {
            "pushButton_networkSetting",   "pushButton_OrbisSetting",        "pushButton_Lis",
            "pushButton_dailyMaintenance", "pushButton_advancedMaintenance", "pushButton_systemSetting",
            "pushButton_personalise",      "pushButton_aboutInformation",    "pushButton_shutdown"};
        // Removing a name keeps the others in order, so later tiles move up: without LIS, daily
        // maintenance takes the third place.
        if (!orbis)
            expected.removeOne("pushButton_OrbisSetting");
        if (!lis)
            expected.removeOne("pushButton_Lis");
        QCOMPARE(order, expected);
    }

    void menuButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QVariant>("wifiEnable");
        QTest::addColumn<QVariant>("networkPage");
        QTest::addColumn<int>("page");
        // Page 15 is expected when both keys are absent, or when Wi-Fi is enabled and NetworkPage
        // is 1. The other combinations here, including the unknown value 7, lead to 14.
        QTest::newRow("network, keys absent") << "pushButton_networkSetting" << QVariant() << QVariant() << 15;
        QTest::newRow("network, wired in use") << "pushButton_networkSetting" << QVariant(true) << QVariant(0) << 14;
        QTest::newRow("network, Wi-Fi not allowed")
            << "pushButton_networkSetting" << QVariant(false) << QVariant(1) << 14;
        QTest::newRow("network, Wi-Fi page chosen")
            << "pushButton_networkSetting" << QVariant(true) << QVariant(1) << 15;
        QTest::newRow("network, unknown page") << "pushButton_networkSetting" << QVariant(true) << QVariant(7) << 14;
        QTest::newRow("Orbis") << "pushButton_OrbisSetting" << QVariant() << QVariant() << 16;
        QTest::newRow("LIS") << "pushButton_Lis" << QVariant() << QVariant() << 58;
        QTest::newRow("maintenance") << "pushButton_dailyMaintenance" << QVariant() << QVariant() << 18;
        QTest::newRow("advanced") << "pushButton_advancedMaintenance" << QVariant() << QVariant() << 17;
        QTest::newRow("system") << "pushButton_systemSetting" << QVariant() << QVariant() << 31;
        QTest::newRow("preferences") << "pushButton_personalise" << QVariant() << QVariant() << 32;
        QTest::newRow("about") << "pushButton_aboutInformation" << QVariant() << QVariant() << 33;
    }
    void menuButtons()
    {
        QFETCH(QString, button);
        QFETCH(QVariant, wifiEnable);
        QFETCH(QVariant, networkPage);
        QFETCH(int, page);
        if (wifiEnable.isValid())
            writeIni("AreaConfig", "WifiEnable", wifiEnable);
        if (networkPage.isValid())
            writeIni("Network", "NetworkPage", networkPage);
        SettingWidget menu;
        // The spy must exist before the click, because it records only signals emitted after its
        // creation.
        QSignalSpy switches(&menu, &BaseWidget::sigSwithPage);
        menu.findChild<QPushButton *>(button)->click();
        QCOMPARE(switches.count(), 1);
        QCOMPARE(switches.at(0).at(0).toInt(), page);
        // The second argument must be an invalid QVariant: the switch hands no value to the next
        // page.
        QVERIFY(!switches.at(0).at(1).value<QVariant>().isValid());
    }

    void maintenanceButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("page");
        QTest::newRow("QC records") << "pushButton_qc" << 20;
        QTest::newRow("self-check") << "pushButton_cali" << 40;
        QTest::newRow("export") << "pushButton_export" << 19;
        QTest::newRow("back") << "pushButton_back" << 4;
    }
    void maintenanceButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, page);
        // Set for each row because the singleton outlives the widget; a false value after the
        // click can then only come from this row.
        TestVarSingleton::getInstance()->solveFaultCheck = true;
        DailyMaintenanceWidget menu;
        // One picture is enough for all rows, so only the "back" row takes it.
        if (page == 4)
            saveScreenshot(QStringLiteral("dailymaintenance"), menu.grab().toImage());
        QSignalSpy switches(&menu, &BaseWidget::sigSwithPage);
        menu.findChild<QPushButton *>(button)->click();
        QCOMPARE(switches.count(), 1);
        QCOMPARE(switches.at(0).at(0).toInt(), page);
        QVERIFY(!switches.at(0).at(1).value<QVariant>().isValid());
        // Only the self-check button marks the next self-check as an ordinary one.
        QCOMPARE(TestVarSingleton::getInstance()->solveFaultCheck.load(), page != 40);
    }

    void reminderSettingsRoundTrip_data()
    {
        // The frequency is the combo box index, not minutes: 2 stands for 10 minutes.
        QTest::addColumn<bool>("remind");
        QTest::addColumn<int>("frequency");
        QTest::newRow("off, 10 minutes") << false << 2;
        QTest::newRow("on, 5 minutes") << true << 1;
        QTest::newRow("on, 2.5 minutes") << true << 0;
    }
    void reminderSettingsRoundTrip()
    {
        QFETCH(bool, remind);
        QFETCH(int, frequency);
        QWidget window;
        // The window owns the page and deletes it; being a child, the page can be hidden and shown
        // again while the window stays open.
        auto *page = new PersonaliseWidget(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *box = page->findChild<QCheckBox *>("checkBox_remind");
        auto *choice = page->findChild<QComboBox *>("comboBox_add");
        // Defaults when nothing is stored.
        QVERIFY(box->isChecked());
        QCOMPARE(choice->currentIndex(), 0);
        saveScreenshot(QStringLiteral("personalise"), window.grab().toImage());
        QCOMPARE(choice->count(), 3);
        // Going through the opposite state makes the second call a real change. The box starts
        // checked, so setChecked(true) alone would emit no toggle signal.
        box->setChecked(!remind);
        box->setChecked(remind);
        QCOMPARE(choice->isEnabled(), remind);
        // In the "off" row the combo box is disabled, yet code can still set its index, and that
        // choice must be stored too.
        choice->setCurrentIndex(frequency);
        page->findChild<QPushButton *>("pushButton_OK")->click();
        {
            QSettings ini(iniPath(), QSettings::IniFormat);
            QCOMPARE(ini.value("Personalise/SampleReminder").toBool(), remind);
            QCOMPARE(ini.value("Personalise/ReminderFrequency").toInt(), frequency);
        }
        // Shown again: the page holds what is stored.
        box->setChecked(!remind);
        // The modulo always gives a different valid index: 2 becomes 0, 1 becomes 2. These edits
        // are not confirmed with OK, so showing the page again must drop them.
        choice->setCurrentIndex((frequency + 1) % 3);
        // Hiding first matters, since show() on a visible widget sends no new show event.
        page->hide();
        page->show();
        QCOMPARE(box->isChecked(), remind);
        QCOMPARE(choice->currentIndex(), frequency);
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
MV410_TEST_MAIN(TestSettingPages)
#include "tst_settingpages.moc"
