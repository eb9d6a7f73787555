/*
 * Decides whether a scanned card may be used for a QC run and, if so, writes it into the shared QC
 * record. decodeString runs the checks in order and calls saveTestInfo only after the last one
 * passes, so a refused card does not reach the record from here.
 */
#include "Widget/QC/QCCardInfoCheckWidget.h"

#include "Global/TestVarSingleton.h"
#include "log/log.h"

#include <QDate>

namespace {

const QString kDateFormat = QStringLiteral("yyyyMMdd");

} // namespace

QCCardInfoCheckWidget::QCCardInfoCheckWidget(QWidget *parent) : CardInfoCheckWidget(parent)
{
    setObjectName(QStringLiteral("QCCardInfoCheckWidget"));
}

// Text that does not fit the format, such as a date with dashes, gives an invalid date and is then
// refused like an expired card.
bool QCCardInfoCheckWidget::isValidThrough(const QString &endDate, const QDate &today)
{
    const QDate end = QDate::fromString(endDate, kDateFormat);
    return end.isValid() && end >= today;
}

bool QCCardInfoCheckWidget::decodeString(QString code)
{
    if (!isVisible())
        return false;
    LOG_INFO("main", QStringLiteral("decodeString code:") + code);

    TestCardQRcodeInfo info;
    if (!parseCardCode(code, info))
        return false;
    if (!checkCardType(info))
        return false;

    // Read once, so the check and the log line agree even around midnight.
    const QDate today = QDate::currentDate();
    if (isValidThrough(info.endDate, today)) {
        saveTestInfo(info);
        return true;
    }
    LOG_INFO("main", QStringLiteral("Overdue card"));
    LOG_INFO("main", QStringLiteral("curDate:") + today.toString(kDateFormat));
    LOG_INFO("main", QStringLiteral("endDate:") + info.endDate);
    showDlg(expiredText(), false);
    return false;
}

// The dashes in the card's item name select the panel: three or more mean four items, one means
// two, and none or two fall through to FIB. The QC information page later counts the slashes in
// the itemName set here.
void QCCardInfoCheckWidget::saveTestInfo(TestCardQRcodeInfo info)
{
    TestVarSingleton *state = TestVarSingleton::getInstance();
    QCTestVar &qc = state->qcVar;
    const int dashes = info.itemName.count(QLatin1Char('-'));
    if (dashes > 2) {
        qc.itemName = QStringLiteral("aPTT/PT/FIB/TT");
        qc.itemShortName = QObject::tr("凝血四项");
    } else if (dashes == 1) {
        qc.itemName = QStringLiteral("aPTT/PT");
        qc.itemShortName = QObject::tr("凝血二项");
    } else {
        qc.itemName = QStringLiteral("FIB");
        qc.itemShortName = QObject::tr("凝血一项");
    }
    state->testType = 1;
    qc.cardLot = info.cardLot;
    qc.cardCode = info.cardCode;
}

void QCCardInfoCheckWidget::slotPullCard()
{
    if (isVisible())
        emit sigSwithPage(QCResultWidgetPage, QVariant());
}
