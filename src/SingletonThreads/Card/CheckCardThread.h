#pragma once

#include "ElecBox/ElecParam.h"
#include "ElecBox/SampleRawData.h"

#include <QList>
#include <QString>
#include <QThread>

#include <atomic>

// The cartridge check of an inserted card: the controller board runs its card-check procedure
// while this thread collects the board's stage-1 records; once pump 1 has settled, every record
// collected is judged against the board's own threshold block. One sigCheckCardEnd per run
// that was not stopped; the board always gets the sample stop at the end.
class CheckCardThread : public QThread
{
    Q_OBJECT

public:
    enum CardType
    {
        SelfCheckCard = 0, // only waits for the settled pump
        TestCard = 1,      // full judgement
    };

    // Polls of the sample queue before the check gives up, and the pause after an unsuccessful one.
    static constexpr int kMaxPolls = 300;
    static constexpr int kPollIntervalMs = 50;

    static CheckCardThread *getInstance();

    // Starts a run (after stopping and waiting for one that still polls); returns at once.
    void startCheck(CardType type);
    // Ends the current run at its next poll, without a verdict; does not wait.
    void stopCheck();

    // The verdict on the collected records: "" when every pressure is within +-c_null_card_ps
    // and every LED reading within c_null_card_pd_low..c_null_card_pd_high (limits pass);
    // otherwise "E013:" or "E018:" with the message. The earliest faulty record decides, its
    // pressures before its LEDs.
    static QString judgeTestCard(const QList<SampleRawData> &records, const ElecThParam &th);
    // True when the last five records carry PWM values and the same pwm1.
    static bool isPwmSettled(const QList<SampleRawData> &records);

    static QString usedCardText();    // E013
    static QString reflectanceText(); // E018
    static QString verifyFailText();  // E030

signals:
    void sigCheckCardEnd(QString result);

protected:
    void run() override;

private:
    CheckCardThread();
    ~CheckCardThread() override;

    void init();
    bool isPwmStable();
    QString checkTestCard();
    QString checkSelfCardState();

    std::atomic<bool> m_isRunning{false};
    std::atomic<int> m_cardType{TestCard};
    ElecThParam m_thParam{};
    QList<SampleRawData> m_rawDataList;
};
