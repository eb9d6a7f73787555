/*
 * Runs nine code checks from one table whose rows give the button's object name, its label, the
 * slot name for the log and the prefix the scanned code must carry. A click goes through its slot
 * to runCheck, which scans, compares, shows the outcome and saves it. The row number ties the
 * parts together: it indexes the table, the slot list, the buttons and the codeReader bytes, so
 * their orders must agree.
 */
#include "Widget/Setting/Production/QrcodeChkWidget.h"

#include "Config/Config.h"
#include "Global/TestVarSingleton.h"
#include "SingletonThreads/Camera/QRCodeSingleton.h"
#include "Util/Production/ProductionSampling.h"
#include "Util/Production/StatusSave.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/StatusButton.h"
#include "Widget/Setting/Production/ProductionTab.h"

#include <QVBoxLayout>

using ProductionSampling::say;

namespace {

// name holds UTF-8 text and is read with fromUtf8; the other three fields go through QLatin1String
// and must stay plain ASCII.
struct Check
{
    const char *object;
    const char *name;
    const char *slot;
    const char *prefix;
};

// In button order; check i keeps its outcome in codeReader[i] of the status record.
const Check kChecks[9] = {
    {"widget_left", "左偏", "slotChkLeft", "B197L"},
    {"widget_right", "右偏", "slotChkRight", "B197R"},
    {"widget_top", "上偏", "slotChkTop", "B197U"},
    {"widget_buttom", "下偏", "slotChkButtom", "B197D"},
    {"widget_centre", "标准", "slotChkCentre", "B197M"},
    {"widget_lowDensity", "低密度", "slotChkLowDensity", "B197F"},
    {"widget_highDensity", "高密度", "slotChkHighDensity", "B197H"},
    {"widget_bigSize", "大尺寸", "slotChkBigSize", "B197B"},
    {"widget_superSize", "超大尺寸", "slotChkSuperSize", "B197E"},
};

} // namespace

QrcodeChkWidget::QrcodeChkWidget(QWidget *parent) : BaseWidget(parent)
{
    setupUi();
    initWidget();
    initStatus();
}

QrcodeChkWidget::~QrcodeChkWidget() = default;

void QrcodeChkWidget::setupUi()
{
    setObjectName(QStringLiteral("QrcodeChkWidget"));
    resize(800, 1064);
    setWindowTitle(QStringLiteral("Form"));
    QVBoxLayout *column = ProductionTab::stepColumn(this, QRect(20, 30, 783, 830), "widget");
    for (int i = 0; i < 9; ++i)
        m_buttons[i] = ProductionTab::addStep(column, kChecks[i].object, {762, 70}, {760, 70});
}

void QrcodeChkWidget::initWidget()
{
    // Same order as kChecks: entry i has to call runCheck(i), or a click would run and store
    // another row's check.
    void (QrcodeChkWidget::*const checkSlots[9])() = {
        &QrcodeChkWidget::slotChkLeft,        &QrcodeChkWidget::slotChkRight,   &QrcodeChkWidget::slotChkTop,
        &QrcodeChkWidget::slotChkButtom,      &QrcodeChkWidget::slotChkCentre,  &QrcodeChkWidget::slotChkLowDensity,
        &QrcodeChkWidget::slotChkHighDensity, &QrcodeChkWidget::slotChkBigSize, &QrcodeChkWidget::slotChkSuperSize,
    };
    for (int i = 0; i < 9; ++i) {
        m_buttons[i]->setButtonName(QString::fromUtf8(kChecks[i].name));
        // Nothing to show until the check runs (the button's form has a placeholder).
        m_buttons[i]->setValue(QString());
        connect(m_buttons[i], &StatusButton::sigButtonClick, this, checkSlots[i]);
    }
}

void QrcodeChkWidget::initStatus()
{
    // Shows the outcomes of earlier runs. This is read once, at construction; later only runCheck
    // changes a button's state.
    const ProductionStatus status = StatusSave::getInstance()->getProStatus();
    for (int i = 0; i < 9; ++i)
        m_buttons[i]->setStatus(StatusButton::BtnStatus(status.codeReader[i]));
}

void QrcodeChkWidget::runCheck(int row)
{
    const Check &check = kChecks[row];
    say(QLatin1String(check.slot));
    // Tested before anything is touched, so without a card the button and the stored outcome stay
    // as they were.
    if (TestVarSingleton::getInstance()->cardState == 0) {
        DialogSingleton::getInstance()->showOkDlg(QStringLiteral("请插入检测卡再进行检验"), BaseDialog::Warning, true,
                                                  true);
        return;
    }
    // The object lives to the end of the function and so spans the scan's sleeps and the save.
    WidgetDisable lock(this, 3);
    const QString name = QString::fromUtf8(check.name);
    StatusButton *button = m_buttons[row];
    button->setValue(name + QStringLiteral("检验中..."));
    // A local copy of the whole record: qrcodeChk writes this row's byte through a reference, and
    // the other outcomes go back as they were read.
    ProductionStatus status = StatusSave::getInstance()->getProStatus();
    qrcodeChk(QLatin1String(check.prefix), status.codeReader[row]);
    const quint8 outcome = status.codeReader[row];
    button->setValue(name + (outcome == 1 ? QStringLiteral("检验成功") : QStringLiteral("检验失败")));
    button->setStatus(StatusButton::BtnStatus(outcome));
    StatusSave::getInstance()->saveProStatus(status);
}

void QrcodeChkWidget::qrcodeChk(QString prefix, unsigned char &result)
{
    say(QStringLiteral("qrcodeChk:") + prefix);
    QString code = ProductionTab::scanCode(kCodeReads);
    code.remove(QLatin1Char(' '));
    say(QStringLiteral("Chk code:") + code);
    // The prefix must be exactly five characters long to match. With B197L, the code "B197L 0042
    // B197L" loses its blanks and gives 1, while "B197L0042" ends in "L0042" and gives 2.
    result = !code.isEmpty() && code.left(5) == prefix && code.right(5) == prefix ? 1 : 2;
}

void QrcodeChkWidget::slotChkLeft()
{
    runCheck(0);
}

void QrcodeChkWidget::slotChkRight()
{
    runCheck(1);
}

void QrcodeChkWidget::slotChkTop()
{
    runCheck(2);
}

void QrcodeChkWidget::slotChkButtom()
{
    runCheck(3);
}

// Row 4 has the prefix B197M and keeps its outcome in codeReader[4], byte 87 of the record when
// the nine start at 83.
void QrcodeChkWidget::slotChkCentre()
{
    runCheck(4);
}

void QrcodeChkWidget::slotChkLowDensity()
{
    runCheck(5);
}

void QrcodeChkWidget::slotChkHighDensity()
{
    runCheck(6);
}

void QrcodeChkWidget::slotChkBigSize()
{
    runCheck(7);
}

// Row 8 is the last one: the count 9 is written out in the table, the slot list, the button array
// and the loops, so a further check means changing them all.
void QrcodeChkWidget::slotChkSuperSize()
{
    runCheck(8);
}
