#pragma once

#include "Analyse/Sample/AlgorithmApiImpl.h"
#include "Analyse/Sample/ResutlParam.h"
#include "ElecBox/SampleRawData.h"
#include "Widget/BaseWidget.h"

#include <QString>

class Ui_RNDWidget;
class QHideEvent;
class QShowEvent;

// Page 47 and the "研发功能" tab of the production page: research and development tools.
// - Replay: the raw-data CSV files under CalcCsv on a USB stick are queued as the controller
//   board's records and run through the patient measurement offline, one run per file; the
//   clotting times and channel codes of every run go into one result file on the stick.
// - Result simulation: a card code and four channel values through the card's equations and the
//   result forming of a patient test.
// - Temporary settings: three check boxes that set the camera bypass, the full version texts and
//   the daylight-saving mark of TestVarSingleton when the page is hidden.
class RNDWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit RNDWidget(QWidget *parent = nullptr);
    ~RNDWidget() override;

    // The replay, run from the replay button through a single shot.
    void calc_csv();

    // One replay record from a CSV line: false (record untouched) for a line of fewer than 23
    // fields. Columns 0 status, 1 the index of all five channel pairs, 2-6 pressures, 7-11 pump
    // drive, 12-22 LEDs 1-11; a field that is no number reads 0; nothing else is filled.
    static bool csvLineToRecord(const QString &line, SampleRawData &record);
    // A padding record queued after a file's records: sample index `index`, everything else 0.
    static SampleRawData trailingRecord(int index);
    // The result file's line of one run: name, ",", "%.8f;" per result, ",", "%d;" per code.
    // Commas and control characters of the name become "_".
    static QString outputLine(const QString &fileName, const ResutlParam &param);
    // The item text of a card's project name, chosen by its number of '-'.
    static QString itemTextOf(const QString &projectName);

    // How long a measurement run still going is given to end when a replay needs the thread.
    static constexpr int kThreadStopWaitMs = 5000;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_calc_csv_clicked();
    void on_pushButton_calc_ch_clicked();
    void on_pushButton_clear_clicked();

private:
    // Queues the records of one file; the number of lines read (0: nothing queued).
    int queueFile(const QString &path);
    // One offline run over the queued records; false when the thread could not be had.
    bool runReplay();
    void warn(const QString &text);

    Ui_RNDWidget *ui;
    AlgorithmApiImpl m_algoApi; // host of every replay run
    bool m_replayRunning = false;
};
