#pragma once

#include "Database/SqlInit.h"
#include "Database/TestReport.h"
#include "DetectFixture.h"
#include "TestSandbox.h"
#include "Util/Font/AppFont.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/MV410.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QLabel>
#include <QObject>
#include <QSharedPointer>
#include <QSqlQuery>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <QxOrm.h>

// Helpers of the review page tests: the main window, stored reports, refills counted in the
// log, and an operator who answers the shared dialogs. The database seen through the sqlite3
// tool is the end-of-test pages' helper.
namespace review {

using detectend::sqlite;

// The main window with every page, in the Chinese interface without a stored date format, as
// the device shows it; null when it does not show.
inline MV410 *startMainWindow()
{
    AppFont::getInstance()->init();
    sqlInit(QStringLiteral("MV410.db"));
    MultiLanguage::getInstance()->m_dateFormat = QStringLiteral("yyyy/MM/dd");
    TestSandbox::current()->stageTool(QStringLiteral("date"), QStringLiteral("Sun Dec 27 17:00:00 UTC 2026\n"));
    auto *window = new MV410;
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        delete window;
        return nullptr;
    }
    return window;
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
