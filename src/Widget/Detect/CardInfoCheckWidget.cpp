#include "Widget/Detect/CardInfoCheckWidget.h"

#include "Config/Config.h"
#include "Database/QRCodeTable.h"
#include "ElecBox/ElecFrame.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Global/TestVarSingleton.h"
#include "LedBox/LedFrame.h"
#include "LedBox/LedThreadCtrl.h"
#include "SingletonThreads/Camera/QRCodeSingleton.h"
#include "SingletonThreads/Card/CheckCardThread.h"
#include "SingletonThreads/sound/SpeakerVoiceSingleton.h"
#include "Util/QRCode/QRCodeTool.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/CircularProgessBar.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QSharedPointer>

#include <cmath>

namespace {

const QString kDateFormat = QStringLiteral("yyyyMMdd");
const QString kSelfCheckProject = QStringLiteral("InstrumentSelfCheck");

} // namespace

class Ui_CardInfoCheckWidget
{
public:
    QLabel *label_10;
    CircularProgessBar *CircularProgess_checkCard;

    void setupUi(QWidget *page)
    {
        page->setObjectName(QStringLiteral("CardInfoCheckWidget"));
        page->resize(800, 1280);

        label_10 = new QLabel(page);
        label_10->setObjectName(QStringLiteral("label_10"));
        label_10->setGeometry(QRect(19, 30, 761, 50));
        label_10->setAlignment(Qt::AlignCenter);

        CircularProgess_checkCard = new CircularProgessBar(page);
        CircularProgess_checkCard->setObjectName(QStringLiteral("CircularProgess_checkCard"));
        CircularProgess_checkCard->setGeometry(QRect(200, 280, 410, 410));
        CircularProgess_checkCard->setCircleBrush(QBrush(QColor(QStringLiteral("#FFFFFF"))),
                                                  QBrush(QColor(QStringLiteral("#FFFFFF"))));
        CircularProgess_checkCard->setArcPenBrush(QBrush(QColor(QStringLiteral("#BE3731"))));
        QFont font;
        font.setPointSize(56);
        CircularProgess_checkCard->setTextProperty(QColor(QStringLiteral("#BE3731")), font);
        CircularProgess_checkCard->setArcPenDashPattern(QVector<qreal>{0.13, 0.86}, true,
                                                        QBrush(QColor(QStringLiteral("#F8E1E0"))));
        CircularProgess_checkCard->setCircleRatio(1.0, 1.0, 0.912);

        retranslateUi(page);
    }

    void retranslateUi(QWidget *page)
    {
        page->setWindowTitle(QStringLiteral("Form"));
        label_10->setText(QCoreApplication::translate("CardInfoCheckWidget", "检测卡信息校验中"));
    }
};

CardInfoCheckWidget::CardInfoCheckWidget(QWidget *parent) : BaseWidget(parent), ui(new Ui_CardInfoCheckWidget)
{
    ui->setupUi(this);

    QRCodeSingleton *scanner = QRCodeSingleton::getInstance();
    connect(scanner, &QRCodeSingleton::sigSendCode, this, &CardInfoCheckWidget::slotRecvCode);
    connect(scanner, &QRCodeSingleton::sigScanCodeFail, this, &CardInfoCheckWidget::slotScanCodeFail);
    // Through the virtual slot: a derived page's replacement runs.
    connect(ElecThreadCtrl::getInstance()->elecFrame(), &ElecFrame::sigPullCard, this,
            &CardInfoCheckWidget::slotPullCard);
    connect(&m_timer, &QTimer::timeout, this, [this] { setCircleProgressBar(m_step++); });
    connect(CheckCardThread::getInstance(), &CheckCardThread::sigCheckCardEnd, this,
            &CardInfoCheckWidget::slotCheckCardEnd);
}

CardInfoCheckWidget::~CardInfoCheckWidget()
{
    delete ui;
}

QString CardInfoCheckWidget::scanFailText()
{
    return QStringLiteral("E004:") + QObject::tr("二维码解析错误\n 请拔卡重试或更换检测卡");
}

QString CardInfoCheckWidget::selfCheckCardText()
{
    return QStringLiteral("E005:") + QObject::tr("此卡为自检卡，请插入检测卡");
}

QString CardInfoCheckWidget::wrongCardText()
{
    return QObject::tr("检测卡类型错误");
}

QString CardInfoCheckWidget::expiredText()
{
    return QStringLiteral("E008:") + QObject::tr("检测卡已过期\n 请更换有效期内的检测卡");
}

QString CardInfoCheckWidget::overdueQuestion(int days)
{
    QString text = QObject::tr("当前试剂已过期XX天。\n如需继续使用，检测结果将无法保证，请谨慎选择,是否继续?");
    return text.replace(QStringLiteral("XX"), QString::number(days));
}

void CardInfoCheckWidget::showEvent(QShowEvent *event)
{
    SpeakerVoiceSingleton::getInstance()->playSound(SpeakerVoiceThread::SoundInformation, 0);
    startScanCode();
    m_timer.start(kRingStepMs);
    m_step = 0;
    setCircleProgressBar(0);
    BaseWidget::showEvent(event);
}

void CardInfoCheckWidget::hideEvent(QHideEvent *event)
{
    CheckCardThread::getInstance()->stopCheck();
    m_timer.stop();
    BaseWidget::hideEvent(event);
}

void CardInfoCheckWidget::startScanCode()
{
    LOG_INFO("main", QStringLiteral("CardInfoCheckWidget::scanCode"));
    QRCodeSingleton::getInstance()->startScan();
}

void CardInfoCheckWidget::showDlg(QString text, bool button)
{
    if (!isVisible())
        return;
    DialogSingleton::getInstance()->showOkDlg(text, BaseDialog::Warning, button, true);
}

void CardInfoCheckWidget::setCircleProgressBar(int step)
{
    if (!isVisible())
        return;
    const float value = float(step) / kRingSteps * 100;
    const double percent = double(value);
    ui->CircularProgess_checkCard->setProgressValue(percent);
    ui->CircularProgess_checkCard->setText(QStringLiteral("%1%").arg(std::lround(percent)));
    if (percent >= 100)
        m_timer.stop();
    Config::msSleep(100);
}

void CardInfoCheckWidget::slotRecvCode(QString code)
{
    if (!isVisible())
        return;
    // A pull during a question of the check hides the page: no cartridge check without a card.
    if (decodeString(code) && isVisible())
        CheckCardThread::getInstance()->startCheck(CheckCardThread::TestCard);
}

void CardInfoCheckWidget::slotScanCodeFail()
{
    if (!isVisible())
        return;
    setCircleProgressBar(kRingSteps);
    showDlg(scanFailText(), false);
}

bool CardInfoCheckWidget::parseCardCode(const QString &code, TestCardQRcodeInfo &info)
{
    info.init();
    const bool parsed = QRCodeTool().parseQRcode(code, info);
    info.printAll();
    if (parsed || info.itemName == kSelfCheckProject)
        return true;
    LOG_INFO("main", QStringLiteral("card code does not parse"));
    showDlg(scanFailText(), false);
    return false;
}

void CardInfoCheckWidget::takeInstalledCode(TestCardQRcodeInfo &info)
{
    QList<QSharedPointer<QRCodeTable>> rows;
    qx::QxSqlQuery query(QStringLiteral("WHERE cardLot = :scanLot"));
    query.bind(QStringLiteral(":scanLot"), info.cardLot);
    const QSqlError error = qx::dao::fetch_by_query(query, rows);
    if (error.type() != QSqlError::NoError) {
        LOG_INFO("main", QStringLiteral("DB Error:") + error.text());
        return;
    }
    if (rows.isEmpty())
        return;
    const QSharedPointer<QRCodeTable> row = rows.first();
    // An unreadable card date is earlier than every valid date.
    const QDate cardDate = QDate::fromString(info.startDate, kDateFormat);
    if (!(cardDate < row->produdctionDate))
        return;
    LOG_INFO("main", QStringLiteral("db qrCode cardLot:") + row->cardLot);
    LOG_INFO("main", QStringLiteral("db qrCode produdctionDate:") + row->produdctionDate.toString("yyyy-MM-dd"));
    LOG_INFO("main", QStringLiteral("db qrCode effectivenDate:") + row->effectivenDate.toString("yyyy-MM-dd"));
    LOG_INFO("main", QStringLiteral("db qrCode:") + row->qrCode);

    TestCardQRcodeInfo installed;
    installed.init();
    const bool parsed = QRCodeTool().parseQRcode(row->qrCode, installed);
    if (!parsed || installed.itemName != info.itemName || installed.cardLot != info.cardLot) {
        LOG_INFO("main", QStringLiteral("db qrCode not used (parsed %1, item \"%2\", lot \"%3\"): card code kept")
                             .arg(parsed)
                             .arg(installed.itemName, installed.cardLot));
        return;
    }
    info = installed;
    info.printAll();
}

bool CardInfoCheckWidget::overdueDays(const TestCardQRcodeInfo &info, int &days)
{
    const QDate today = QDate::currentDate();
    const QDate last = QDate::fromString(info.endDate, kDateFormat).addDays(-1);
    LOG_INFO("main", QStringLiteral("curDate:") + today.toString(kDateFormat));
    LOG_INFO("main", QStringLiteral("endDate:") + last.toString(kDateFormat));
    days = 0;
    // An invalid date is earlier than today, and no days lie between it and today.
    if (!(last < today))
        return false;
    days = int(last.daysTo(today));
    return true;
}

bool CardInfoCheckWidget::decodeString(QString code)
{
    if (!isVisible())
        return false;
    LOG_INFO("main", QStringLiteral("decodeString code:") + code);

    SampleTestVar &test = TestVarSingleton::getInstance()->sampleVar;
    // Every card is judged afresh: nothing of an earlier, abandoned card carries over.
    test.isExpired = false;
    test.daysOfExpired = 0;

    TestCardQRcodeInfo info;
    if (!parseCardCode(code, info))
        return false;
    if (!checkCardType(info))
        return false;
    takeInstalledCode(info);

    int days = 0;
    if (overdueDays(info, days)) {
        LOG_INFO("main", QStringLiteral("Overdue card"));
        LOG_INFO("main", QStringLiteral("expiredDays:%1").arg(days));
        test.isExpired = true;
        test.daysOfExpired = days;
        const int answer = DialogSingleton::getInstance()->showInfoDlg(overdueQuestion(days), QObject::tr("确定"),
                                                                       QObject::tr("取消"));
        if (answer != 1) {
            showDlg(expiredText(), false);
            return false;
        }
    }
    saveTestInfo(info);
    return true;
}

bool CardInfoCheckWidget::checkCardType(TestCardQRcodeInfo info)
{
    LOG_INFO("main", QStringLiteral("CardInfoCheckWidget::saveTestInfo"));
    if (info.itemName == kSelfCheckProject) {
        showDlg(selfCheckCardText(), false);
        return false;
    }
    if (info.itemName.contains(QLatin1Char('-')) || info.itemName == QLatin1String("Fib"))
        return true;
    showDlg(wrongCardText(), false);
    return false;
}

void CardInfoCheckWidget::saveTestInfo(TestCardQRcodeInfo info)
{
    TestVarSingleton *state = TestVarSingleton::getInstance();
    SampleTestVar &test = state->sampleVar;
    const int dashes = info.itemName.count(QLatin1Char('-'));
    if (dashes >= 3) {
        test.itemShortName = QObject::tr("凝血四项");
        test.itemName = QStringLiteral("aPTT/PT/FIB/TT");
    } else if (dashes == 1) {
        test.itemShortName = QObject::tr("凝血二项");
        test.itemName = QStringLiteral("aPTT/PT");
    } else {
        test.itemShortName = QObject::tr("凝血一项");
        test.itemName = QStringLiteral("FIB");
    }
    state->testType = 0;
    test.sampleType = info.sampleTypeStr;
    test.cardLot = info.cardLot;
    test.cardCode = info.cardCode;
    test.qrCodeInfo = info;
}

void CardInfoCheckWidget::slotCheckCardEnd(QString stateInfo)
{
    if (!isVisible())
        return;
    setCircleProgressBar(kRingSteps);
    // The ring's pause lets a pull through: a page that went away meanwhile does nothing more.
    if (!isVisible())
        return;
    TestVarSingleton *state = TestVarSingleton::getInstance();
    if (stateInfo.isEmpty()) {
        state->cardState = 3;
        emit sigSwithPage(state->testType.load() == 0 ? InputPidWidgetPage : QCInputInformationWidgetPage, QVariant());
        return;
    }
    LOG_INFO("main", QStringLiteral("stateInfo:") + stateInfo);
    setCircleProgressBar(kRingSteps);
    if (!isVisible())
        return;
    LedThreadCtrl::getInstance()->ledFrame()->setHorseLEDColor(LedFrame::LampFault);
    state->cardState = 2;
    showDlg(stateInfo, false);
}

void CardInfoCheckWidget::slotPullCard()
{
    CheckCardThread::getInstance()->stopCheck();
    if (isVisible())
        emit sigSwithPage(InsertCardWidgetPage, QVariant());
}
