#pragma once

#include "Widget/Detect/CardInfoCheckWidget.h"

// Page 55, the card check of a QC run: the patient card check with the card written into the
// QC record (test type 1, so a passed check opens the QC information page), no look-up of an
// installed code, a card past its end date refused without a question, and a pull returning to
// the QC record list. A card is valid through its end date.
class QCCardInfoCheckWidget : public CardInfoCheckWidget
{
    Q_OBJECT

public:
    explicit QCCardInfoCheckWidget(QWidget *parent = nullptr);

    // True while `endDate` ("yyyyMMdd") is today or later; false when it cannot be read.
    static bool isValidThrough(const QString &endDate, const QDate &today);

public slots:
    void slotPullCard() override;

protected:
    void saveTestInfo(TestCardQRcodeInfo info) override;
    bool decodeString(QString code) override;
};
