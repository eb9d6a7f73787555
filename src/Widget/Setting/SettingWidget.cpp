/*
 * Builds a menu of tiles from a local table and turns clicks into page requests. initFace() walks
 * the table once, drops the tiles whose AreaConfig key reads false, and connects the rest to their
 * slots. Most slots just emit sigSwithPage with a page number; the network tile first chooses
 * between two pages, and the shutdown tile asks for confirmation and powers the device off.
 */
#include "Widget/Setting/SettingWidget.h"

#include "Config/Config.h"
#include "Platform/Platform.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "log/log.h"

#include <QGridLayout>
#include <QPushButton>

namespace {

// Used while the tiles are built and again when the network tile is clicked.
bool areaKey(const char *key)
{
    return Config::readIniPara(QStringLiteral("AreaConfig"), QLatin1String(key), true, QStringLiteral(INIT_INI_PATH));
}

} // namespace

SettingWidget::SettingWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("SettingWidget"));
    resize(800, 1064);
    setWindowTitle(QStringLiteral("Form"));
    initFace();
}

void SettingWidget::initFace()
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setHorizontalSpacing(10);
    layout->setVerticalSpacing(10);

    // One row of the table: slot is a pointer to a member function, so the loop can connect the
    // tiles without a branch per tile.
    struct Tile
    {
        const char *name;
        QString text;
        const char *icon;
        const char *shownBy; // AreaConfig key, or null: always
        void (SettingWidget::*slot)();
    };
    // The order here is the order on the screen. The texts are translated at this moment and not
    // set again by this class, so a later language change does not reach existing tiles.
    const Tile tiles[] = {
        {"pushButton_networkSetting", tr("网络设置"), ":/Icon/Setting_networkSetting.png", nullptr,
         &SettingWidget::on_pushButton_networkSetting_clicked},
        {"pushButton_OrbisSetting", tr("Orbis设置"), ":/Icon/Setting_OrbisSetting.png", "OrbisEn",
         &SettingWidget::on_pushButton_OrbisSetting_clicked},
        {"pushButton_Lis", tr("LIS设置"), ":/Icon/20230302/lis.png", "LisEn",
         &SettingWidget::on_pushButton_Lis_clicked},
        {"pushButton_dailyMaintenance", tr("日常维护"), ":/Icon/Setting_dailyMaintenance.png", nullptr,
         &SettingWidget::on_pushButton_dailyMaintenance_clicked},
        {"pushButton_advancedMaintenance", tr("高级维护"), ":/Icon/Setting_advancedMaintenance.png", nullptr,
         &SettingWidget::on_pushButton_advancedMaintenance_clicked},
        {"pushButton_systemSetting", tr("系统设置"), ":/Icon/Setting_systemSetting.png", nullptr,
         &SettingWidget::on_pushButton_systemSetting_clicked},
        {"pushButton_personalise", tr("个性化"), ":/Icon/Setting_personalise.png", nullptr,
         &SettingWidget::on_pushButton_personalise_clicked},
        {"pushButton_aboutInformation", tr("关于信息"), ":/Icon/Setting_aboutInformation.png", nullptr,
         &SettingWidget::on_pushButton_aboutInformation_clicked},
        {"pushButton_shutdown", tr("关机"), ":/Icon/Setting_shutdown.png", nullptr,
         &SettingWidget::on_pushButton_shutdown_clicked},
    };
    for (const Tile &tile : tiles) {
        // Skipped before a cell is taken, so a hidden tile leaves no gap: with OrbisEn false and
        // LisEn true, the LIS tile moves up to row 0, column 1.
        if (tile.shownBy && !areaKey(tile.shownBy))
            continue;
        QPushButton *button = createPushButton(tile.text, QLatin1String(tile.icon));
        // Named for finding, not for the automatic connection: the connection is made here.
        button->setObjectName(QLatin1String(tile.name));
        // The object names also fit the on_..._clicked pattern. Adding connectSlotsByName() to
        // this class would therefore connect the slots a second time and run them twice per click.
        connect(button, &QPushButton::clicked, this, tile.slot);
        gridAddWidget(layout, button);
    }
}

QPushButton *SettingWidget::createPushButton(const QString &text, const QString &iconPath)
{
    // Created without a parent; adding it to the layout installed on this widget makes it a child,
    // which also settles who deletes it.
    auto *button = new QPushButton;
    button->setText(text);
    button->setFixedSize(234, 312);
    buttonUpIconStyle(button, iconPath);
    return button;
}

void SettingWidget::gridAddWidget(QGridLayout *layout, QPushButton *button)
{
    if (layout)
        layout->addWidget(button, m_row, m_column, 1, 1);
    // m_row and m_column hold the next free cell. After the third tile at (0, 2) the column
    // reaches 3, so it returns to 0 and the fourth tile goes to (1, 0). Nine tiles fill rows 0 to
    // 2.
    if (++m_column > 2) {
        m_column = 0;
        ++m_row;
    }
}

void SettingWidget::on_pushButton_networkSetting_clicked()
{
    const bool wifiEnable = areaKey("WifiEnable");
    const int networkPage =
        Config::readIniPara(QStringLiteral("Network"), QStringLiteral("NetworkPage"), 1, QStringLiteral(INIT_INI_PATH));
    // The wireless page needs both conditions. With WifiEnable true and NetworkPage 0, or with
    // WifiEnable false and NetworkPage 1, the wired page opens.
    emit sigSwithPage(wifiEnable && networkPage == 1 ? WirelessNetworkWidgetPage : WiredNetworkWidgetPage, QVariant());
}

void SettingWidget::on_pushButton_OrbisSetting_clicked()
{
    emit sigSwithPage(OrbisSettingWidgetPage, QVariant());
}

void SettingWidget::on_pushButton_Lis_clicked()
{
    emit sigSwithPage(ListSettingWidgetPage, QVariant());
}

void SettingWidget::on_pushButton_dailyMaintenance_clicked()
{
    emit sigSwithPage(DailyMaintenanceWidgetPage, QVariant());
}

void SettingWidget::on_pushButton_advancedMaintenance_clicked()
{
    // Leads to the password page, not straight to the maintenance page.
    emit sigSwithPage(AdvancedMaintenancePasswordWidgetPage, QVariant());
}

void SettingWidget::on_pushButton_systemSetting_clicked()
{
    emit sigSwithPage(SystemSettingWidgetPage, QVariant());
}

void SettingWidget::on_pushButton_personalise_clicked()
{
    emit sigSwithPage(PersonaliseWidgetPage, QVariant());
}

void SettingWidget::on_pushButton_aboutInformation_clicked()
{
    emit sigSwithPage(AboutInformationWidgetPage, QVariant());
}

void SettingWidget::on_pushButton_shutdown_clicked()
{
    LOG_INFO("main", QStringLiteral("on_pushButton_shutdown_clicked"));
    // Only the result 1 confirms; otherwise nothing is powered off.
    if (DialogSingleton::getInstance()->showInfoDlg(QObject::tr("确定要关机？"), QObject::tr("确定"),
                                                    QObject::tr("取消")) != 1)
        return;
    LOG_INFO("main", QStringLiteral("poweroff"));
    // The system's power-off ends the program; one that does not take effect is tried twice more.
    for (int attempt = 0; attempt < 3; ++attempt) {
        Platform::system(QStringLiteral("poweroff"));
        // Gives the system ten seconds to go down before the next attempt. If the third attempt
        // has no effect either, the slot returns and the menu stays usable.
        Config::msSleep(10000);
    }
}
