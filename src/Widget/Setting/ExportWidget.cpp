/*
 * Builds the export form, takes a click on OK through its checks and hands the job to the one
 * shared ExportFileThread. on_pushButton_OK_clicked turns down what cannot start; startExport then
 * writes the range and the choice into the thread's fields and waits in the progress dialog. The
 * parts travel as a QList<bool> whose order partsChosen, estimateSize and startExport must share.
 * m_uDiskPath carries the stick found by the checks to the free-space test. The form is emptied
 * whenever the page is shown, and hiding the page hides the progress dialog too.
 */
#include "Widget/Setting/ExportWidget.h"

#include "SingletonThreads/Copy/ExportFileThread.h"
#include "Util/Language/MultiLanguage.h"
#include "Util/file/MVFileInterface.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/Dialog/ExportingDialog.h"
#include "Widget/RedefineWidget/DateLineEdit.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/WidgetStyle.h"
#include "log/log.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QGridLayout>
#include <QLabel>

// Holds plain pointers to the form's widgets. Each widget has a Qt parent that deletes it, so
// deleting this object frees the pointers only. The object names set here matter at run time:
// connectSlotsByName finds the senders by them.
class Ui_ExportWidget
{
public:
    QLabel *label_3;
    QLabel *label_imput_pw_3;
    QWidget *layoutWidget;
    QGridLayout *gridLayout;
    QCheckBox *checkBox_testData;
    QCheckBox *checkBox_qualityControlData;
    QCheckBox *checkBox_selfCheckData;
    QCheckBox *checkBox_database;
    QCheckBox *checkBox_log;
    QCheckBox *checkBox_testResult;
    QLabel *labelProject_warning;
    QWidget *layoutWidget_2;
    QGridLayout *gridLayout_2;
    QLabel *label;
    DateLineEdit *lineEdit_startTime;
    QLabel *label_2;
    DateLineEdit *lineEdit_endTime;
    IconButton *pushButton_back;
    IconButton *pushButton_OK;

    void setupUi(QWidget *widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("ExportWidget"));
        widget->resize(800, 1064);
        label_3 = new QLabel(widget);
        label_3->setObjectName(QStringLiteral("label_3"));
        label_3->setGeometry(74, 31, 641, 40);
        label_3->setAlignment(Qt::AlignCenter);

        label_imput_pw_3 = new QLabel(widget);
        label_imput_pw_3->setObjectName(QStringLiteral("label_imput_pw_3"));
        label_imput_pw_3->setGeometry(93, 130, 614, 40);

        // Three rows of boxes at least 64 high need 192 of the 240 pixels, which leaves 48 for the
        // spacing between them. A fourth row would no longer fit without a taller container.
        layoutWidget = new QWidget(widget);
        layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
        layoutWidget->setGeometry(93, 180, 614, 240);
        gridLayout = new QGridLayout(layoutWidget);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);
        // box() places its result in gridLayout, so the layout must exist before this first call.
        // The same holds for date() and gridLayout_2 below.
        checkBox_testData = box(layoutWidget, "checkBox_testData", 0, 0);
        checkBox_qualityControlData = box(layoutWidget, "checkBox_qualityControlData", 0, 1);
        checkBox_selfCheckData = box(layoutWidget, "checkBox_selfCheckData", 1, 0);
        checkBox_database = box(layoutWidget, "checkBox_database", 1, 1);
        checkBox_log = box(layoutWidget, "checkBox_log", 2, 0);
        checkBox_testResult = box(layoutWidget, "checkBox_testResult", 2, 1);

        labelProject_warning = new QLabel(widget);
        labelProject_warning->setObjectName(QStringLiteral("labelProject_warning"));
        labelProject_warning->setGeometry(93, 430, 614, 60);
        labelProject_warning->setWordWrap(true);

        layoutWidget_2 = new QWidget(widget);
        layoutWidget_2->setObjectName(QStringLiteral("layoutWidget_2"));
        layoutWidget_2->setGeometry(93, 510, 614, 150);
        gridLayout_2 = new QGridLayout(layoutWidget_2);
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        gridLayout_2->setContentsMargins(0, 0, 0, 0);
        label = new QLabel(layoutWidget_2);
        label->setObjectName(QStringLiteral("label"));
        gridLayout_2->addWidget(label, 0, 0);
        lineEdit_startTime = date(layoutWidget_2, "lineEdit_startTime", 0);
        label_2 = new QLabel(layoutWidget_2);
        label_2->setObjectName(QStringLiteral("label_2"));
        gridLayout_2->addWidget(label_2, 1, 0);
        lineEdit_endTime = date(layoutWidget_2, "lineEdit_endTime", 1);

        pushButton_back = new IconButton(widget);
        pushButton_back->setObjectName(QStringLiteral("pushButton_back"));
        pushButton_back->setGeometry(144, 940, 224, 64);
        pushButton_OK = new IconButton(widget);
        pushButton_OK->setObjectName(QStringLiteral("pushButton_OK"));
        pushButton_OK->setGeometry(432, 940, 224, 64);
        retranslateUi(widget);
    }

    // Runs at the end of setupUi because it writes to widgets that must already exist. The texts
    // are looked up once, in the language installed at that moment.
    void retranslateUi(QWidget *widget)
    {
        widget->setWindowTitle(QStringLiteral("Form"));
        label_3->setText(QCoreApplication::translate("ExportWidget", "导出"));
        labelProject_warning->setText(QCoreApplication::translate("ExportWidget", "请选择导出数据"));
        label_imput_pw_3->setText(QCoreApplication::translate("ExportWidget", "导出数据"));
        label->setText(QCoreApplication::translate("ExportWidget", "开始时间"));
        label_2->setText(QCoreApplication::translate("ExportWidget", "结束时间"));
        // The leading space is part of the source text by which the translation is found. Trimming
        // it here without changing the translation files would leave the Chinese text on screen.
        checkBox_testData->setText(QCoreApplication::translate("ExportWidget", " 测试数据"));
        checkBox_qualityControlData->setText(QCoreApplication::translate("ExportWidget", " 质控数据"));
        checkBox_selfCheckData->setText(QCoreApplication::translate("ExportWidget", " 自检数据"));
        checkBox_database->setText(QCoreApplication::translate("ExportWidget", " 数据库"));
        checkBox_log->setText(QCoreApplication::translate("ExportWidget", " 日志"));
        checkBox_testResult->setText(QCoreApplication::translate("ExportWidget", "检测结果"));
    }

private:
    // Creates one box, names it for the automatic slot connection and puts it in gridLayout
    // whatever parent is passed, so the parent has to be the widget that owns that layout.
    QCheckBox *box(QWidget *parent, const char *name, int row, int column)
    {
        auto *box = new QCheckBox(parent);
        box->setObjectName(QLatin1String(name));
        box->setMinimumHeight(64);
        gridLayout->addWidget(box, row, column);
        return box;
    }
    // Counterpart of box() for the date fields. The column is fixed at 1 because the captions take
    // column 0 of gridLayout_2.
    DateLineEdit *date(QWidget *parent, const char *name, int row)
    {
        auto *edit = new DateLineEdit(parent);
        edit->setObjectName(QLatin1String(name));
        edit->setMinimumHeight(56);
        gridLayout_2->addWidget(edit, row, 1);
        return edit;
    }
};

namespace {

// The source folders of the parts, in the part order; the logs also take the cloud library's.
const char *const kTestCsvFolder = "/root/MV410/csvFile";
const char *const kQcCsvFolder = "/root/MV410/qcCsvFile";
const char *const kSelfCheckFolder = "/root/MV410/selfCheckFile";
const char *const kLogFolder = "/root/MV410/logs";
const char *const kDatabaseFolder = "/root/MV410/Database";
const char *const kCloudLogFolder = "/root/MV410/httplog";

// The paths are plain ASCII, so fromLatin1 converts them without loss.
qint64 folderSize(const char *folder)
{
    return MVFileInterface::getDirFileSize(QString::fromLatin1(folder));
}

} // namespace

// The form must be built before initFace and connectSlotsByName, which both need the child
// widgets. The progress dialog becomes a child of the page's parent, not of the page, so it does
// not vanish with the page by itself; hideEvent sees to that.
ExportWidget::ExportWidget(QWidget *parent) : BaseWidget(parent), ui(new Ui_ExportWidget)
{
    WidgetStyle::setFamilyStyleSheet(this, QStringLiteral("ExportWidget"));
    setObjectName(QStringLiteral("ExportWidget"));
    ui->setupUi(this);
    m_exportDialog = new ExportingDialog(parent);
    m_exportDialog->hide();
    initKbEvent();
    initCheckBoxSelectStyle();
    initFace();
    QMetaObject::connectSlotsByName(this);
}

ExportWidget::~ExportWidget()
{
    delete ui;
}

void ExportWidget::initFace()
{
    uncheckAll();
    ui->pushButton_back->setIconAndQss(QStringLiteral(":/Icon/pushButton_back_normal.png"),
                                       QStringLiteral(":/Icon/pushButton_back_click.png"),
                                       QStringLiteral(":/Icon/pushButton_back_grey.png"), QObject::tr("返回"));
    ui->pushButton_OK->setIconAndQss(QStringLiteral(":/Icon/pushButton_OK_normal.png"),
                                     QStringLiteral(":/Icon/pushButton_OK_click.png"),
                                     QStringLiteral(":/Icon/pushButton_OK_grey.png"), QObject::tr("确定"));
}

// Unticking a ticked box emits toggled and so runs its slot, while an already empty box emits
// nothing.
void ExportWidget::uncheckAll()
{
    for (QCheckBox *box : {ui->checkBox_testData, ui->checkBox_qualityControlData, ui->checkBox_selfCheckData,
                           ui->checkBox_database, ui->checkBox_log, ui->checkBox_testResult})
        box->setChecked(false);
}

// Empties the choice and both dates but leaves the warning label alone. Whatever still needs the
// input has to read it before this call.
void ExportWidget::initWidget()
{
    uncheckAll();
    ui->lineEdit_startTime->clear();
    ui->lineEdit_endTime->clear();
}

// The position in this list is the meaning of each flag: 0 test data, 1 quality control, 2
// self-check, 3 database, 4 logs, 5 test result. A new part has to be added at the same index in
// estimateSize and startExport.
QList<bool> ExportWidget::partsChosen() const
{
    return {ui->checkBox_testData->isChecked(),      ui->checkBox_qualityControlData->isChecked(),
            ui->checkBox_selfCheckData->isChecked(), ui->checkBox_database->isChecked(),
            ui->checkBox_log->isChecked(),           ui->checkBox_testResult->isChecked()};
}

// value() yields false for an index past the end, so a shorter list counts the absent parts as not
// chosen. With the flags 0 and 5 set and a test folder of 5000 bytes the result is 5001.
qint64 ExportWidget::estimateSize(const QList<bool> &parts)
{
    qint64 size = 0;
    if (parts.value(0))
        size += folderSize(kTestCsvFolder);
    if (parts.value(1))
        size += folderSize(kQcCsvFolder);
    if (parts.value(2))
        size += folderSize(kSelfCheckFolder);
    if (parts.value(3))
        size += folderSize(kDatabaseFolder);
    if (parts.value(4))
        size += folderSize(kLogFolder) + folderSize(kCloudLogFolder);
    if (parts.value(5))
        size += 1;
    return size;
}

// The warning is hidden explicitly because initWidget cannot be relied on for it: if no box was
// ticked, no toggled signal is emitted and no slot hides the label.
void ExportWidget::showEvent(QShowEvent *event)
{
    initWidget();
    ui->labelProject_warning->hide();
    BaseWidget::showEvent(event);
}

void ExportWidget::hideEvent(QHideEvent *event)
{
    m_exportDialog->hide();
    BaseWidget::hideEvent(event);
}

// Undoes the disabling at the start of on_pushButton_OK_clicked. Each early return there needs
// this call, since showing the page again does not enable the button.
void ExportWidget::OKBtnEnable()
{
    ui->pushButton_OK->setEnabled(true);
}

// Connected by name: the middle part must match the box's object name. Renaming only one of the
// two still compiles, but the slot is then no longer called.
void ExportWidget::on_checkBox_testData_toggled(bool)
{
    ui->labelProject_warning->hide();
}

void ExportWidget::on_checkBox_qualityControlData_toggled(bool)
{
    ui->labelProject_warning->hide();
}

void ExportWidget::on_checkBox_selfCheckData_toggled(bool)
{
    ui->labelProject_warning->hide();
}

void ExportWidget::on_checkBox_database_toggled(bool)
{
    ui->labelProject_warning->hide();
}

void ExportWidget::on_checkBox_log_toggled(bool)
{
    ui->labelProject_warning->hide();
}

void ExportWidget::on_pushButton_back_clicked()
{
    emit sigSwithPage(DailyMaintenanceWidgetPage, QVariant());
}

// The checks run in a fixed order and the first failure ends the click, so the user sees one
// message at a time. The typed dates and ticks survive a refusal here, because initWidget is
// reached only after startExport.
void ExportWidget::on_pushButton_OK_clicked()
{
    ui->pushButton_OK->setEnabled(false);
    if (ExportFileThread::getInstance()->isRunning()) {
        // An earlier export still runs (its page was left meanwhile): its parts and range stay
        // as they are, and a new one starts only after it ended, with a result of its own.
        OKBtnEnable();
        // The text is looked up in the ExportingDialog context, so it shares the translation
        // stored for that dialog.
        DialogSingleton::getInstance()->showOkDlg(QCoreApplication::translate("ExportingDialog", "正在导出，请稍候..."),
                                                  BaseDialog::Warning, true, true);
        return;
    }
    const QString format = MultiLanguage::getInstance()->m_dateFormat;
    const QString startText = ui->lineEdit_startTime->text();
    const QString endText = ui->lineEdit_endTime->text();
    // The fields are compared as dates, since the text order depends on the configured format.
    // Equal dates pass, which allows a range of a single day, and with one field empty there is
    // nothing to compare.
    if (!startText.isEmpty() && !endText.isEmpty() &&
        QDate::fromString(endText, format) < QDate::fromString(startText, format)) {
        OKBtnEnable();
        DialogSingleton::getInstance()->showOkDlg(QObject::tr("开始时间不能大于结束时间"), BaseDialog::Warning, true,
                                                  true);
        return;
    }
    const QString stick = MVFileInterface::getUdiskPath(1000);
    if (stick.isEmpty()) {
        OKBtnEnable();
        DialogSingleton::getInstance()->showOkDlg(QObject::tr("找不到U盘,请检查U盘!"), BaseDialog::Warning, true, true);
        return;
    }
    // Kept as a member because startExport measures the free space on this same path.
    m_uDiskPath = stick;
    if (!partsChosen().contains(true)) {
        ui->labelProject_warning->show();
        OKBtnEnable();
        return;
    }
    OKBtnEnable();
    startExport();
    // Must follow startExport, which reads the boxes and dates itself. It also runs when
    // startExport stopped for lack of space, so the input has to be entered again then.
    initWidget();
}

// Relies on the checks of the OK slot: m_uDiskPath is set, at least one part is chosen and no
// other export is running.
void ExportWidget::startExport()
{
    LOG_INFO("main", QStringLiteral("exCondition"));
    // With only a start date entered, the range runs from that date to 100 years from today; with
    // both fields empty it spans 200 years around today.
    QDate start = QDate::currentDate().addYears(-100);
    QDate end = QDate::currentDate().addYears(100);
    const QList<bool> parts = partsChosen();
    const QString format = MultiLanguage::getInstance()->m_dateFormat;
    // A missing bound leaves that side open.
    if (!ui->lineEdit_startTime->text().isEmpty())
        start = QDate::fromString(ui->lineEdit_startTime->text(), format);
    if (!ui->lineEdit_endTime->text().isEmpty())
        end = QDate::fromString(ui->lineEdit_endTime->text(), format);
    LOG_INFO("main", QStringLiteral("exFileSize"));
    const qint64 size = estimateSize(parts);
    LOG_INFO("main", QStringLiteral("exFileSize:%1").arg(size));
    // A stick with exactly the estimated space is accepted. With the test result alone the
    // estimate is 1, so only a stick with no free byte is turned down.
    if (MVFileInterface::uDiskFreeStorage(m_uDiskPath) < size) {
        DialogSingleton::getInstance()->showOkDlg(QObject::tr("U盘容量不足"), BaseDialog::Warning, true, true);
        return;
    }
    LOG_INFO("main", QStringLiteral("ExportDialog"));
    // The thread object is shared, so all of its fields are set for each export; a flag left out
    // would keep its value from the previous one. They have to be complete before exec(), as this
    // method does nothing more to set up the job afterwards.
    ExportFileThread *thread = ExportFileThread::getInstance();
    thread->m_startDate = start;
    thread->m_endDate = end;
    thread->m_bTestData = parts.at(0);
    thread->m_bQualityControlData = parts.at(1);
    thread->m_bSelfCheckData = parts.at(2);
    thread->m_bDatabase = parts.at(3);
    thread->m_bLog = parts.at(4);
    thread->m_bTestResult = parts.at(5);
    // exec() returns only when the dialog is closed or hidden, but events are still handled
    // meanwhile. The page may therefore be hidden by the time the next line runs.
    m_exportDialog->exec();
    // Only this export's own end is told: a dialog hidden with its page (the export goes on
    // without it) leaves no result to show.
    if (!isVisible() || !m_exportDialog->m_isExportEnded)
        return;
    DialogSingleton::getInstance()->showOkDlg(m_exportDialog->m_resultText,
                                              m_exportDialog->m_isExportOk ? BaseDialog::Success : BaseDialog::Warning,
                                              true, true);
}
