#include "Widget/TestErrorWidget.h"

#include "Config/Config.h"
#include "Database/DeleteOlderResult.h"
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
#include "Widget/RedefineWidget/IconButton.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QSharedPointer>
#include <QShowEvent>

class Ui_TestErrorWidget
{
public:
    QLabel *label;
    QLabel *label_icon;
    QLabel *label_error;
    QLabel *label_information;
    IconButton *pushButton_Finish;

    void setupUi(QWidget *widget)
    {
        widget->setObjectName(QStringLiteral("TestErrorWidget"));
        widget->resize(800, 1064);
        const QString labelSheet = QStringLiteral("color: #4D4D4D;font-weight: 400;font-size: %1px;line-height: %2px;");
        label = new QLabel(widget);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(103, 50, 591, 40);
        label->setStyleSheet(labelSheet.arg(32).arg(30));
        label->setAlignment(Qt::AlignCenter);
        label_icon = new QLabel(widget);
        label_icon->setObjectName(QStringLiteral("label_icon"));
        label_icon->setGeometry(340, 346, 120, 114);
        label_icon->setFrameShape(QFrame::NoFrame);
        label_icon->setAlignment(Qt::AlignCenter);
        label_error = new QLabel(widget);
        label_error->setObjectName(QStringLiteral("label_error"));
        label_error->setGeometry(204, 490, 391, 40);
        label_error->setStyleSheet(labelSheet.arg(24).arg(36));
        label_error->setAlignment(Qt::AlignCenter);
        label_information = new QLabel(widget);
        label_information->setObjectName(QStringLiteral("label_information"));
        label_information->setGeometry(16, 546, 761, 40);
        label_information->setStyleSheet(labelSheet.arg(24).arg(36));
        label_information->setAlignment(Qt::AlignCenter);
        label_information->setTextFormat(Qt::PlainText);
        pushButton_Finish = new IconButton(widget);
        pushButton_Finish->setObjectName(QStringLiteral("pushButton_Finish"));
        pushButton_Finish->setGeometry(280, 958, 240, 64);
        pushButton_Finish->setStyleSheet(
            QStringLiteral("border: 1px solid #666666;border-radius: 10px;font-size: 28px;font-weight: 400;"));
        retranslateUi(widget);
        QMetaObject::connectSlotsByName(widget);
    }

    void retranslateUi(QWidget *)
    {
        label->setText(QCoreApplication::translate("TestErrorWidget", "检测异常"));
        label_error->setText(QCoreApplication::translate("TestErrorWidget", "错误代码:"));
        label_information->clear();
    }
};

TestErrorWidget::TestErrorWidget(QWidget *parent) : BaseWidget(parent), ui(new Ui_TestErrorWidget)
{
    ui->setupUi(this);
    ui->pushButton_Finish->setIconAndQss(QStringLiteral(":/Icon/pushButton_OK_normal.png"),
                                         QStringLiteral(":/Icon/pushButton_OK_click.png"),
                                         QStringLiteral(":/Icon/pushButton_OK_grey.png"), QObject::tr("完成"));
    ui->label_icon->setPixmap(QPixmap(QStringLiteral(":/Icon/error_icon_big.png")));
    connect(ElecThreadCtrl::getInstance()->elecFrame(), &ElecFrame::sigPullCard, this, &TestErrorWidget::slotPullCard);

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
    slotErrorCode(m_param.toString());
    BaseWidget::showEvent(event);
}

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
    var->sampleVar.results.append(text);

    const QStringList parts = text.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (parts.size() != 2) {
        LOG_INFO("main", QStringLiteral("strList.size() != 2"));
        return;
    }
    ui->label_error->setText(QObject::tr("错误代码:") + QStringLiteral("  ") + eCode);
    ui->label_information->setText(parts.at(1));

    if (testType == 0)
        saveTestErrorResult(text);
    else if (testType == 1)
        saveQCErrorResult(text);
    if (eCode.contains(QLatin1Char('.')))
        saveErrorCode(eCode);
}

void TestErrorWidget::slotPullCard() {}

void TestErrorWidget::saveTestErrorResult(QString text)
{
    LOG_INFO("main", QStringLiteral("TestErrorWidget::saveTestErrorResult:") + text);
    SampleTestVar &test = TestVarSingleton::getInstance()->sampleVar;
    test.testEndDT = QDateTime::currentDateTime();

    auto report = QSharedPointer<TestReport>::create();
    report->pid = test.pid;
    report->animalType = ResultInterface::getInstance()->getAnimalTypeDb(EAnimalType(test.animalType));
    report->sampleType = test.sampleType;
    report->testResult = text;
    report->testStartDT = test.testStartDT;
    report->testEndDT = test.testEndDT;
    report->Lot = test.cardLot;
    report->cardCode = test.cardCode;
    report->animalName = test.animalName;
    report->animalSexual = test.animalSexual;
    report->animalAge = test.animalAge;
    report->ownerName = test.ownerName;
    const QString dateFormat = QStringLiteral("yyyyMMdd hh:mm:ss");
    report->productionDate = QDateTime::fromString(test.qrCodeInfo.startDate + QStringLiteral(" 00:00:00"), dateFormat);
    report->effectiveDate = QDateTime::fromString(test.qrCodeInfo.endDate + QStringLiteral(" 00:00:00"), dateFormat);
    report->QRCodeInformation = test.qrCodeInfo.platformCodeStr + QStringLiteral("#") + test.qrCodeInfo.sampleTypeStr;
    report->detectCardType = test.qrCodeInfo.itemName;
    report->itemName = test.itemName;
    report->subItemName = test.itemName.split(QLatin1Char('/')).join(QLatin1Char(';'));
    report->itemShortName = test.itemShortName;
    report->isValid = false;
    report->visible = true;
    report->userName = QStringLiteral("Admin");
    report->isError = true;
    report->isSendOrbis = false;
    report->isSendCloud = false;
    report->isImport = false;
    report->isExpired = test.isExpired;
    report->daysOfExpired = test.daysOfExpired;

    const QSqlError error = qx::dao::insert(report);
    if (error.type() != QSqlError::NoError) {
        // The operator must know the failure is not in the records; a report that is not
        // stored is not handed to the links either (they mark stored rows as sent).
        LOG_INFO("sql", QStringLiteral("insert TestReport daoError:") + error.text());
        LOG_INFO("main", QStringLiteral("TestErrorWidget: insert TestReport failed:") + error.text());
        DialogSingleton::getInstance()->showOkDlg(QObject::tr("检测结果保存失败"), BaseDialog::Warning, true, false);
    } else {
        const QList<QSharedPointer<TestReport>> reports{report};
        if (Config::readIniPara(QStringLiteral("Orbis"), QStringLiteral("bIsUploadInvalid"), false, INIT_INI_PATH))
            OrbisThreadCtrl::getInstance()->uploadResult(reports);
        LisThread::getInstance()->sendResultToLis(reports, false);
    }

    qx::QxSqlQuery query(QStringLiteral("WHERE visible = :bVisible OR visible is null ORDER BY testEndDT"));
    query.bind(QStringLiteral(":bVisible"), true);
    deleteOlderResult<TestReport>(2000, query);

    CsvFile::getInstance()->saveTestCsvInThread();
}

void TestErrorWidget::saveQCErrorResult(QString text)
{
    Q_UNUSED(text)
    TestVarSingleton::getInstance()->qcVar.detectTime = QDateTime::currentDateTime();
    CsvFile::getInstance()->saveQCCsvInThread();
}

void TestErrorWidget::saveErrorCode(QString code)
{
    LOG_INFO("main", QStringLiteral("TestErrorWidget::saveErrorCode:") + code);
    ErrorCodeInterface::saveSelfCheckToDb(DeviceSelfCheckReport::TestSelfCheck, {code}, m_errorMap);
}

void TestErrorWidget::on_pushButton_Finish_clicked()
{
    TestVarSingleton *var = TestVarSingleton::getInstance();
    if (var->cardState != 0) {
        DialogSingleton::getInstance()->showOkDlg(QObject::tr("请拔出无效的检测卡"), BaseDialog::Warning, true, true);
        return;
    }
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

void TestErrorWidget::hideEvent(QHideEvent *event)
{
    LOG_INFO("main", QStringLiteral("TestErrorWidget::hideEvent "));
    TestVarSingleton *var = TestVarSingleton::getInstance();
    if (var->testType == 0) {
        const QString previous = var->sampleVar.pid;
        Config::writeIniPara(QStringLiteral("Personalise"), {QStringLiteral("PreviousPid")}, {previous}, INIT_INI_PATH);
        var->sampleVar.init();
        var->sampleVar.pid = Config::pidAutoNumber(previous, 1);
    } else if (var->testType == 1) {
        QCTestVar &qc = var->qcVar;
        qc.itemName.clear();
        qc.itemShortName.clear();
        qc.qcLot.clear();
        qc.cardLot.clear();
        qc.cardCode.clear();
        qc.reserved1.clear();
        qc.reserved2.clear();
        qc.qcRange.clear();
        qc.qcPassed = false;
    }
    ErrorCodeInterface::updateDevState();
    BaseWidget::hideEvent(event);
}
