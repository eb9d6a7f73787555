#pragma once

#include "Config/Config.h"
#include "Database/TestReport.h"
#include "Global/TestVarSingleton.h"
#include "Platform/Platform.h"
#include "Widget/BaseWidget.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QSharedPointer>
#include <QSqlQuery>
#include <QStringList>
#include <QtTest>

#include <QxOrm.h>

// Helpers of the end-of-test page tests: the database seen through the sqlite3 tool, a patient
// test as the earlier pages leave it, and the CSV files of the test folders.
namespace detectend {

inline QString dbPath()
{
    return Platform::appDir() + "/Database/MV410.db";
}

// The sqlite3 tool (a test tool, not a device program) on the sandbox's database.
inline QStringList sqlite(const QString &statement)
{
    QProcess p;
    p.start("sqlite3", {dbPath(), statement});
    if (!p.waitForFinished(10000) || p.exitCode() != 0) {
        qWarning() << "sqlite3 failed:" << statement << p.readAllStandardError();
        return {"<sqlite3 failed>"};
    }
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

inline bool exec(const QString &statement)
{
    QSqlQuery q(qx::QxSqlDatabase::getDatabase());
    const bool ok = q.exec(statement);
    if (!ok)
        qWarning() << statement << q.lastError().text();
    return ok;
}

// The patient record as the input and testing pages leave it for a four-item card and a dog.
inline void preparePatientTest(const QString &pid)
{
    TestVarSingleton *var = TestVarSingleton::getInstance();
    var->testType = 0;
    SampleTestVar &test = var->sampleVar;
    test.init();
    test.pid = pid;
    test.sampleType = QString::fromUtf8("血浆");
    test.animalName = "Rex";
    test.animalSexual = "M";
    test.animalAge = "3Y";
    test.ownerName = "Ann";
    test.animalType = eDog;
    test.itemName = "aPTT/PT/FIB/TT";
    test.itemShortName = QString::fromUtf8("凝血四项");
    test.cardLot = "1071BG0612";
    test.cardCode = "CODE";
    test.qrCodeInfo.platformCodeStr = "1";
    test.qrCodeInfo.sampleTypeStr = QString::fromUtf8("血浆");
    test.qrCodeInfo.itemName = "APTT-PT-Fib-TT1";
    test.qrCodeInfo.startDate = "20230706";
    test.qrCodeInfo.endDate = "20240706";
    test.testStartDT = QDateTime::currentDateTime().addSecs(-300);
}

// Every CSV file below the folder, as paths relative to it.
inline QStringList csvFiles(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, {"*.csv"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

inline QString testCsvFolder()
{
    return Platform::path("/root/MV410/csvFile");
}

inline QString todayCsvFolder()
{
    const QDate today = QDate::currentDate();
    return testCsvFolder() + "/" + today.toString("yyyyMM") + "/" + today.toString("yyyyMMdd");
}

inline QString previousPid()
{
    return Config::readIniPara("Personalise", "PreviousPid", "", INIT_INI_PATH);
}

// Stores a report with the given lists and returns its id.
inline int storeReport(const QString &subItems, const QString &results, const QString &ranges, const QString &sliders,
                       const QString &pid = "R0001")
{
    auto report = QSharedPointer<TestReport>::create();
    report->pid = pid;
    report->animalType = "Dog";
    report->sampleType = "Plasma";
    report->testEndDT = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
    report->Lot = "1071BG0612";
    report->itemName = "aPTT/PT/FIB/TT";
    report->subItemName = subItems;
    report->testResult = results;
    report->referenceRange = ranges;
    report->sliderValue = sliders;
    report->visible = true;
    report->isValid = true;
    const QSqlError error = qx::dao::insert(report);
    if (error.type() != QSqlError::NoError)
        qWarning() << "insert failed" << error.text();
    return report->id;
}

} // namespace detectend
