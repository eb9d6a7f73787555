/*
 * Builds the maintenance menu and turns each tap into a page switch or a device action. When the
 * page shows, a valid page parameter becomes the level, and the level decides whether the last
 * three of the seven tiles are visible. Factory reset, screen calibration and import ask for
 * confirmation through the shared dialogs, and an answer of 0 leaves before anything is changed.
 * Reset and calibration both end in a restart, while import hands the work to a dialog the page
 * keeps from its construction on.
 */
#include "Widget/Setting/AdvanceWidget/AdvancedMaintenanceWidget.h"

#include "Config/Config.h"
#include "Platform/Platform.h"
#include "Util/file/MVFileInterface.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/Dialog/ImportSelectDialog.h"
#include "Widget/Dialog/ImportingDialog.h"
#include "Widget/Dialog/ProcessBarDialog.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

const int kUdiskWaitMs = 1000;
const int kResetRingMs = 6000;
// Three columns fill the tile area exactly: 3 * 234 plus two gaps of 31 give its width of 764. A
// change here needs the same change in the geometry set in setupUi.
const int kTileWidth = 234;
// The full height, used as the upper limit in resizeEvent: 3 * 280 plus two gaps of 20 give the
// area's 880.
const int kTileHeight = 280;
const int kTileRows = 3;

} // namespace

class Ui_AdvancedMaintenanceWidget
{
public:
    QLabel *label;
    QWidget *layoutWidget;
    QGridLayout *gridLayout;
    QPushButton *pushButton_cloudServerTest;
    QPushButton *pushButton_resetFactorySetting;
    QPushButton *pushButton_screen_cali;
    QPushButton *pushButton_import;
    QPushButton *pushButton_mcu_param;
    QPushButton *pushButton_heat_test;
    QPushButton *pushButton_personal_config;
    IconButton *pushButton_back;

    // Makes one menu button in the given cell. The object name is more than a label:
    // connectSlotsByName and the application style sheet both find the tile by it, so renaming a
    // tile means renaming its slot and its style rule too. layoutWidget and gridLayout must exist
    // before the first call.
    QPushButton *tile(const char *name, int row, int column)
    {
        auto *button = new QPushButton(layoutWidget);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(kTileWidth, kTileHeight);
        gridLayout->addWidget(button, row, column, 1, 1);
        return button;
    }

    void setupUi(QWidget *widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("AdvancedMaintenanceWidget"));
        widget->resize(800, 1064);
        label = new QLabel(widget);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(74, 31, 641, 50);
        label->setAlignment(Qt::AlignCenter);
        layoutWidget = new QWidget(widget);
        layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
        layoutWidget->setGeometry(18, 100, 764, 880);
        gridLayout = new QGridLayout(layoutWidget);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);
        // Keeps the tiles packed in the top left corner, so room left over on the page does not
        // spread them apart.
        gridLayout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        gridLayout->setHorizontalSpacing(31);
        gridLayout->setVerticalSpacing(20);
        pushButton_cloudServerTest = tile("pushButton_cloudServerTest", 0, 0);
        pushButton_resetFactorySetting = tile("pushButton_resetFactorySetting", 0, 1);
        pushButton_screen_cali = tile("pushButton_screen_cali", 0, 2);
        pushButton_import = tile("pushButton_import", 1, 0);
        pushButton_mcu_param = tile("pushButton_mcu_param", 1, 1);
        pushButton_heat_test = tile("pushButton_heat_test", 1, 2);
        pushButton_personal_config = tile("pushButton_personal_config", 2, 0);
        // The hidden tiles keep their cells.
        for (QPushButton *button : {pushButton_mcu_param, pushButton_heat_test, pushButton_personal_config}) {
            // sizePolicy() returns a copy, so the changed policy has to be set back on the button
            // to take effect.
            QSizePolicy policy = button->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            button->setSizePolicy(policy);
        }
        pushButton_back = new IconButton(widget);
        pushButton_back->setObjectName(QStringLiteral("pushButton_back"));
        pushButton_back->setGeometry(280, 990, 240, 64);
        retranslateUi(widget);
        // Connects each on_<object name>_clicked slot of the page to the child of that name. It
        // has to come after all children are made and named, because it looks only at those that
        // exist now.
        QMetaObject::connectSlotsByName(widget);
    }

    void retranslateUi(QWidget *widget)
    {
        widget->setWindowTitle(QStringLiteral("Form"));
        label->setText(QCoreApplication::translate("AdvancedMaintenanceWidget", "高级维护"));
        pushButton_cloudServerTest->setText(QCoreApplication::translate("AdvancedMaintenanceWidget", "云服务测试"));
        pushButton_resetFactorySetting->setText(
            QCoreApplication::translate("AdvancedMaintenanceWidget", "恢复出厂设置"));
        pushButton_screen_cali->setText(QCoreApplication::translate("AdvancedMaintenanceWidget", "屏幕校准"));
        pushButton_import->setText(QCoreApplication::translate("AdvancedMaintenanceWidget", "导入数据"));
        pushButton_mcu_param->setText(QCoreApplication::translate("AdvancedMaintenanceWidget", "底层参数"));
        pushButton_heat_test->setText(QCoreApplication::translate("AdvancedMaintenanceWidget", "加热测试"));
        pushButton_personal_config->setText(QCoreApplication::translate("AdvancedMaintenanceWidget", "国际化配置"));
    }
};

AdvancedMaintenanceWidget::AdvancedMaintenanceWidget(QWidget *parent)
    : BaseWidget(parent), ui(new Ui_AdvancedMaintenanceWidget)
{
    setObjectName(QStringLiteral("AdvancedMaintenanceWidget"));
    ui->setupUi(this);
    // Both dialogs hang on the page's parent, which may delete them while the page lives on. The
    // members are QPointers for that reason and turn null when it happens, so test them before
    // use.
    m_importingDialog = new ImportingDialog(parent);
    m_importingDialog->hide();
    m_importSelectDialog = new ImportSelectDialog(parent);
    m_importSelectDialog->hide();
    initFace();
}

// A dialog that its parent has already deleted reads as null here and is skipped; one whose parent
// still lives is left to that parent.
AdvancedMaintenanceWidget::~AdvancedMaintenanceWidget()
{
    // Dialogs without a parent belong to the page.
    for (QDialog *dialog :
         {static_cast<QDialog *>(m_importingDialog.data()), static_cast<QDialog *>(m_importSelectDialog.data())})
        if (dialog && !dialog->parent())
            delete dialog;
    // Frees only the struct of pointers. The widgets are children of the page and go with it.
    delete ui;
}

void AdvancedMaintenanceWidget::initFace()
{
    // The tiles' pictures and looks are in the application style sheet, by object name.
    ui->pushButton_back->setBackLook();
}

void AdvancedMaintenanceWidget::showLevel()
{
    // Any level other than 0 counts as full, not just 1.
    const bool full = m_level != 0;
    for (QPushButton *button : {ui->pushButton_mcu_param, ui->pushButton_heat_test, ui->pushButton_personal_config})
        button->setVisible(full);
}

void AdvancedMaintenanceWidget::showEvent(QShowEvent *event)
{
    // An invalid parameter keeps the level of the last show, which is how the sub-pages return
    // here without knowing it. A valid one that is no number converts to 0 and so gives the basic
    // level.
    if (m_param.isValid())
        m_level = m_param.toInt();
    showLevel();
    BaseWidget::showEvent(event);
}

void AdvancedMaintenanceWidget::hideEvent(QHideEvent *event)
{
    BaseWidget::hideEvent(event);
}

// Shares the height below the tile area's top among three rows. At a page height of 1064 that is
// 1064 - 100 - 40 = 924, or 308 a row, cut to 280; at 800 it is 660, or 220 a row. The lower bound
// of 1 keeps the height positive on a very short page.
void AdvancedMaintenanceWidget::resizeEvent(QResizeEvent *event)
{
    BaseWidget::resizeEvent(event);
    const int spacing = ui->gridLayout->verticalSpacing();
    const int room = height() - ui->layoutWidget->y() - (kTileRows - 1) * spacing;
    const int tileHeight = qBound(1, room / kTileRows, kTileHeight);
    // Finds hidden tiles as well, so they already have the right size when a later show raises the
    // level.
    for (QPushButton *tile : ui->layoutWidget->findChildren<QPushButton *>())
        tile->setFixedSize(kTileWidth, tileHeight);
}

void AdvancedMaintenanceWidget::on_pushButton_back_clicked()
{
    emit sigSwithPage(SettingWidgetPage, QVariant());
}

void AdvancedMaintenanceWidget::on_pushButton_cloudServerTest_clicked()
{
    emit sigSwithPage(CloudServerTestCloudServerWidgetPage, QVariant());
}

void AdvancedMaintenanceWidget::on_pushButton_mcu_param_clicked()
{
    emit sigSwithPage(McuParamWidgetPage, QVariant());
}

void AdvancedMaintenanceWidget::on_pushButton_heat_test_clicked()
{
    emit sigSwithPage(HeatTestWidgetPage, QVariant());
}

void AdvancedMaintenanceWidget::on_pushButton_personal_config_clicked()
{
    emit sigSwithPage(SystemTimeWidgetPage, QVariant());
}

void AdvancedMaintenanceWidget::on_pushButton_resetFactorySetting_clicked()
{
    DialogSingleton *dialogs = DialogSingleton::getInstance();
    if (dialogs->showInfoDlg(QObject::tr("仪器所有数据将被清除，是否继续？"), QObject::tr("确定"),
                             QObject::tr("取消")) == 0)
        return;
    LOG_INFO("main", QStringLiteral("factory reset"));
    // Null when there is no such dialog or it has another type. The dialog only informs the user:
    // formatting and restart go ahead without it.
    auto *progress = qobject_cast<ProcessBarDialog *>(dialogs->getDialog(DialogSingleton::ProgressType));
    if (progress) {
        progress->setTitle(QObject::tr("仪器正在恢复出厂设备，请稍侯..."));
        progress->startBarAuto(kResetRingMs);
        progress->show();
    }
    MVFileInterface::deviceFormatting();
    if (progress) {
        progress->setTitle(QObject::tr("仪器重启中，请稍侯..."));
        progress->modifyIndex(1.0f);
    }
    // Must stay last, after the formatting call has returned.
    Config::reboot();
}

// Calibrates nothing itself: it removes a file and restarts the device, so one confirmation covers
// both steps.
void AdvancedMaintenanceWidget::on_pushButton_screen_cali_clicked()
{
    if (DialogSingleton::getInstance()->showInfoDlg(QObject::tr("确定需要屏幕校准"), QObject::tr("确定"),
                                                    QObject::tr("取消")) == 0)
        return;
    LOG_INFO("main", QStringLiteral("screen calibration"));
    // Without the calibration file the start script calibrates the touch screen at the next start.
    Platform::system(QStringLiteral("rm ") + Platform::path(QStringLiteral("/etc/pointercal")));
    Config::reboot();
}

void AdvancedMaintenanceWidget::on_pushButton_import_clicked()
{
    DialogSingleton *dialogs = DialogSingleton::getInstance();
    // Looked up first, so that a missing drive ends in a warning before the user has made any
    // choice. The path serves only as this check and is not handed to the import dialog.
    const QString uPath = MVFileInterface::getUdiskPath(kUdiskWaitMs);
    if (uPath.isEmpty()) {
        LOG_INFO("main", QStringLiteral("uPath.isEmpty()"));
        dialogs->showOkDlg(QObject::tr("找不到U盘,请检查U盘!"), BaseDialog::Warning, true, true);
        return;
    }
    if (!m_importSelectDialog || !m_importingDialog)
        return;
    m_importSelectDialog->exec();
    // exec() runs its own event loop, in which the dialog can be deleted, so the pointer is tested
    // again before isOk is read.
    if (!m_importSelectDialog || !m_importSelectDialog->isOk)
        return;
    // Read once, so the question, the log and the import all use the same kind. Kind 0 warns that
    // existing data will be overwritten, any other kind that the existing calibration will be.
    const int kind = m_importSelectDialog->importType;
    const QString question = kind == 0 ? QObject::tr("导入成功后会覆盖原有数据，是否继续?")
                                       : QObject::tr("导入成功后会覆盖原有定标，是否继续?");
    if (dialogs->showInfoDlg(question, QObject::tr("确定"), QObject::tr("取消")) == 0)
        return;
    LOG_INFO("main", QStringLiteral("USB import, kind %1").arg(kind));
    // Set before exec(), which returns only when the dialog has closed.
    m_importingDialog->importType = kind;
    m_importingDialog->exec();
}
