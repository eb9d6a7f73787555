#pragma once

#include "Database/TestReport.h"
#include "Platform/Platform.h"
#include "Widget/Dialog/DialogSingleton.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QLabel>
#include <QObject>
#include <QProcess>
#include <QSharedPointer>
#include <QSqlQuery>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <QxOrm.h>

// Helpers of the review page tests: stored reports, the database seen through the sqlite3
// tool, and an operator who answers the shared dialogs.
namespace review {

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

inline void clearReports()
{
    QSqlQuery q(qx::QxSqlDatabase::getDatabase());
    if (!q.exec("DELETE FROM TestReport"))
        qWarning() << q.lastError().text();
}

struct Report
{
    QString pid = "S1";
    QDateTime end = QDateTime(QDate(2024, 1, 15), QTime(10, 25, 0));
    QString subItems = "PT";
    QString results = "18.0s";
    QString animal = "Dog";
    QString item = "aPTT/PT";
    QString shortName = QString::fromUtf8("凝血二项");
    bool visible = true;
    bool error = false;
    bool expired = false;
};

inline int store(const Report &r)
{
    auto report = QSharedPointer<TestReport>::create();
    report->pid = r.pid;
    report->testEndDT = r.end;
    report->subItemName = r.subItems;
    report->testResult = r.results;
    const int n = r.subItems.split(';', Qt::SkipEmptyParts).size();
    QStringList ranges, sliders;
    for (int i = 0; i < n; ++i) {
        ranges << "1~200";
        sliders << "50";
    }
    report->referenceRange = ranges.join(';');
    report->sliderValue = sliders.join(';');
    report->animalType = r.animal;
    report->itemName = r.item;
    report->itemShortName = r.shortName;
    report->sampleType = "Plasma";
    report->Lot = "1071BG0612";
    report->visible = r.visible;
    report->isError = r.error;
    report->isValid = !r.error;
    report->isExpired = r.expired;
    const QSqlError error = qx::dao::insert(report);
    if (error.type() != QSqlError::NoError)
        qWarning() << "insert failed" << error.text();
    return report->id;
}

// `count` plain reports numbered from `first`, one minute apart, the newest last.
inline QList<int> storeMany(int count, int first = 1)
{
    QList<int> ids;
    for (int i = 0; i < count; ++i) {
        Report r;
        r.pid = QStringLiteral("P%1").arg(first + i, 3, 10, QLatin1Char('0'));
        r.end = QDateTime(QDate(2024, 2, 1), QTime(8, 0)).addSecs(60 * (first + i));
        ids << store(r);
    }
    return ids;
}

// Refills counted in the log messages: every refill logs "resultCount:", and a refill of the
// query results builds its condition twice (count and page), logging "startTimeStr:" each time.
inline int refillsOf(const QStringList &messages, bool queryResults)
{
    int all = 0;
    int conditions = 0;
    for (const QString &line : messages) {
        all += line.startsWith(QLatin1String("resultCount:"));
        conditions += line.startsWith(QLatin1String("startTimeStr:"));
    }
    return queryResults ? conditions / 2 : all - conditions / 2;
}

// Answers the shared question and message dialogs like an operator: records each text shown
// and presses OK (or Cancel on a question when told so).
class DialogOperator : public QObject
{
public:
    DialogOperator()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
        m_timer.start(10);
    }
    void look()
    {
        for (auto type : {DialogSingleton::InformationType, DialogSingleton::OKType}) {
            BaseDialog *dialog = DialogSingleton::getInstance()->getDialog(type);
            if (!dialog || !dialog->isVisible())
                continue;
            const QLabel *text = dialog->findChild<QLabel *>("label_Message");
            (type == DialogSingleton::OKType ? messages : questions) << (text ? text->text() : QString());
            const char *button =
                type == DialogSingleton::InformationType && !confirm ? "pushButton_Cancel" : "pushButton_OK";
            if (auto *b = dialog->findChild<QAbstractButton *>(button))
                b->click();
        }
    }
    void clear()
    {
        messages.clear();
        questions.clear();
    }

    QStringList messages;
    QStringList questions;
    bool confirm = true;

private:
    QTimer m_timer;
};

} // namespace review
