#pragma once

// How every page number of the main window is reached the way the device gets to it, with the
// board simulator answering the pages that talk to the boards: the card goes in or out where a
// page needs it, a page that another page's button opens is opened by that button, production
// pages are granted first, stored records are handed to the detail pages, and a run that starts
// on showing is ended by pulling the card after the page was looked at.

#include "BoardSim.h"
#include "Database/DeviceSelfCheckReport.h"
#include "Database/QCReport.h"
#include "Database/TestReport.h"
#include "DetectFixture.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Global/TestVarSingleton.h"
#include "MainWindowFixture.h"
#include "Widget/BaseWidget.h"
#include "Widget/MV410.h"

#include <QAbstractButton>
#include <QMap>
#include <QMetaEnum>
#include <QPair>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <QxOrm.h>

namespace mainwindow {

class PageRoads
{
public:
    explicit PageRoads(BoardSim &sim) : m_sim(sim) {}

    // How a page is reached and left, where that is more than a switch from the page before.
    struct Road
    {
        QVariant param;       // what the page before hands on
        int card = -1;        // 1: a card is in while it shows, 0: none, -1: as the page before left it
        int insertOn = -1;    // the card goes in on this page, which then opens the page itself
        int buttonOn = -1;    // the page whose button opens it
        QString button;       // that button's object name
        bool granted = false; // a production-level page: the access-code page's grant first
        int pullTo = -1;      // after the look the card is pulled, which ends its run on this page
        QString animalName;   // the name given on the input page, for the pages of the test after it
    };

    // Every page number of the registry with its page's object name.
    static QList<QPair<int, QString>> pages()
    {
        QList<QPair<int, QString>> all;
        const QMetaEnum numbers = QMetaEnum::fromType<BaseWidget::WidgetPage>();
        for (int number = 0; number < 60; ++number) {
            const char *key = numbers.valueToKey(number);
            if (!key)
                continue;
            QString name = QLatin1String(key);
            if (name.endsWith(QLatin1String("Page")))
                name.chop(4);
            all.append({number, name});
        }
        return all;
    }

    // Stores the records the review and QC detail pages are opened with and lays the roads.
    void prepare()
    {
        storeRecords();
        makeRoads();
    }

    Road road(int number) const { return m_roads.value(number); }
    void setWindow(MV410 *window) { m_window = window; }
    int current() const { return m_window->getStackCurWidget(); }

    // Opens page `number` of the window as the device gets to it (QtTest failures on the way).
    void open(int number)
    {
        const Road r = m_roads.value(number);
        if (r.card >= 0)
            setCard(r.card == 1);
        if (QTest::currentTestFailed())
            return;
        if (r.insertOn >= 0) {
            setCard(false);
            m_window->slotSwithPage(r.insertOn);
            QCOMPARE(current(), r.insertOn);
            changeCard(true);
            QTRY_COMPARE_WITH_TIMEOUT(current(), number, 5000);
        } else if (r.buttonOn >= 0) {
            m_window->slotSwithPage(r.buttonOn);
            QCOMPARE(current(), r.buttonOn);
            auto *button = m_window->page(r.buttonOn)->findChild<QAbstractButton *>(r.button);
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            if (r.granted)
                grant();
            if (QTest::currentTestFailed())
                return;
            // The pages of a test after the input page show the name the operator gave there.
            if (!r.animalName.isEmpty())
                TestVarSingleton::getInstance()->sampleVar.animalName = r.animalName;
            m_window->slotSwithPage(number, r.param);
        }
        QCOMPARE(current(), number);
        // A run that starts on showing is under way before the page is looked at.
        if (r.pullTo >= 0)
            QTRY_COMPARE_WITH_TIMEOUT(TestVarSingleton::getInstance()->devState.load(), 2, 5000);
    }

    // Leaves a page that `open` left running: the pull ends the run as on the device.
    void leave(int number)
    {
        const Road r = m_roads.value(number);
        if (r.pullTo < 0)
            return;
        changeCard(false);
        QTRY_COMPARE_WITH_TIMEOUT(current(), r.pullTo, 5000);
    }

    // The board reports the card; the window and the pages have had the report when it returns.
    void changeCard(bool in)
    {
        ElecFrame *board = ElecThreadCtrl::getInstance()->elecFrame();
        QSignalSpy reported(board, in ? &ElecFrame::sigInsertCard : &ElecFrame::sigPullCard);
        QVERIFY(m_sim.ok(in ? QStringLiteral("card insert PT|LOT2401|20261231") : QStringLiteral("card pull")));
        QTRY_VERIFY_WITH_TIMEOUT(!reported.isEmpty(), 5000);
        QCOMPARE(cardIn(), in);
        // Their queued copies were posted before the spy had its own.
        QCoreApplication::processEvents();
    }

    // The texts of the stored records that the pages show as they were stored (a result, QC or
    // error text is stored in the language of its test; these were stored in Chinese).
    static QStringList storedTexts()
    {
        return {QString::fromUtf8(kErrorText), QString::fromUtf8(kQcFourItems), QString::fromUtf8(kQcOneItem)};
    }

    int report() const { return m_report; }
    int errorReport() const { return m_errorReport; }
    int qcReport() const { return m_qcReport; }

private:
    static constexpr const char *kErrorText = "E015:仪器测试过程中检测卡被拔出";
    static constexpr const char *kQcFourItems = "凝血四项";
    static constexpr const char *kQcOneItem = "凝血一项";
    static constexpr const char *kAnimalName = "toby";

    bool cardIn() const { return TestVarSingleton::getInstance()->cardState.load() != 0; }

    void grant()
    {
        emit m_window->page(BaseWidget::AdvancedMaintenancePasswordWidgetPage)
            ->sigSwithPage(BaseWidget::ProductionMainPage, QVariant());
        QCOMPARE(current(), int(BaseWidget::ProductionMainPage));
    }

    // A card goes in or out where nothing follows from it: on the export page, which neither
    // opens the card check nor looks at the card itself.
    void setCard(bool in)
    {
        if (cardIn() == in)
            return;
        m_window->slotSwithPage(BaseWidget::ExportWidgetPage);
        QCOMPARE(current(), int(BaseWidget::ExportWidgetPage));
        changeCard(in);
        QCOMPARE(current(), int(BaseWidget::ExportWidgetPage));
    }

    void storeRecords()
    {
        m_report = detectend::storeReport(QStringLiteral("aPTT;PT;FIB;TT"), QStringLiteral("30.0s;12.0s;2.50g/L;18.0s"),
                                          QStringLiteral("20~40;10~15;1.5~4.25;15~20"), QStringLiteral("50;40;45;60"));
        {
            // A short name, which shows beside its caption.
            QSqlQuery named(qx::QxSqlDatabase::getDatabase());
            named.prepare(QStringLiteral("UPDATE TestReport SET animalName = ? WHERE id = ?"));
            named.addBindValue(QString::fromLatin1(kAnimalName));
            named.addBindValue(m_report);
            QVERIFY2(named.exec(), qPrintable(named.lastError().text()));
        }
        auto error = QSharedPointer<TestReport>::create();
        error->pid = QStringLiteral("E1");
        error->testResult = QString::fromUtf8(kErrorText);
        error->isError = true;
        error->visible = true;
        error->testEndDT = QDateTime(QDate(2026, 3, 4), QTime(6, 0));
        QCOMPARE(qx::dao::insert(error).type(), QSqlError::NoError);
        m_errorReport = error->id;

        // A four-item record for the details, a one-item one for the query page's first choice.
        m_qcReport = storeQc(QStringLiteral("aPTT/PT/FIB/TT ") + QString::fromUtf8(kQcFourItems),
                             QString::fromUtf8(kQcFourItems), QStringLiteral("aPTT;PT;FIB;TT"),
                             QStringLiteral("30.0s;12.0s;2.50g/L;18.0s"), QStringLiteral("20~40;10~15;1.5~4.25;15~20"));
        QVERIFY(storeQc(QStringLiteral("FIB ") + QString::fromUtf8(kQcOneItem), QString::fromUtf8(kQcOneItem),
                        QStringLiteral("FIB"), QStringLiteral("2.50g/L"), QStringLiteral("1.5~4.25")) > 0);
        // One self-check of each kind for the self-check records, the last one failed.
        for (auto kind : {DeviceSelfCheckReport::InsertCardSelfCheck, DeviceSelfCheckReport::BootSelfCheck,
                          DeviceSelfCheckReport::TestSelfCheck}) {
            auto check = std::make_shared<DeviceSelfCheckReport>();
            check->checkType = kind;
            check->selfCheckTime = QDateTime(QDate(2026, 3, 4), QTime(7, int(kind)));
            check->selfCheckResult = kind != DeviceSelfCheckReport::TestSelfCheck;
            QCOMPARE(qx::dao::insert(check).type(), QSqlError::NoError);
        }
    }

    static int storeQc(const QString &project, const QString &shortName, const QString &items, const QString &results,
                       const QString &ranges)
    {
        auto qc = QSharedPointer<QCReport>::create();
        qc->qualityControlDetectProject = project;
        qc->qualityControlDetectProjectShortName = shortName;
        qc->qualityControlLotNumber = QStringLiteral("QC2026");
        qc->qualityControlCode = QStringLiteral("QC2026");
        qc->qualityControlCardLotNumber = QStringLiteral("C123");
        qc->qualityControlCardCode = QStringLiteral("CODE");
        qc->qualityControlDetectTime = QDateTime::currentDateTime();
        qc->subItemName = items;
        qc->detectResult = results;
        qc->referenceRange = ranges;
        QStringList passed;
        for (int i = items.count(QLatin1Char(';')); i >= 0; --i)
            passed << QStringLiteral("1");
        qc->QCResult = passed.join(QLatin1Char(';'));
        qc->qualityControlDetectExperimentResult = true;
        qc->visible = true;
        if (qx::dao::insert(qc).type() != QSqlError::NoError)
            return 0;
        return qc->id;
    }

    void makeRoads()
    {
        using P = BaseWidget;
        auto road = [this](int page) -> Road & { return m_roads[page]; };
        // The patient test: the card goes in on the first page, which opens the card check; the
        // card stays in up to the run, which its pull ends on the error page.
        road(P::CardInfoCheckWidgetPage).insertOn = P::InsertCardWidgetPage;
        for (int page : {P::InputPidWidgetPage, P::HeatingWidgetPage, P::AddAntiBloodWidgetPage, P::AddSampleWidgetPage,
                         P::TestingWidgetPage})
            road(page).card = 1;
        road(P::TestingWidgetPage).pullTo = P::TestErrorWidgetPage;
        for (int page : {P::HeatingWidgetPage, P::AddAntiBloodWidgetPage, P::AddSampleWidgetPage, P::TestingWidgetPage})
            road(page).animalName = QString::fromLatin1(kAnimalName);
        road(P::TestResultWidgetPage).param = m_report;
        road(P::TestErrorWidgetPage).param = QStringLiteral("E015");
        road(P::TestErrorDetailWidgetPage).param = QVariantList{0, m_errorReport};
        // The review: the query page's button hands its conditions on; a row's details.
        road(P::ResultCheckWidgetPage).buttonOn = P::QueryWidgetPage;
        road(P::ResultCheckWidgetPage).button = QStringLiteral("pushButton_query");
        road(P::QueryDetailsWidgetPage).param = QVariantList{0, m_report};
        // QC: the query page's button, a record's details, a run with a card that its pull ends.
        road(P::QCqueryResultsWidgetPage).buttonOn = P::QCQueryWidgetPage;
        road(P::QCqueryResultsWidgetPage).button = QStringLiteral("pushButton_query");
        road(P::QCResultDetailWidgetPage).param = QVariantList{0, m_qcReport};
        road(P::QCTestInsertCardWidgetPage).card = 0;
        for (int page : {P::QCHeatingWidgetPage, P::QCAddSampleWidgetPage, P::QCTestingWidgetPage})
            road(page).card = 1;
        road(P::QCTestingWidgetPage).pullTo = P::QCTestErrorWidgetPage;
        road(P::QCTestResultWidgetPage).param = m_qcReport;
        road(P::QCCardInfoCheckWidgetPage).insertOn = P::QCTestInsertCardWidgetPage;
        road(P::QCTestErrorWidgetPage).param = QStringLiteral("E015");
        // The self-check runs with a card in; its pull ends the run.
        road(P::SelfCheckInsertCardWidgetPage).card = 0;
        road(P::SelfCheckingWidgetPage).card = 1;
        road(P::SelfCheckingWidgetPage).pullTo = P::QCTestErrorWidgetPage;
        // The fault page knows the page it was opened from; the maintenance menu the access level.
        road(P::SelfCheckFaultWidgetPage).param = int(P::SettingWidgetPage);
        road(P::AdvancedMaintenanceWidgetPage).param = 1;
        for (int page : {P::RNDWidgetPage, P::DebugWidgetPage, P::ScreenCaliWidgetPage, P::ProductionMainPage})
            road(page).granted = true;
        // The error page after a pulled card.
        road(P::QCTestErrorWidgetPage).card = 0;
    }

    BoardSim &m_sim;
    MV410 *m_window = nullptr;
    QMap<int, Road> m_roads;
    int m_report = 0;
    int m_errorReport = 0;
    int m_qcReport = 0;
};

} // namespace mainwindow
