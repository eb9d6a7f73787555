/*
 * Deletes the touch calibration file and reboots, or returns to the advanced maintenance page,
 * through two hand-placed buttons whose slots Qt finds by object name.
 */
#include "Widget/Setting/Production/ScreenCaliWidget.h"

#include "Config/Config.h"
#include "Platform/Platform.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/IconButton.h"

ScreenCaliWidget::ScreenCaliWidget(QWidget *parent) : BaseWidget(parent)
{
    setupUi();
    // Needs setupUi() first: until then the button pointer is null.
    pushButton_back->setIconAndQss(QStringLiteral(":/Icon/pushButton_back_normal.png"),
                                   QStringLiteral(":/Icon/pushButton_back_click.png"),
                                   QStringLiteral(":/Icon/pushButton_back_grey.png"), QStringLiteral("返回"));
}

void ScreenCaliWidget::setupUi()
{
    setObjectName(QStringLiteral("ScreenCaliWidget"));
    resize(800, 1064);
    setWindowTitle(QStringLiteral("Form"));
    pushButton_screen_cali = new IconButton(this);
    pushButton_screen_cali->setObjectName(QStringLiteral("pushButton_screen_cali"));
    pushButton_screen_cali->setGeometry(270, 290, 224, 64);
    pushButton_screen_cali->setText(QStringLiteral("屏幕校准"));
    pushButton_back = new IconButton(this);
    pushButton_back->setObjectName(QStringLiteral("pushButton_back"));
    pushButton_back->setGeometry(270, 940, 224, 64);
    pushButton_back->setText(QStringLiteral("返回"));
    // Qt matches on_<object name>_clicked with the named children that exist now. A button created
    // or renamed after this call would stay without its slot.
    QMetaObject::connectSlotsByName(this);
}

void ScreenCaliWidget::on_pushButton_screen_cali_clicked()
{
    // Only the result 1 goes on; with another result the file stays and the device keeps running.
    if (DialogSingleton::getInstance()->showInfoDlg(QStringLiteral("确定需要屏幕校准？"), QStringLiteral("确定"),
                                                    QStringLiteral("取消")) != 1)
        return;
    // Without the file the start script runs the touch calibration before the program.
    Platform::system(QStringLiteral("rm ") + Platform::path(QStringLiteral("/etc/pointercal")));
    // Comes after the deletion, because the start script looks for the file during the next boot.
    Config::reboot();
}

void ScreenCaliWidget::on_pushButton_back_clicked()
{
    emit sigSwithPage(BaseWidget::AdvancedMaintenanceWidgetPage, QVariant());
}
