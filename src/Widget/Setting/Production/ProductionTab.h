#pragma once

#include "Widget/BaseWidget.h"

#include <QStringList>

class QLabel;
class QVBoxLayout;
class StatusButton;
struct ProductionStatus;

// What the procedure tabs of the production page share: the status line, the modal message,
// the cartridge check before a run (with the operator's sample confirmation) and the reading of
// an LED calibration card's code. The texts are Chinese only and are not translated.
class ProductionTab : public BaseWidget
{
    Q_OBJECT

public:
    explicit ProductionTab(QWidget *parent = nullptr);

    // A card check that has not answered after this long (the check itself gives up after
    // 300 polls of 50 ms) counts as failed.
    static constexpr int kCardCheckLimitMs = 20000;
    // Reads of the scanner's last code, 1000 ms apart, before an LED card counts as unread.
    static constexpr int kCodeReads = 4;

    // The LED target reading an LED calibration card's code names: 2800 for "1991…" and
    // "BIZZ…", 1400 for "BIZY…", 0 for any other code.
    static int ledCardTarget(const QString &code);
    static bool cardInSlot();
    // The entries one after another, with one line break after entry n/2 (counted from 1).
    static QString joinHalves(const QStringList &entries);
    // The entries one after another, with a line break after every fourth.
    static QString joinFours(const QStringList &entries);

    QString statusText() const;

    // The column of step buttons of a production page: a holder widget named `holderName`
    // at `geometry` with a vertical box without margins.
    static QVBoxLayout *stepColumn(QWidget *page, const QRect &geometry, const char *holderName = "layoutWidget");
    static StatusButton *addStep(QVBoxLayout *column, const char *name, QSize min, QSize max);
    // Starts a scan and reads the scanner's last code up to `reads` times, 1000 ms apart; the
    // first code read, or an empty text.
    static QString scanCode(int reads);

public slots:
    // The card check's answer; only a visible tab that waits for one takes it.
    void slotCheckCardEnd(QString stateInfo);

protected:
    // The modal warning message with its OK button.
    static void showDialog(const QString &text);
    void setStatusText(const QString &text);

    // The form's parts: the status line ("准备") and the column of step buttons.
    void setupStatusLine(const QRect &geometry);
    QVBoxLayout *setupStepColumn(const QRect &geometry);
    // Puts a run's outcome in its byte of `status`, stores the whole record and shows the
    // outcome on the step's button.
    static void storeOutcome(ProductionStatus &status, quint8 &byte, quint8 outcome, StatusButton *button);

    // Starts the card check of a test card and waits for its answer in 100 ms steps: 1 when
    // the card passed and the operator confirmed the sample, 2 when it failed, the card was
    // pulled or no answer came within kCardCheckLimitMs.
    int runCardCheck();
    // Starts a scan and returns the code read (empty when none came within kCodeReads reads).
    QString readLedCardCode();

    // The request shown when the card passed.
    virtual QString samplePrompt() const = 0;
    // Whether the answer looks at the card state first ("已拔卡;" when it is out).
    virtual bool answerNeedsCard() const { return true; }

    QLabel *label_status = nullptr;
    int m_cardCheckResult = 0;

private:
    bool m_awaitingCard = false;
};
