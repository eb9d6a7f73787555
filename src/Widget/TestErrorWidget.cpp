/*
 * Shows the error that ended a run and stores it in the same pass. The page parameter carries the
 * error code; a show sounds the speaker, sets the fault lamp and hands the code to slotErrorCode,
 * which fills the labels and picks the save methods by test type. These read the run's data from
 * the shared TestVarSingleton, so the data must stay whole until the page is hidden, when
 * hideEvent resets them for the next run. Refusals by the storage gather in m_told and are shown
 * in one dialog at the end.
 */
#include "Widget/TestErrorWidget.h"

#include "Config/Config.h"
#include "Database/DeviceSelfCheckReport.h"
#include "Database/TestReport.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Global/TestVarSingleton.h"
#include "LedBox/LedThreadCtrl.h"
#include "Lis/LisThread.h"
#include "Orbis/Thread/OrbisThreadCtrl.h"
#include "SingletonThreads/sound/SpeakerVoiceSingleton.h"
#include "Util/file/CsvFile.h"
#include "Util/result/ErrorCodeInterface.h"
#include "Util/result/ResultInterface.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/ErrorPanelForm.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QSharedPointer>
#include <QShowEvent>

class Ui_TestErrorWidget : public Ui_ErrorPanel
{
public:
    IconButton *pushButton_Finish = nullptr;

    void setupUi(QWidget *widget)
    {
        pushButton_Finish = setupPanel(widget, QStringLiteral("TestErrorWidget"), QStringLiteral("pushButton_Finish"));
        retranslateUi(widget);
        QMetaObject::connectSlotsByName(widget);
    }

    void retranslateUi(QWidget *)
    {
        retranslatePanel(QCoreApplication::translate("TestErrorWidget", "检测异常"),
                         QCoreApplication::translate("TestErrorWidget", "错误代码:"));
    }
};

TestErrorWidget::TestErrorWidget(QWidget *parent) : BaseWidget(parent), ui(new Ui_TestErrorWidget)
{
    // Builds the widgets first, because the lines after it use the button and the labels through
    // ui.
    ui->setupUi(this);
    ui->pushButton_Finish->setIconAndQss(QStringLiteral(":/Icon/pushButton_OK_normal.png"),
                                         QStringLiteral(":/Icon/pushButton_OK_click.png"),
                                         QStringLiteral(":/Icon/pushButton_OK_grey.png"), QObject::tr("完成"));
    ui->label_icon->setPixmap(QPixmap(QStringLiteral(":/Icon/error_icon_big.png")));
    connect(ElecThreadCtrl::getInstance()->elecFrame(), &ElecFrame::sigPullCard, this, &TestErrorWidget::slotPullCard);

    // This map is also the filter for incoming codes: one that is missing here is neither shown
    // nor stored. Messages must not contain an ASCII colon, since slotErrorCode splits the joined
    // text at colons and stops unless it gets two parts.
    m_errorMap.insert(QStringLiteral("E001.5"), QObject::tr("上下位机通讯异常"));
    m_errorMap.insert(QStringLiteral("E003.1"), QObject::tr("泵组件实时电压异常"));
    m_errorMap.insert(QStringLiteral("E003.2"), QObject::tr("光学组件实时采样异常"));
    m_errorMap.insert(QStringLiteral("E003.3"), QObject::tr("压力实时读取异常"));
    m_errorMap.insert(QStringLiteral("E006"), QObject::tr("样本量不足"));
    m_errorMap.insert(QStringLiteral("E007"), QObject::tr("样本量过多"));
    m_errorMap.insert(QStringLiteral("E013"), QObject::tr("此检测卡已使用过"));
    m_errorMap.insert(QStringLiteral("E014"), QObject::tr("样本已凝固或HCT值超出范围"));
    m_errorMap.insert(QStringLiteral("E015"), QObject::tr("仪器测试过程中检测卡被拔出"));
    m_errorMap.insert(QStringLiteral("E019"), QObject::tr("未检测到样本"));
    m_errorMap.insert(QStringLiteral("E020"), QObject::tr("检测卡漏气"));
    m_errorMap.insert(QStringLiteral("E021"), QObject::tr("测试流道初始压力异常"));
}

TestErrorWidget::~TestErrorWidget()
{
    delete ui;
}

void TestErrorWidget::showEvent(QShowEvent *event)
{
    SpeakerVoiceSingleton::getInstance()->playSound(SpeakerVoiceThread::SoundInformation, 0);
    LedThreadCtrl::getInstance()->ledFrame()->setHorseLEDColor(LedFrame::LampFault);
    // Storing happens as part of the show, so showing the page again with the same parameter
    // stores the error again.
    slotErrorCode(m_param.toString());
    BaseWidget::showEvent(event);
}

// Order matters here: the code is checked, the text is added to the run's results, the labels are
// filled, and only then is anything stored. "E003.1" in a patient test (type 0) gives
// "E003.1:泵组件实时电压异常", an invalid report and, for its point, a self-check entry. "E006" gives the
// report alone. For test types other than 0 and 1 only a code with a point is stored.
void TestErrorWidget::slotErrorCode(QString eCode)
{
    TestVarSingleton *var = TestVarSingleton::getInstance();
    const int testType = var->testType;
    LOG_INFO("main", QStringLiteral("TestErrorWidget::slotErrorCode: %1 Cur test type:%2").arg(eCode).arg(testType));
    if (eCode.simplified().isEmpty()) {
        LOG_INFO("main", QStringLiteral("slotErrorCode: eCode.isEmpty()"));
        return;
    }
    if (!m_errorMap.contains(eCode)) {
        LOG_INFO("main", QStringLiteral("slotErrorCode: unknown code ") + eCode);
        return;
    }
    const QString text = eCode + QStringLiteral(":") + m_errorMap.value(eCode);
    // Added before the save methods run, so the report built from sampleVar starts from results
    // that already hold the error.
    var->sampleVar.results.append(text);

    const QStringList parts = text.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (parts.size() != 2) {
        LOG_INFO("main", QStringLiteral("strList.size() != 2"));
        return;
    }
    ui->label_error->setText(QObject::tr("错误代码:") + QStringLiteral("  ") + eCode);
    ui->label_information->setText(parts.at(1));

    // Emptied for each error, so the dialog below tells only of refusals met in this pass.
    m_told.clear();
    if (testType == 0)
        saveTestErrorResult(text);
    else if (testType == 1)
        saveQCErrorResult(text);
    if (eCode.contains(QLatin1Char('.')))
        saveErrorCode(eCode);
    // What the storage refused, told at once in one message.
    if (!m_told.isEmpty())
        DialogSingleton::getInstance()->showOkDlg(m_told.join(QLatin1Char('\n')), BaseDialog::Warning, true, false);
}

void TestErrorWidget::slotPullCard() {}

// The CSV is staged, the report inserted, and the CSV published last. The publish call stands
// first in its condition so that it runs even when the insert failed; its own failure is told only
// for a stored report, as otherwise the operator already has the message about the lost result.
void TestErrorWidget::saveTestErrorResult(QString text)
{
    LOG_INFO("main", QStringLiteral("TestErrorWidget::saveTestErrorResult:") + text);
    SampleTestVar &test = TestVarSingleton::getInstance()->sampleVar;
    // isSendLis keeps the value a new report starts with: the LIS link never sends an invalid one.
    auto report = ResultInterface::getInstance()->newTestReport(test);
    report->testResult = text;
    // Sub-items are joined by semicolons in the report: an item name "A/B" is stored as "A;B".
    report->subItemName = test.itemName.split(QLatin1Char('/')).join(QLatin1Char(';'));
    report->isValid = false;
    report->isError = true;

    // The file first, whole, as for a result: a stored report always finds it.
    StagedCsv csv = CsvFile::getInstance()->stageTestCsv();
    const QSqlError error = qx::dao::insert(report);
    const bool stored = error.type() == QSqlError::NoError;
    if (!stored) {
        // The operator must know the failure is not in the records; a report that is not
        // stored is not handed to the links either (they mark stored rows as sent).
        LOG_INFO("sql", QStringLiteral("insert TestReport daoError:") + error.text());
        LOG_INFO("main", QStringLiteral("TestErrorWidget: insert TestReport failed:") + error.text());
        m_told << QObject::tr("检测结果保存失败");
    } else {
        // The pid counts as used only once its report is stored; hideEvent records it again in
        // either case.
        Config::rememberPreviousPid(test.pid);
        const QList<QSharedPointer<TestReport>> reports{report};
        if (Config::readIniPara(QStringLiteral("Orbis"), QStringLiteral("bIsUploadInvalid"), false, INIT_INI_PATH))
            OrbisThreadCtrl::getInstance()->uploadResult(reports);
        LisThread::getInstance()->sendResultToLis(reports, false);
    }

    ResultInterface::trimTestReports();

    // The failed run's raw data are kept also when its report is not: they show what failed.
    if (!csv.publish() && stored)
        m_told << ResultInterface::storeMessage(ResultInterface::StoreOutcome::StoredWithoutRawData);
}

// The QC run gets its finish time before the CSV save is started. The error text is not written
// from here.
void TestErrorWidget::saveQCErrorResult(QString text)
{
    Q_UNUSED(text)
    TestVarSingleton::getInstance()->qcVar.detectTime = QDateTime::currentDateTime();
    CsvFile::getInstance()->saveQCCsvInThread();
}

// The fault is stored as a self-check entry with this single code, and the map goes along to
// supply messages. A refusal is added to m_told and so appears in the same dialog as a refused
// report.
void TestErrorWidget::saveErrorCode(QString code)
{
    LOG_INFO("main", QStringLiteral("TestErrorWidget::saveErrorCode:") + code);
    if (!ErrorCodeInterface::saveSelfCheckToDb(DeviceSelfCheckReport::TestSelfCheck, {code}, m_errorMap))
        m_told << ErrorCodeInterface::notStoredText();
}

void TestErrorWidget::on_pushButton_Finish_clicked()
{
    TestVarSingleton *var = TestVarSingleton::getInstance();
    // Any card state but 0 keeps the operator on the page with a request to pull the card. The
    // state is read afresh at each press, so pressing again after removal goes on.
    if (var->cardState != 0) {
        DialogSingleton::getInstance()->showOkDlg(QObject::tr("请拔出无效的检测卡"), BaseDialog::Warning, true, true);
        return;
    }
    // Types 0 and 1 lead to the patient and QC pages; every other type goes to daily maintenance.
    switch (var->testType) {
    case 0:
        emit sigSwithPage(InsertCardWidgetPage);
        break;
    case 1:
        emit sigSwithPage(QCResultWidgetPage);
        break;
    default:
        emit sigSwithPage(DailyMaintenanceWidgetPage);
        break;
    }
}

// Leaving the page ends the failed run: patient or QC data are reset by test type, and the device
// state is updated after that. The report must be stored by then, because init and clear drop what
// it is built from.
void TestErrorWidget::hideEvent(QHideEvent *event)
{
    LOG_INFO("main", QStringLiteral("TestErrorWidget::hideEvent "));
    TestVarSingleton *var = TestVarSingleton::getInstance();
    if (var->testType == 0) {
        // The pid is copied first, since init resets the sample data it lives in; the next
        // sample's number is then derived from this copy.
        const QString previous = var->sampleVar.pid;
        Config::rememberPreviousPid(previous);
        var->sampleVar.init();
        var->sampleVar.pid = Config::pidAutoNumber(previous, 1);
    } else if (var->testType == 1) {
        var->qcVar.clear();
    }
    ErrorCodeInterface::updateDevState();
    BaseWidget::hideEvent(event);
}
