/*
 * Leads from an inserted card to the self-checking page. The board reports an insertion, the page
 * starts a scan, and the scanner answers with a code or a failure, which ends in a page switch or
 * in a refusal. The board and scanner stay connected while the page is hidden, so their slots
 * return at once unless it is visible. Pauses and dialogs let further events in, and the page may
 * be left meanwhile, so visibility is tested again after them where the code goes on.
 */
#include "Widget/SelfCheck/SelfCheckInsertCardWidget.h"

#include "Config/Config.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Global/TestVarSingleton.h"
#include "SingletonThreads/Camera/QRCodeSingleton.h"
#include "SingletonThreads/sound/SpeakerVoiceSingleton.h"
#include "Util/QRCode/QRCodeTool.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/RedefineWidget/SharedMovie.h"
#include "Widget/SelfCheck/SelfCheckInsertCardDialog.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QLabel>

namespace {
// The second part of a decoded code must equal this text for the card to be accepted as a
// self-check card.
const QString kSelfCheckProject = QStringLiteral("InstrumentSelfCheck");
}

// Pointers to the widgets of the page, which owns them as their Qt parent; only this holder is
// deleted in the destructor.
class Ui_SelfCheckInsertCardWidget
{
public:
    QLabel *label_shouGif = nullptr;
    QLabel *label_10 = nullptr;
    IconButton *pushButton_cancel = nullptr;

    void setupUi(QWidget *page)
    {
        page->setObjectName(QStringLiteral("SelfCheckInsertCardWidget"));
        page->resize(800, 1064);
        label_10 = new QLabel(page);
        label_10->setObjectName(QStringLiteral("label_10"));
        label_10->setGeometry(QRect(44, 32, 711, 56));
        label_10->setAlignment(Qt::AlignCenter);
        label_shouGif = new QLabel(page);
        label_shouGif->setObjectName(QStringLiteral("label_shouGif"));
        label_shouGif->setGeometry(QRect(40, 217, 720, 480));
        label_shouGif->setAlignment(Qt::AlignCenter);
        pushButton_cancel = new IconButton(page);
        pushButton_cancel->setObjectName(QStringLiteral("pushButton_cancel"));
        pushButton_cancel->setGeometry(QRect(280, 940, 240, 64));
        retranslateUi(page);
        QMetaObject::connectSlotsByName(page);
    }

    void retranslateUi(QWidget *page)
    {
        page->setWindowTitle(QStringLiteral("Form"));
        label_10->setText(QCoreApplication::translate("SelfCheckInsertCardWidget", "请插入自检卡"));
    }
};

SelfCheckInsertCardWidget::SelfCheckInsertCardWidget(QWidget *parent)
    : BaseWidget(parent), ui(new Ui_SelfCheckInsertCardWidget)
{
    ui->setupUi(this);
    initFace();
    // The parent is the top-level widget at the time of construction, not necessarily this page.
    // Hiding the page therefore need not hide the dialog, and hideEvent does so itself.
    m_scanFailDialog = new SelfCheckInsertCardDialog(window());
    m_scanFailDialog->hide();

    ElecFrame *board = ElecThreadCtrl::getInstance()->elecFrame();
    connect(board, &ElecFrame::sigPullCard, this, &SelfCheckInsertCardWidget::slotPullCard);
    connect(board, &ElecFrame::sigInsertCard, this, &SelfCheckInsertCardWidget::slotInsertCard);
    QRCodeSingleton *scanner = QRCodeSingleton::getInstance();
    connect(scanner, &QRCodeSingleton::sigSendCode, this, &SelfCheckInsertCardWidget::slotRecvCode);
    connect(scanner, &QRCodeSingleton::sigScanCodeFail, this, &SelfCheckInsertCardWidget::slotScanCodeFail);
}

SelfCheckInsertCardWidget::~SelfCheckInsertCardWidget()
{
    delete ui;
}

QString SelfCheckInsertCardWidget::testCardText()
{
    return QObject::tr("此卡为检测卡,请插入自检卡");
}

void SelfCheckInsertCardWidget::initFace()
{
    m_insertCardMovie = new SharedMovie(QStringLiteral(":/Icon/detect_insertCard.gif"), this);
    ui->label_shouGif->setScaledContents(false); // drawn at the label's size, shown as it is
    m_insertCardMovie->showIn(ui->label_shouGif);
    ui->pushButton_cancel->setIconAndQss(QStringLiteral(":/Icon/pushButton_cancel_normal.png"),
                                         QStringLiteral(":/Icon/pushButton_cancel_click.png"),
                                         QStringLiteral(":/Icon/pushButton_cancel_grey.png"), tr("取消"));
}

void SelfCheckInsertCardWidget::showEvent(QShowEvent *event)
{
    // Every visit starts without an accepted code. Only decodeString raises the flag in this
    // class, so going on after a failed scan reaches the self-checking page with the flag still
    // false.
    TestVarSingleton::getInstance()->selfCheckCodeOk = false;
    m_insertCardMovie->start();
    BaseWidget::showEvent(event);
}

void SelfCheckInsertCardWidget::hideEvent(QHideEvent *event)
{
    m_insertCardMovie->stop();
    // Ends a dialog run that is still waiting in slotScanCodeFail; that slot then finds the page
    // hidden and emits no second page switch.
    hideAllDlg();
    BaseWidget::hideEvent(event);
}

void SelfCheckInsertCardWidget::hideAllDlg()
{
    m_scanFailDialog->hide();
}

void SelfCheckInsertCardWidget::scanCode()
{
    LOG_INFO("main", QStringLiteral("SelfCheckInsertCardWidget::scanCode"));
    QRCodeSingleton::getInstance()->startScan();
}

void SelfCheckInsertCardWidget::slotInsertCard()
{
    if (!isVisible())
        return;
    LOG_INFO("main", QStringLiteral("slotInsertCard"));
    SpeakerVoiceSingleton::getInstance()->playSound(SpeakerVoiceThread::SoundInformation, 0);
    scanCode();
}

void SelfCheckInsertCardWidget::slotRecvCode(QString code)
{
    if (!isVisible())
        return;
    decodeString(code);
}

// Judges the card by the second part of the decoded pair alone; the first part is not used here. A
// refused card leaves the page open, so that a pull can lead away from it.
void SelfCheckInsertCardWidget::decodeString(QString code)
{
    LOG_INFO("main", QStringLiteral("decodeString code:") + code);
    const QPair<QString, QString> parts = QRCodeTool().selfCheckCardCode(code);
    if (parts.second == kSelfCheckProject) {
        // Set before the signal, so that whatever runs directly on the page switch already sees
        // the accepted code.
        TestVarSingleton::getInstance()->selfCheckCodeOk = true;
        emit sigSwithPage(SelfCheckingWidgetPage, QVariant());
        return;
    }
    m_insertCardMovie->stop();
    Config::msSleep(kPauseMs);
    // A pull during the pause already left the page: the refusal would stand on the next one.
    if (!isVisible())
        return;
    DialogSingleton::getInstance()->showOkDlg(testCardText(), BaseDialog::Warning, true, true);
    // The page may have been left while the refusal was showing. Its movie was stopped by
    // hideEvent then and must not run on a hidden page.
    if (isVisible())
        m_insertCardMovie->start();
}

void SelfCheckInsertCardWidget::slotScanCodeFail()
{
    if (!isVisible())
        return;
    m_insertCardMovie->stop();
    Config::msSleep(kPauseMs);
    if (!isVisible())
        return;
    // Waits here until a button or hideAllDlg() hides the dialog. Only after that does
    // m_isContinue hold the answer of this run.
    m_scanFailDialog->exec();
    // Hidden with the page (a pull, another page): the road was taken elsewhere.
    if (!isVisible())
        return;
    if (m_scanFailDialog->m_isContinue)
        emit sigSwithPage(SelfCheckingWidgetPage, QVariant());
    else
        emit sigSwithPage(DailyMaintenanceWidgetPage, QVariant());
}

// Also ends the visit when the scan question is open: once the page is hidden, hideEvent closes
// that dialog.
void SelfCheckInsertCardWidget::slotPullCard()
{
    if (!isVisible())
        return;
    emit sigSwithPage(DailyMaintenanceWidgetPage, QVariant());
}

void SelfCheckInsertCardWidget::on_pushButton_cancel_clicked()
{
    // Events still arrive during the pause and the question, so the button is locked to keep a
    // second press from opening another question on top.
    ui->pushButton_cancel->setEnabled(false);
    m_insertCardMovie->stop();
    Config::msSleep(100);
    const int answer = DialogSingleton::getInstance()->showInfoDlg(QObject::tr("确定要取消检测吗？"),
                                                                   QObject::tr("确定"), QObject::tr("取消"));
    // A confirmed cancel leaves the movie stopped; showEvent starts it on the next visit. After a
    // refusal it resumes, provided the page is still the one showing.
    if (answer == 1)
        emit sigSwithPage(DailyMaintenanceWidgetPage, QVariant());
    else if (isVisible())
        m_insertCardMovie->start();
    // Runs after either answer, because the same page object serves later visits and would
    // otherwise keep a dead button.
    ui->pushButton_cancel->setEnabled(true);
}
