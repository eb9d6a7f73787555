// The review pages' SQL on a full result table (2000 reports): the count and the page fetch of
// the all-results page and of a query with all five conditions, through our ORM, against the
// sqlite3 tool running the same statements on the same file. In a device sandbox of its own.

#include "Database/SqlInit.h"
#include "Database/TestReport.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/Review/ResultCheckWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <QxOrm.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// The mean of the two middle values for an even count: {1, 2, 3, 4} gives 2.5. The list must not
// be empty; main keeps `runs` at 1 or more for that.
double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// Median wall time in ms of `runs` calls.
double timeIt(int runs, const std::function<void()> &call)
{
    QVector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        call();
        times << timer.nsecsElapsed() / 1e6;
    }
    return median(times);
}

// The statement's own time in the sqlite3 tool, in ms: one run of the tool executes it
// `repeat` times (its rows written to /dev/null), less a run that only starts and opens the
// file, divided by `repeat`; median of `runs`. -1 when the tool fails.
double sqliteTime(const QString &db, const QString &statement, int runs, int repeat)
{
    // Builds the script before the clock starts, so only the tool's run is timed. A negative
    // result marks a failure, which no elapsed time can be mistaken for.
    auto wall = [&](int times) {
        QByteArray script = ".output /dev/null\n";
        for (int i = 0; i < times; ++i)
            script += statement.toUtf8() + ";\n";
        QProcess p;
        QElapsedTimer timer;
        timer.start();
        p.start(QStringLiteral("sqlite3"), {db});
        p.write(script);
        p.closeWriteChannel();
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return -1.0;
        return timer.nsecsElapsed() / 1e6;
    };
    QVector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double full = wall(repeat);
        const double empty = wall(0);
        if (full < 0 || empty < 0)
            return -1;
        // With 200 repeats, a full run of 50 ms and an empty one of 10 ms give 0.2 ms per
        // statement. For a very quick statement the empty run can come out longer, hence the floor
        // of 0.
        times << qMax(0.0, full - empty) / repeat;
    }
    return median(times);
}

// The names come from the QxOrm registration of TestReport, so the tool's SELECT follows when a
// member is added or removed.
QString columns()
{
    QStringList names;
    for (const qx::IxDataMember *member : qx::QxClass<TestReport>::getSingleton()->dataMembers())
        names << QStringLiteral("\"%1\"").arg(member->name());
    return names.join(QStringLiteral(", "));
}

void storeReports(int count)
{
    QSqlDatabase db = qx::QxSqlDatabase::getDatabase();
    db.transaction();
    const char *animals[] = {"Dog", "Cat", "Horse", "Other"};
    const char *items[] = {"FIB", "aPTT/PT", "aPTT/PT/FIB/TT"};
    const char *names[] = {"凝血一项", "凝血二项", "凝血四项"};
    QList<QSharedPointer<TestReport>> reports;
    const QDateTime first(QDate(2024, 1, 1), QTime(8, 0));
    // Animal and item repeat together every 12 reports, and "Dog" meets the four-part item where i
    // % 12 is 8. The reports lie 3 hours apart, so 2000 of them run from January into September
    // 2024: the query's start date cuts some off, its end date none.
    for (int i = 0; i < count; ++i) {
        auto r = QSharedPointer<TestReport>::create();
        r->pid = QStringLiteral("A%1").arg(i, 4, 10, QLatin1Char('0'));
        r->animalType = QLatin1String(animals[i % 4]);
        r->itemName = QLatin1String(items[i % 3]);
        r->itemShortName = QString::fromUtf8(names[i % 3]);
        r->subItemName = QStringLiteral("aPTT;PT;FIB;TT");
        r->testResult = QStringLiteral("35.0s;18.0s;2.50g/L;20.0s");
        r->referenceRange = QStringLiteral("1~2;1~2;1~2;1~2");
        r->sliderValue = QStringLiteral("50;50;50;50");
        r->testEndDT = first.addSecs(qint64(i) * 3 * 3600);
        // Hides every 50th report, 40 of 2000. The 1960 visible ones make OFFSET 1950 the last
        // page of ten; another count of reports needs another offset.
        r->visible = i % 50 != 0;
        reports << r;
    }
    qx::dao::insert(reports);
    // The sqlite3 tool reads the file from a process of its own and sees the rows only once they
    // are committed.
    db.commit();
}

} // namespace

int main(int argc, char **argv)
{
    // Declared before the application object, so it is destroyed after it. The exit code is 0 when
    // all cases keep the limit, 1 when one is too slow and 2 when the sandbox or the tool fails.
    TestSandbox sandbox;
    if (!sandbox.isReady()) {
        std::fprintf(stderr, "no device sandbox could be made\n");
        return 2;
    }
    // Has to be set before QApplication is constructed, which is when Qt picks its platform
    // plugin.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int runs = 21;
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--runs"));
    // A value that is not a number reads as 0 and is raised to 1 run.
    if (at >= 0 && at + 1 < args.size())
        runs = qMax(1, args.at(at + 1).toInt());

    sqlInit(QStringLiteral("MV410.db"));
    MultiLanguage::getInstance()->m_dateFormat = QStringLiteral("yyyy/MM/dd");
    storeReports(2000);
    const QString db = Platform::appDir() + QStringLiteral("/Database/MV410.db");

    ResultCheckWidget page;
    // The page builds its own conditions from this list, so the bench times the query that the
    // page really makes. The dates are written in the format set above.
    page.queryConditionList = QStringList{QStringLiteral("Dog"), QStringLiteral("1"), QString::fromUtf8("凝血四项"),
                                          QStringLiteral("2024/03/01"), QStringLiteral("2024/12/31")};
    const qx::QxSqlQuery count = page.createQueryCondition(QString());
    const qx::QxSqlQuery fetch =
        page.createQueryCondition(QStringLiteral(" ORDER BY testEndDT DESC LIMIT 10 OFFSET 0"));
    qx::QxSqlQuery allCount(QStringLiteral("WHERE visible = :bVisible"));
    allCount.bind(QStringLiteral(":bVisible"), true);
    qx::QxSqlQuery allLast(QStringLiteral("WHERE visible = :bVisible ORDER BY testEndDT DESC LIMIT 10 OFFSET 1950"));
    allLast.bind(QStringLiteral(":bVisible"), true);

    // The same statements for the tool, the bound values written in (ours, fixed).
    const QString select = QStringLiteral("SELECT ") + columns() + QStringLiteral(" FROM TestReport ");
    // Has to say the same as createQueryCondition does for the list above, or the two sides time
    // different statements. The %1 belongs to a LIKE pattern and is no place marker, so this text
    // must not go through arg().
    const QString where5 = QString::fromUtf8(
        "WHERE visible = 1 AND ( animalType = 'Dog' OR animalType = '狗' ) AND pid LIKE '%1%' AND ( itemShortName "
        "LIKE '%凝血四项%' OR itemName = 'aPTT/PT/FIB/TT' ) AND testEndDT >= '2024-03-01T00:00:00.000' AND  "
        "testEndDT <= '2024-12-31T23:59:59.999'");
    struct Case
    {
        const char *name;
        std::function<void()> orm;
        QString sql;
    };
    QList<QSharedPointer<TestReport>> list;
    // The lambdas hold references to the queries and to `list`, which therefore have to outlive
    // the cases.
    const QList<Case> cases = {
        {"all results, count", [&] { qx::dao::count<TestReport>(allCount); },
         QStringLiteral("SELECT COUNT(*) FROM TestReport WHERE visible = 1")},
        {"all results, last page", [&] { qx::dao::fetch_by_query(allLast, list); },
         select + QStringLiteral("WHERE visible = 1 ORDER BY testEndDT DESC LIMIT 10 OFFSET 1950")},
        {"five conditions, count", [&] { qx::dao::count<TestReport>(count); },
         QStringLiteral("SELECT COUNT(*) FROM TestReport ") + where5},
        {"five conditions, first page", [&] { qx::dao::fetch_by_query(fetch, list); },
         select + where5 + QStringLiteral(" ORDER BY testEndDT DESC LIMIT 10 OFFSET 0")},
    };

    std::printf("%-30s %10s %12s %7s\n", "statement (2000 reports)", "ORM ms", "sqlite3 ms", "ratio");
    bool within = true;
    for (const Case &c : cases) {
        c.orm(); // warm the connection and the page cache
        const double orm = timeIt(runs, c.orm);
        const double tool = sqliteTime(db, c.sql, 5, 200);
        if (tool < 0) {
            std::fprintf(stderr, "sqlite3 failed on: %s\n", qPrintable(c.sql));
            return 2;
        }
        // The floor of 0.001 ms avoids a division by zero when the tool's time comes out as 0. The
        // limit below uses the same floor, so it agrees with the printed ratio: 0.30 ms against
        // 0.12 ms is 2.50 and fails.
        const double ratio = orm / qMax(tool, 0.001);
        // One slow case settles the verdict, but the remaining ones still run and print their
        // line.
        within = within && orm <= 2.0 * qMax(tool, 0.001);
        std::printf("%-30s %10.3f %12.3f %7.2f\n", c.name, orm, tool, ratio);
    }
    std::printf("%s\n", within ? "within twice the sqlite3 time" : "SLOWER than twice the sqlite3 time");
    return within ? 0 : 1;
}
