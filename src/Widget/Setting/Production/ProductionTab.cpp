/*
 * Runs the shared steps of the production procedures: a card check that holds its caller until the
 * answer comes back through a slot, a polled code scan, the status label and the storing of
 * outcomes. runCardCheck starts the check and loops in short sleeps; slotCheckCardEnd writes the
 * shared result that ends the loop. The status label exists only after setupStatusLine; until then
 * setting its text does nothing and reading it gives an empty text.
 */
#include "Widget/Setting/Production/ProductionTab.h"

#include "Config/Config.h"
#include "Global/TestVarSingleton.h"
#include "SingletonThreads/Camera/QRCodeSingleton.h"
#include "SingletonThreads/Card/CheckCardThread.h"
#include "Util/Production/ProductionSampling.h"
#include "Util/Production/StatusSave.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/StatusButton.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QVBoxLayout>

using ProductionSampling::say;

ProductionTab::ProductionTab(QWidget *parent) : BaseWidget(parent)
{
    // Every tab connects to the same check object, so one answer reaches them all and the slot has
    // to tell whether it is meant for this tab.
    connect(CheckCardThread::getInstance(), &CheckCardThread::sigCheckCardEnd, this, &ProductionTab::slotCheckCardEnd);
}

int ProductionTab::ledCardTarget(const QString &code)
{
    // left(4) returns the whole text when the code is shorter, so an empty or short code ends at
    // 0.
    const QString head = code.left(4);
    if (head == QLatin1String("1991") || head == QLatin1String("BIZZ"))
        return 2800;
    if (head == QLatin1String("BIZY"))
        return 1400;
    return 0;
}

bool ProductionTab::cardInSlot()
{
    return TestVarSingleton::getInstance()->cardState != 0;
}

QString ProductionTab::joinHalves(const QStringList &entries)
{
    QString text;
    // Integer division makes the first half the shorter one: 5 entries give half 2. With 0 or 1
    // entries half is 0, which i + 1 never equals, so no break is added.
    const int half = entries.size() / 2;
    for (int i = 0; i < entries.size(); ++i) {
        text += entries.at(i);
        if (i + 1 == half)
            text += QLatin1Char('\n');
    }
    return text;
}

QString ProductionTab::joinFours(const QStringList &entries)
{
    QString text;
    for (int i = 0; i < entries.size(); ++i) {
        text += entries.at(i);
        // A full last group leaves a break at the end of the text: 8 entries give two breaks, 6
        // give one.
        if ((i + 1) % 4 == 0)
            text += QLatin1Char('\n');
    }
    return text;
}

QString ProductionTab::statusText() const
{
    return label_status ? label_status->text() : QString();
}

void ProductionTab::showDialog(const QString &text)
{
    DialogSingleton::getInstance()->showOkDlg(text, BaseDialog::DlgType(0), true, true);
}

void ProductionTab::setStatusText(const QString &text)
{
    if (label_status)
        label_status->setText(text);
}

void ProductionTab::setupStatusLine(const QRect &geometry)
{
    label_status = new QLabel(this);
    label_status->setObjectName(QStringLiteral("label_status"));
    label_status->setGeometry(geometry);
    label_status->setAlignment(Qt::AlignCenter);
    label_status->setText(QStringLiteral("准备"));
}

QVBoxLayout *ProductionTab::setupStepColumn(const QRect &geometry)
{
    return stepColumn(this, geometry);
}

QVBoxLayout *ProductionTab::stepColumn(QWidget *page, const QRect &geometry, const char *holderName)
{
    auto *layoutWidget = new QWidget(page);
    layoutWidget->setObjectName(QLatin1String(holderName));
    layoutWidget->setGeometry(geometry);
    auto *column = new QVBoxLayout(layoutWidget);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setContentsMargins(0, 0, 0, 0);
    return column;
}

StatusButton *ProductionTab::addStep(QVBoxLayout *column, const char *name, QSize min, QSize max)
{
    // The button's parent is the widget that holds the layout, so the column must be installed on
    // a widget, as stepColumn does.
    auto *button = new StatusButton(column->parentWidget());
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(min);
    button->setMaximumSize(max);
    column->addWidget(button);
    return button;
}

void ProductionTab::storeOutcome(ProductionStatus &status, quint8 &byte, quint8 outcome, StatusButton *button)
{
    // The byte must lie inside status: it is written first so that the record saved next already
    // holds the outcome.
    byte = outcome;
    StatusSave::getInstance()->saveProStatus(status);
    button->setStatus(StatusButton::BtnStatus(outcome));
}

int ProductionTab::runCardCheck()
{
    // Both fields are set before the check starts, so that an early answer is neither ignored nor
    // wiped out.
    m_cardCheckResult = 0;
    m_awaitingCard = true;
    CheckCardThread::getInstance()->startCheck(CheckCardThread::TestCard);
    QElapsedTimer waited;
    waited.start();
    while (m_cardCheckResult == 0) {
        Config::msSleep(100);
        // The slot may have answered during the sleep. Leaving here keeps the tests below from
        // overwriting that answer, even when the operator's dialog stayed open longer than the
        // limit.
        if (m_cardCheckResult != 0)
            break;
        // A pulled card stops the check without an answer; a check that never answers ends too.
        if (!cardInSlot()) {
            say(QStringLiteral("card pulled during the card check"));
            setStatusText(QStringLiteral("已拔卡;"));
            m_cardCheckResult = 2;
        } else if (waited.elapsed() > kCardCheckLimitMs) {
            say(QStringLiteral("card check: no answer"));
            m_cardCheckResult = 2;
        }
        // Only the two branches that give up get here with a result set, so a check that has
        // answered is not stopped again.
        if (m_cardCheckResult != 0)
            CheckCardThread::getInstance()->stopCheck();
    }
    // From here on the slot drops a late answer.
    m_awaitingCard = false;
    return m_cardCheckResult;
}

void ProductionTab::slotCheckCardEnd(QString stateInfo)
{
    if (!isVisible() || !m_awaitingCard)
        return;
    if (answerNeedsCard() && !cardInSlot()) {
        setStatusText(QStringLiteral("已拔卡;"));
        m_cardCheckResult = 2;
        return;
    }
    if (stateInfo.isEmpty()) {
        // The wait must not end while the operator adds the sample.
        showDialog(samplePrompt());
        m_cardCheckResult = 1;
    } else {
        say(QStringLiteral("stateInfo:") + stateInfo);
        showDialog(stateInfo);
        m_cardCheckResult = 2;
    }
}

QString ProductionTab::scanCode(int reads)
{
    QRCodeSingleton *scanner = QRCodeSingleton::getInstance();
    scanner->startScan();
    QString code;
    // Each empty read costs a second, so 4 reads without a code take about 4 s.
    for (int i = 0; i < reads; ++i) {
        code = scanner->lastCode();
        if (!code.isEmpty())
            break;
        Config::msSleep(1000);
    }
    return code;
}

QString ProductionTab::readLedCardCode()
{
    const QString code = scanCode(kCodeReads);
    say(QStringLiteral("Led card code:") + code);
    return code;
}
