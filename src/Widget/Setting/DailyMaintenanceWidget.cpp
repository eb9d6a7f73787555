#include "Widget/Setting/DailyMaintenanceWidget.h"

#include "Config/Config.h"
#include "Global/TestVarSingleton.h"
#include "Util/file/MVFileInterface.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/Dialog/ProcessBarDialog.h"
#include "Widget/RedefineWidget/IconButton.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

class Ui_DailyMaintenanceWidget
{
public:
    QLabel *label;
    QPushButton *pushButton_upgrade;
    QPushButton *pushButton_export;
    QPushButton *pushButton_qc;
    QPushButton *pushButton_cali;
    IconButton *pushButton_back;

    void setupUi(QWidget *widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("DailyMaintenanceWidget"));
        widget->resize(800, 1064);
        label = new QLabel(widget);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(74, 31, 641, 40);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("font-size:32px;font-weight:500;color:#4D4D4D;"));
        pushButton_upgrade = tile(widget, "pushButton_upgrade", 84, 199);
        pushButton_export = tile(widget, "pushButton_export", 416, 199);
        pushButton_qc = tile(widget, "pushButton_qc", 84, 531);
        pushButton_cali = tile(widget, "pushButton_cali", 416, 531);
        pushButton_back = new IconButton(widget);
        pushButton_back->setObjectName(QStringLiteral("pushButton_back"));
        pushButton_back->setGeometry(280, 940, 240, 64);
        retranslateUi(widget);
        QMetaObject::connectSlotsByName(widget);
    }

    void retranslateUi(QWidget *widget)
    {
        widget->setWindowTitle(QStringLiteral("Form"));
        label->setText(QCoreApplication::translate("DailyMaintenanceWidget", "日常维护"));
        pushButton_upgrade->setText(QCoreApplication::translate("DailyMaintenanceWidget", "升级"));
        pushButton_export->setText(QCoreApplication::translate("DailyMaintenanceWidget", "导出"));
        pushButton_qc->setText(QCoreApplication::translate("DailyMaintenanceWidget", "质控"));
        pushButton_cali->setText(QCoreApplication::translate("DailyMaintenanceWidget", "自检"));
    }

private:
    static QPushButton *tile(QWidget *parent, const char *name, int x, int y)
    {
        auto *button = new QPushButton(parent);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(x, y, 300, 300);
        return button;
    }
};

DailyMaintenanceWidget::DailyMaintenanceWidget(QWidget *parent) : BaseWidget(parent), ui(new Ui_DailyMaintenanceWidget)
{
    setObjectName(QStringLiteral("DailyMaintenanceWidget"));
    ui->setupUi(this);
    initFace();
}

DailyMaintenanceWidget::~DailyMaintenanceWidget()
{
    delete ui;
}

void DailyMaintenanceWidget::initFace()
{
    buttonUpIconStyle(ui->pushButton_upgrade, QStringLiteral(":/Icon/Setting_daily_softwareUpgrade.png"));
    buttonUpIconStyle(ui->pushButton_export, QStringLiteral(":/Icon/Setting_daily_export.png"));
    buttonUpIconStyle(ui->pushButton_qc, QStringLiteral(":/Icon/Setting_daily_qualityControl.png"));
    buttonUpIconStyle(ui->pushButton_cali, QStringLiteral(":/Icon/20230302/self_checking.png"));
    ui->pushButton_back->setIconAndQss(QStringLiteral(":/Icon/pushButton_back_normal.png"),
                                       QStringLiteral(":/Icon/pushButton_back_click.png"),
                                       QStringLiteral(":/Icon/pushButton_back_grey.png"), tr("返回"));
}

void DailyMaintenanceWidget::on_pushButton_back_clicked()
{
    emit sigSwithPage(SettingWidgetPage, QVariant());
}

void DailyMaintenanceWidget::on_pushButton_export_clicked()
{
    emit sigSwithPage(ExportWidgetPage, QVariant());
}

void DailyMaintenanceWidget::on_pushButton_qc_clicked()
{
    emit sigSwithPage(QCResultWidgetPage, QVariant());
}

void DailyMaintenanceWidget::on_pushButton_cali_clicked()
{
    emit sigSwithPage(SelfCheckInsertCardWidgetPage, QVariant());
    // After the request: this self-check is an ordinary one, not one that clears faults.
    TestVarSingleton::getInstance()->solveFaultCheck = false;
}

void DailyMaintenanceWidget::on_pushButton_upgrade_clicked()
{
    auto *progress =
        qobject_cast<ProcessBarDialog *>(DialogSingleton::getInstance()->getDialog(DialogSingleton::ProgressType));
    if (progress) {
        progress->setTitle(QObject::tr("正在查找U盘,请稍候..."));
        progress->startBarAuto(1000);
        progress->show();
    }
    const QString stick = MVFileInterface::getUdiskPath(1000);
    if (progress) {
        progress->modifyIndex(1.0f);
        Config::msSleep(100);
        progress->hide();
    }
    // The version page looks for the stick again itself.
    if (!stick.isEmpty()) {
        emit sigSwithPage(VersionInformationWidgetPage, QVariant());
        return;
    }
    DialogSingleton::getInstance()->showOkDlg(QObject::tr("找不到U盘,请检查U盘!"), BaseDialog::Warning, true, true);
}
