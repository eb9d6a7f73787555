// Database cost of the patient results through the ORM layer, against the sqlite3 command-line
// tool on a copy of the same file running the same statements, in a device sandbox of its own.
//
//   store + read:  insert one report, the retention count, then the newest 2000 reports
//   review page:   the review list's count and its first page of 10 on 2000 reports
//   retention:     a store at 2000 visible reports (the 200 oldest deleted) against a store
//                  below 2000

#include "BenchSupport.h"
#include "Database/SqlInit.h"
#include "Database/TestReport.h"
#include "Util/Language/MultiLanguage.h"
#include "Util/result/ResultInterface.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QxOrm.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const QString kNewest = QStringLiteral("WHERE visible = :bVisible ORDER BY testEndDT DESC LIMIT 2000");
const QString kPage = QStringLiteral("WHERE visible = :bVisible ORDER BY testEndDT DESC LIMIT 10 OFFSET 0");
const QString kTrimCount = QStringLiteral("WHERE visible = :bVisible OR visible is null ORDER BY testEndDT");

QSharedPointer<TestReport> report(const QDateTime &end, bool visible = true)
{
    auto r = QSharedPointer<TestReport>::create();
    r->pid = QStringLiteral("P%1").arg(end.toSecsSinceEpoch() % 100000);
    r->animalType = QStringLiteral("Dog");
    r->sampleType = QStringLiteral("Whole blood");
    r->testStartDT = end.addSecs(-300);
    r->testEndDT = end;
    r->Lot = QStringLiteral("2612270001");
    r->cardCode = QStringLiteral("01234567890123456789");
    r->itemName = QStringLiteral("PT/APTT");
    r->itemShortName = QStringLiteral("PT/APTT");
    r->userName = QStringLiteral("Admin");
    r->visible = visible;
    r->animalName = QStringLiteral("Rex");
    r->animalSexual = QStringLiteral("M");
    r->animalAge = QStringLiteral("4");
    r->ownerName = QStringLiteral("Owner");
    r->productionDate = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
    r->effectiveDate = QDateTime(QDate(2027, 6, 30), QTime(0, 0));
    r->QRCodeInformation = QStringLiteral("PLATFORM#WB");
    r->detectCardType = QStringLiteral("PT/APTT");
    r->subItemName = QStringLiteral("PT;APTT");
    r->testResult = QStringLiteral("12.3;45.6");
    r->referenceRange = QStringLiteral("10.0~14.0;30.0~50.0");
    r->sliderValue = QStringLiteral("50;60");
    r->isSendOrbis = r->isSendCloud = r->isSendLis = r->isError = r->isExpired = r->isImport = false;
    r->isValid = true;
    r->daysOfExpired = 0;
    return r;
}

QSqlDatabase db()
{
    return qx::QxSqlDatabase::getDatabase();
}

bool exec(const QString &sql)
{
    QSqlQuery q(db());
    if (q.exec(sql))
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(q.lastError().text()));
    return false;
}

// Adds `n` reports ending one minute apart before `last`, in one transaction.
void fill(int n, const QDateTime &last, bool visible = true)
{
    exec(QStringLiteral("BEGIN"));
    for (int i = n; i >= 1; --i)
        qx::dao::insert(report(last.addSecs(-60 * i), visible));
    exec(QStringLiteral("COMMIT"));
}

int visibleCount()
{
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT COUNT(*) FROM TestReport WHERE visible = 1"));
    return q.next() ? q.value(0).toInt() : -1;
}

// The same row as a literal INSERT statement for the command-line tool.
QString literalInsert(const QSharedPointer<TestReport> &r)
{
    qx::dao::insert(r);
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT * FROM TestReport WHERE id = %1").arg(r->id));
    q.next();
    const QSqlRecord rec = q.record();
    QStringList names, values;
    for (int i = 0; i < rec.count(); ++i) {
        if (rec.fieldName(i) == QLatin1String("id"))
            continue;
        names << rec.fieldName(i);
        values << db().driver()->formatValue(rec.field(i));
    }
    qx::dao::delete_by_id(r);
    return QStringLiteral("INSERT INTO TestReport (%1) VALUES (%2);\n").arg(names.join(','), values.join(','));
}

// Wall time of the command-line tool running `sql` on `file`; its output is read and dropped.
double cliMs(const QString &file, const QString &sql)
{
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), file});
    p.write(sql.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(-1);
    const double ms = t.nsecsElapsed() / 1e6;
    p.readAllStandardOutput();
    return ms;
}

double timedMs(const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

void line(const char *what, double ours, double anchor, const char *anchorName)
{
    std::printf("%-34s ORM %8.2f ms   %-22s %8.2f ms   ratio %.2f\n", what, ours, anchorName, anchor, ours / anchor);
}

} // namespace

int main(int argc, char **argv)
{
    TestSandbox sandbox;
    if (!bench::sandboxReady(sandbox))
        return 2;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = bench::runsArgument(args, 10);
    const bool withLog = !args.contains(QStringLiteral("--no-log"));
    // As the program does at start-up; --system-zone leaves the C library to check the zone
    // file at every conversion (the cost before the zone was applied once).
    if (!args.contains(QStringLiteral("--system-zone")))
        MultiLanguage::applyLocalZone();
    if (withLog)
        spdlog_init();
    sqlInit(QStringLiteral("MV410.db"));
    const QString file = db().databaseName();
    const QString copy = sandbox.root() + QStringLiteral("/tmp/db-bench-copy.db");

    const QDateTime now = QDateTime::currentDateTime();
    exec(QStringLiteral("DELETE FROM TestReport"));
    fill(1998, now.addDays(-1));
    fill(50, now.addDays(-30), false); // hidden reports: neither listed nor counted
    const QString insert = literalInsert(report(now));
    const QString newestSql =
        QStringLiteral("SELECT * FROM TestReport WHERE visible = 1 ORDER BY testEndDT DESC LIMIT 2000;\n");
    const QString countSql = QStringLiteral("SELECT COUNT(*) FROM TestReport WHERE visible = 1 OR visible is null;\n");
    const QString pageSql = QStringLiteral("SELECT COUNT(*) FROM TestReport WHERE visible = 1;\n"
                                           "SELECT * FROM TestReport WHERE visible = 1 ORDER BY testEndDT DESC "
                                           "LIMIT 10 OFFSET 0;\n");

    QVector<double> storeRead, cliStoreRead, page, cliPage, below, at2000;
    int rows = 0;
    for (int run = 0; run <= runs; ++run) {
        // Store + read below the limit (1998 visible, 1999 after the store).
        const double t1 = timedMs([&] {
            qx::dao::insert(report(now.addSecs(run)));
            ResultInterface::trimTestReports();
            QList<QSharedPointer<TestReport>> list;
            qx::QxSqlQuery q(kNewest);
            q.bind(QStringLiteral(":bVisible"), true);
            qx::dao::fetch_by_query(q, list);
            rows = list.size();
        });
        QFile::remove(copy);
        QFile::copy(file, copy);
        const double c1 = cliMs(copy, insert + countSql + newestSql);
        exec(QStringLiteral("DELETE FROM TestReport WHERE id = (SELECT MAX(id) FROM TestReport)"));

        // The review list's first page on 2000 reports.
        fill(2, now.addSecs(-30));
        const double t2 = timedMs([&] {
            qx::QxSqlQuery countQuery(QStringLiteral("WHERE visible = :bVisible"));
            countQuery.bind(QStringLiteral(":bVisible"), true);
            qx::dao::count<TestReport>(countQuery);
            QList<QSharedPointer<TestReport>> list;
            qx::QxSqlQuery q(kPage);
            q.bind(QStringLiteral(":bVisible"), true);
            qx::dao::fetch_by_query(q, list);
        });
        QFile::remove(copy);
        QFile::copy(file, copy);
        const double c2 = cliMs(copy, pageSql);
        exec(QStringLiteral("DELETE FROM TestReport WHERE id IN (SELECT id FROM TestReport ORDER BY id DESC LIMIT 2)"));

        // A store below the limit, then one that reaches it (1999 visible + 1: the 200 oldest go).
        const double t3 = timedMs([&] {
            qx::dao::insert(report(now.addSecs(run)));
            ResultInterface::trimTestReports();
        });
        const double t4 = timedMs([&] {
            qx::dao::insert(report(now.addSecs(run + 1)));
            ResultInterface::trimTestReports();
        });
        if (visibleCount() != 1800) {
            std::fprintf(stderr, "the retention left %d reports, not 1800\n", visibleCount());
            return 1;
        }
        // Back to 1998 visible for the next run: the deleted oldest ones again, the two new out.
        exec(QStringLiteral("DELETE FROM TestReport WHERE id IN (SELECT id FROM TestReport ORDER BY id DESC LIMIT 2)"));
        fill(200, now.addDays(-3));
        if (run == 0)
            continue; // the first run warms the caches and prepares the statements
        storeRead << t1;
        cliStoreRead << c1;
        page << t2;
        cliPage << c2;
        below << t3;
        at2000 << t4;
    }

    std::printf("reports: 1998 visible + 50 hidden; the newest read returned %d rows; runs: %d (medians)\n", rows,
                runs);
    line("store + read newest 2000", bench::median(storeRead), bench::median(cliStoreRead), "sqlite3 CLI");
    line("review page (count + 10 rows)", bench::median(page), bench::median(cliPage), "sqlite3 CLI");
    line("store at 2000 (200 deleted)", bench::median(at2000), bench::median(below), "store below 2000");
    if (withLog)
        spdlog_deinit();
    return bench::sandboxVerdict(sandbox);
}
