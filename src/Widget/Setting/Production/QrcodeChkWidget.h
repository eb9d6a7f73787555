#pragma once

#include "Widget/BaseWidget.h"

class StatusButton;

// The code-reader tab of the production page: nine test cards (code shifted left, right, up
// and down, centred, low and high density, big and extra big), each scanned once on its
// button; a code passes when it begins and ends with the card's prefix. Outcomes go to bytes
// 83 to 91 of the production status record.
class QrcodeChkWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit QrcodeChkWidget(QWidget *parent = nullptr);
    ~QrcodeChkWidget() override;

    // One scan of the card in the slot; `result` becomes 1 when the code (without its
    // blanks) begins and ends with `prefix`, else 2.
    void qrcodeChk(QString prefix, unsigned char &result);

    // Reads of the scanner's last code, 1000 ms apart.
    static constexpr int kCodeReads = 5;

public slots:
    void slotChkLeft();
    void slotChkRight();
    void slotChkTop();
    void slotChkButtom();
    void slotChkCentre();
    void slotChkLowDensity();
    void slotChkHighDensity();
    void slotChkBigSize();
    void slotChkSuperSize();

private:
    void setupUi();
    void initWidget();
    void initStatus();
    // The check of row `row` of the table of checks.
    void runCheck(int row);

    StatusButton *m_buttons[9] = {};
};
