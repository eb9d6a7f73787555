// The checks of the road: a QC run with a four-item card and its record, and a self-check with
// the self-check card, its result, the open faults and the self-check records.
#include "DemoDriver.h"
#include "DemoRecords.h"
#include "DemoRoads.h"

#include "Database/DeviceSelfCheckReport.h"
#include "Database/QCReport.h"
#include "Global/TestVarSingleton.h"
#include "Widget/BaseWidget.h"
#include "Widget/RedefineWidget/CircularProgessBar.h"
#include "Widget/RedefineWidget/TableFrame.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// The stored QC record shown last.
struct StoredQC
{
    int id = 0;
    QString lot;
    QString results;
    QString flags;
    bool passed = false;
};

StoredQC newestQC(DemoOperator &op)
{
    StoredQC r;
    if (const QSharedPointer<QCReport> q = newestRow<QCReport>(op, "id")) {
        r.id = q->id;
        r.lot = q->qualityControlLotNumber;
        r.results = q->detectResult;
        r.flags = q->QCResult;
        r.passed = q->qualityControlDetectExperimentResult;
    }
    return r;
}

struct StoredCheck
{
    int id = 0;
    int kind = -1;
    bool passed = false;
    QString detail;
};

StoredCheck newestSelfCheck(DemoOperator &op)
{
    StoredCheck r;
    if (const QSharedPointer<DeviceSelfCheckReport> check = newestRow<DeviceSelfCheckReport>(op, "check_id")) {
        r.id = check->check_id;
        r.kind = int(check->checkType);
        r.passed = check->selfCheckResult;
        r.detail = check->selfCheckDetail;
    }
    return r;
}

// The text of a cell of the visible table `name`, a null text without it.
QString cell(const QString &name, int row, int column)
{
    auto *table = DemoOperator::visible<TableFrame>(name);
    QLabel *label = table && table->m_dataRowCount > row ? table->getTableCell(row, column) : nullptr;
    return label ? label->text() : QString();
}

// Empties the field as a person would before typing into it.
void fill(DemoOperator &op, const QString &field, const QString &text)
{
    op.onWidget(field, [](QWidget *w) {
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            edit->clear();
    });
    op.type(field, text);
}

bool cardOut()
{
    return TestVarSingleton::getInstance()->cardState == 0;
}

// Taps a visible widget that is no button (a status-bar icon).
void tap(DemoOperator &op, const QString &name)
{
    op.onWidget(name, [](QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); });
    op.say(QStringLiteral("tap ") + name);
}

// From the self-check card page: the card in, the run (its page's picture when `running`) to its
// stored report, the result's picture, the card out and Back to daily maintenance.
StoredCheck runSelfCheckCard(DemoOperator &op, const QString &picture, bool running)
{
    const int before = newestSelfCheck(op).id;
    const QString code = DemoDriver::selfCheckCardCode(QDate::currentDate().addDays(-10));
    op.say(QStringLiteral("self-check card code ") + code);
    op.board(QStringLiteral("card insert ") + code);
    if (running)
        op.arrive(BaseWidget::SelfCheckingWidgetPage, 30000);
    else
        op.reach(BaseWidget::SelfCheckingWidgetPage, 30000);
    // The run keeps the device busy until its report is stored.
    op.waitFor(
        QStringLiteral("the self-check's report"),
        [&op, before] { return TestVarSingleton::getInstance()->devState != 2 && newestSelfCheck(op).id > before; },
        60000);
    op.pause(700);
    op.picture(picture);
    const StoredCheck stored = newestSelfCheck(op);
    op.say(QStringLiteral("stored self-check report %1: kind %2, %3, detail \"%4\"")
               .arg(stored.id)
               .arg(stored.kind)
               .arg(stored.passed ? QStringLiteral("passed") : QStringLiteral("failed"), stored.detail));
    op.board(QStringLiteral("card pull"));
    op.waitFor(QStringLiteral("the card out"), [] { return cardOut(); });
    op.press(QStringLiteral("pushButton_back"));
    op.reach(BaseWidget::DailyMaintenanceWidgetPage);
    return stored;
}

} // namespace

void DemoRoads::qcRun(DemoOperator &op)
{
    home(op);
    // The control plasma keeps every channel oscillating through the whole run: the QC values
    // come from the oscillation's amplitude.
    op.board(QStringLiteral("clot all free amp=600"));
    const int before = newestQC(op).id;

    openSettings(op);
    op.press(QStringLiteral("pushButton_dailyMaintenance"));
    op.reach(BaseWidget::DailyMaintenanceWidgetPage);
    op.press(QStringLiteral("pushButton_qc"));
    op.arrive(BaseWidget::QCResultWidgetPage);
    op.press(QStringLiteral("pushButton_qualityControlTest"));
    op.arrive(BaseWidget::QCTestInsertCardWidgetPage);

    const QString code = DemoDriver::cardCode(QDate::currentDate().addDays(-10));
    op.say(QStringLiteral("QC card code ") + code);
    op.board(QStringLiteral("card insert ") + code);
    op.arrive(BaseWidget::QCInputInformationWidgetPage, 60000);

    // The control's lot and the target ranges of its four items.
    const QString lot = QStringLiteral("QC-2026-07");
    fill(op, QStringLiteral("lineEdit_qcLotNumber"), lot);
    const QList<QPair<QString, QString>> limits{
        {QStringLiteral("lineEdit_APTTMin"), QStringLiteral("20.0")},
        {QStringLiteral("lineEdit_APTTMax"), QStringLiteral("30.0")},
        {QStringLiteral("lineEdit_PTMin"), QStringLiteral("45.0")},
        {QStringLiteral("lineEdit_PTMax"), QStringLiteral("65.0")},
        {QStringLiteral("lineEdit_FibMin"), QStringLiteral("2.00")},
        {QStringLiteral("lineEdit_FibMax"), QStringLiteral("3.00")},
        {QStringLiteral("lineEdit_TTMin"), QStringLiteral("20.0")},
        {QStringLiteral("lineEdit_TTMax"), QStringLiteral("30.0")},
    };
    for (const auto &limit : limits)
        fill(op, limit.first, limit.second);
    // The Latin keyboards close with their OK key (the pinyin keyboard leaves the form in sight).
    if (op.gui([] { return DemoOperator::visible<QAbstractButton>(QStringLiteral("closeButton")) != nullptr; }))
        op.press(QStringLiteral("closeButton"));
    op.pause(300);
    op.picture(QStringLiteral("qc-information"));
    op.press(QStringLiteral("pushButton_OK"));

    if (op.reachEither(QStringLiteral("the heating or the add-control page"), BaseWidget::QCHeatingWidgetPage,
                       BaseWidget::QCAddSampleWidgetPage, 30000) == BaseWidget::QCHeatingWidgetPage) {
        // The heater may reach its target at once: the page is not awaited again.
        op.pause(700);
        op.picture(QStringLiteral("qc-heating"));
    }
    op.arrive(BaseWidget::QCAddSampleWidgetPage, 120000);
    op.press(QStringLiteral("pushButton_startDetect"));
    op.reach(BaseWidget::QCTestingWidgetPage);
    op.waitFor(
        QStringLiteral("a quarter of the QC run"),
        [] {
            auto *ring = DemoOperator::visible<CircularProgessBar>(QStringLiteral("CircularProgess"));
            return ring && ring->text().chopped(1).toInt() >= 25;
        },
        60000);
    op.picture(QStringLiteral("qc-testing"));
    if (op.reachEither(QStringLiteral("the end of the QC run"), BaseWidget::QCTestResultWidgetPage,
                       BaseWidget::QCTestErrorWidgetPage, 240000) != BaseWidget::QCTestResultWidgetPage) {
        op.arrive(BaseWidget::QCTestErrorWidgetPage);
        throw DemoFailure{QStringLiteral("the QC run ended on the error page")};
    }
    op.arrive(BaseWidget::QCTestResultWidgetPage);
    const StoredQC stored = newestQC(op);
    op.say(QStringLiteral("stored QC record %1: lot %2, results %3, in range %4, %5")
               .arg(stored.id)
               .arg(stored.lot, stored.results, stored.flags,
                    stored.passed ? QStringLiteral("passed") : QStringLiteral("failed")));
    if (stored.id <= before || stored.lot != lot)
        throw DemoFailure{QStringLiteral("no new QC record of lot %1 was stored").arg(lot)};
    if (!stored.passed)
        throw DemoFailure{QStringLiteral("the control was out of its target ranges")};

    op.board(QStringLiteral("card pull"));
    op.board(QStringLiteral("clot all 30.0")); // the board's own channels again
    op.waitFor(QStringLiteral("the card out"), [] { return cardOut(); });
    op.press(QStringLiteral("pushButton_Finish"));

    // The record list: the new record first, then its details.
    op.reach(BaseWidget::QCResultWidgetPage);
    const int id = stored.id;
    op.waitFor(QStringLiteral("the new record first in the QC list"), [id] {
        auto *table = DemoOperator::visible<TableFrame>(QStringLiteral("table_qc"));
        return table && table->m_dataRowCount > 0 && table->getTableCell(0, 0)->property("id").toInt() == id;
    });
    op.pause(500);
    op.picture(QStringLiteral("qc-records"));
    const QString verdict = op.gui([] { return cell(QStringLiteral("table_qc"), 0, 3); });
    op.say(QStringLiteral("QC list: first row %1, %2")
               .arg(op.gui([] { return cell(QStringLiteral("table_qc"), 0, 1); }).replace('\n', ' '), verdict));
    op.press(QStringLiteral("pushButton_details"));
    op.arrive(BaseWidget::QCResultDetailWidgetPage);
    op.press(QStringLiteral("pushButton_back"));
    op.reach(BaseWidget::QCResultWidgetPage);
    home(op);
}

void DemoRoads::selfCheck(DemoOperator &op)
{
    home(op);
    // A first self-check whose optics read out of range opens a fault; it is solved by a second
    // self-check with the card, started from the fault page.
    op.board(QStringLiteral("selfcheck led"));
    openSettings(op);
    op.press(QStringLiteral("pushButton_dailyMaintenance"));
    op.arrive(BaseWidget::DailyMaintenanceWidgetPage);
    op.press(QStringLiteral("pushButton_cali"));
    op.arrive(BaseWidget::SelfCheckInsertCardWidgetPage);
    const StoredCheck failed = runSelfCheckCard(op, QStringLiteral("self-check-failed"), true);
    if (failed.passed)
        throw DemoFailure{QStringLiteral("the self-check passed with the optics out of range")};

    // The fault icon of the status bar opens the open faults.
    op.waitFor(QStringLiteral("the fault icon"),
               [] { return DemoOperator::visible<QLabel>(QStringLiteral("label_fault")) != nullptr; });
    tap(op, QStringLiteral("label_fault"));
    op.arrive(BaseWidget::SelfCheckFaultWidgetPage);
    const QString fault = op.gui([] { return cell(QStringLiteral("table_fault_code"), 0, 0); });
    op.say(QStringLiteral("fault page: first open fault %1").arg(fault));
    if (fault.isEmpty())
        throw DemoFailure{QStringLiteral("the fault page lists no open fault")};

    op.board(QStringLiteral("selfcheck none"));
    op.press(QStringLiteral("pushButton_solve"));
    op.reach(BaseWidget::SelfCheckInsertCardWidgetPage);
    const StoredCheck passed = runSelfCheckCard(op, QStringLiteral("self-check-passed"), false);
    if (!passed.passed)
        throw DemoFailure{QStringLiteral("the self-check with the self-check card did not pass")};
    op.waitFor(QStringLiteral("the fault icon to go"),
               [] { return DemoOperator::visible<QLabel>(QStringLiteral("label_fault")) == nullptr; });
    op.say(QStringLiteral("the fault is solved: no fault icon"));

    // The self-check records (no page leads there: opened as its caller would).
    op.openPage(BaseWidget::SelfCheckResultWidgetPage);
    op.arrive(BaseWidget::SelfCheckResultWidgetPage);
    for (int row = 0; row < 2; ++row) {
        const QString kind = op.gui([row] { return cell(QStringLiteral("table_self_check"), row, 1); });
        const QString verdict = op.gui([row] { return cell(QStringLiteral("table_self_check"), row, 3); });
        op.say(QStringLiteral("self-check records: row %1 %2, %3").arg(row + 1).arg(kind, verdict));
    }
    op.press(QStringLiteral("pushButton_back"));
    op.reach(BaseWidget::DailyMaintenanceWidgetPage);
    home(op);
}
