#pragma once

#include "ElecBox/SampleRawData.h"
#include "Global/TestVarSingleton.h"

#include <QDateTime>
#include <QList>
#include <QRunnable>
#include <QString>
#include <QStringList>

// Writes the raw-data CSV file of one finished run on the global thread pool, then trims the
// target folder to its file limit. Created and queued by the CsvFile entry points; the pool
// deletes it after run().
//
// File layout: for a patient test a parameter line, then the header of 37 column names, then
// one row per raw sample record.
class SaveCsvFileTask : public QRunnable
{
public:
    struct CsvFileVar
    {
        int csvType = -1;                 // 0 patient, 1 QC, 2 insert-card self-check, 3 boot self-check, 4 card check
        QString csvPath;                  // target folder, without a trailing "/"
        QList<SampleRawData> rawDataList; // in arrival order
        SampleTestVar sampleVar;          // read for kind 0 only
        QCTestVar qcVar;                  // read for kind 1 only
        int fileLimit = 0;                // file count of the folder; 0 or less: no trimming
    };

    SaveCsvFileTask();
    ~SaveCsvFileTask() override;

    void run() override;

    void setParam(const CsvFileVar &var);

    // Builds the lines and writes the file.
    void saveSampleCsv();
    // The file of the record: its folder, its bare name and its lines. False (logged) when the
    // record names no folder or no known kind.
    bool buildFile(QString &folder, QString &name, QStringList &lines) const;

    // Bare file names of the five kinds.
    QString getTestCsvFileName() const;
    QString getQCCsvFileName() const;
    QString getSelfCsvFileName() const;
    QString getBootCsvFileName() const;
    QString getCardCsvFileName() const;
    // The name of a QC run's file from its verdict and time stamp.
    static QString qcCsvFileName(bool passed, const QDateTime &detectTime);

    // The ten "key=value" items of the patient parameter line, in line order.
    QStringList getTestParam() const;

    // The header line and the row of one record, shared with the production raw files.
    static QString headerLine();
    static QString rowLine(const SampleRawData &record);

private:
    CsvFileVar m_var;
};
