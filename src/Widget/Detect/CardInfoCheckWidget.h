#pragma once

#include "Util/QRCode/TestCardQRcodeInfo.h"
#include "Widget/BaseWidget.h"

#include <QString>
#include <QTimer>

class QHideEvent;
class QShowEvent;
class Ui_CardInfoCheckWidget;

// Page 1, the card check of the patient test. While it shows, the camera reads the card's
// code; the code is parsed, the card kind checked, the code replaced by a newer installed code
// of the same lot, an overdue card put to the operator, the card written into the patient
// record and the cartridge check run. A passed check opens the sample input page; every
// refusal stays on screen, without a button, until the card is pulled.
//
// Also the base of the QC card-check page: it replaces saveTestInfo, decodeString and
// slotPullCard and may use the protected steps below; a passed check of a QC run (testType 1)
// opens the QC information page.
class CardInfoCheckWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit CardInfoCheckWidget(QWidget *parent = nullptr);
    ~CardInfoCheckWidget() override;

    // The ring runs kRingSteps steps of kRingStepMs, about 15 s, the length of a cartridge check.
    static constexpr int kRingSteps = 75;
    static constexpr int kRingStepMs = 200;

    void startScanCode();
    // Shows `text` with the warning sign while the page shows; modal until the shared dialogs
    // are hidden (every page switch hides them).
    void showDlg(QString text, bool button);
    // Ring at step / kRingSteps; stops the ring timer at 100 %.
    void setCircleProgressBar(int step);

    // The page's messages (translated).
    static QString scanFailText();      // E004
    static QString selfCheckCardText(); // E005
    static QString wrongCardText();
    static QString expiredText(); // E008
    static QString overdueQuestion(int days);

public slots:
    void slotRecvCode(QString code);
    void slotScanCodeFail();
    virtual void slotPullCard();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    // Card kind: the self-check card is refused with E005, the single-item cards other than
    // fibrinogen with the wrong-card message; every combined card and "Fib" pass.
    virtual bool checkCardType(TestCardQRcodeInfo info);
    // The accepted card into the test record.
    virtual void saveTestInfo(TestCardQRcodeInfo info);
    // The whole code check; true lets the cartridge check start.
    virtual bool decodeString(QString code);

    // Steps of decodeString for the pages built on this one.
    // Empties and fills `info`; a code that does not parse is refused with E004 (shown) and
    // gives false, except the self-check card's, which the card-kind check refuses.
    bool parseCardCode(const QString &code, TestCardQRcodeInfo &info);
    // Replaces `info` by the installed code of its lot when that was produced later than the
    // card, parses, names the same card kind and holds the same lot; otherwise keeps it.
    void takeInstalledCode(TestCardQRcodeInfo &info);
    // Days the card is overdue: its last valid day is the day before endDate. False when it is
    // still valid today; an unreadable endDate counts as overdue by 0 days.
    static bool overdueDays(const TestCardQRcodeInfo &info, int &days);

private slots:
    void slotCheckCardEnd(QString stateInfo);

private:
    Ui_CardInfoCheckWidget *ui;
    QTimer m_timer;
    int m_step = 0;
};
