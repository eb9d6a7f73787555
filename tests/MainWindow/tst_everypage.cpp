// Every page number of the main window opened through the window, the way the device gets to
// it, with the board simulator answering the pages that talk to the boards: the stack shows the
// page of that number, its picture holds more than its background, its check boxes and option
// buttons are as large as the export page's, and the picture is saved as page-NN-<name>. A number
// without a page changes nothing.

#include "BoardSim.h"
#include "Database/QCReport.h"
#include "Database/SqlInit.h"
#include "DetectFixture.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "ElecBox/ElecUart.h"
#include "Global/TestVarSingleton.h"
#include "LedBox/LedThreadCtrl.h"
#include "MainWindowFixture.h"
#include "PageHost.h"
#include "Screen.h"
#include "Screenshot.h"
#include "TestSandbox.h"
#include "UpgradePackage.h"
#include "Util/Font/AppFont.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/Dialog/DialogSingleton.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QElapsedTimer>
#include <QHash>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QtTest>

#include <QxOrm.h>

using namespace mainwindow;

namespace {

// How a page is reached and left, where that is more than a switch from the page before.
struct Road
{
    QVariant param;       // what the page before hands on
    int card = -1;        // 1: a card is in while it shows, 0: none, -1: as the page before left it
    int insertOn = -1;    // the card goes in on this page, which then opens the page itself
    int buttonOn = -1;    // the page whose button opens it
    QString button;       // that button's object name
    bool granted = false; // a production-level page: the access-code page's grant first
    int pullTo = -1;      // after the picture the card is pulled, which ends its run on this page
};

// Pixels of `image` that differ from its most frequent colour by more than a few grey levels.
int foreground(const QImage &picture, int *colours = nullptr)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x]];
    }
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    int n = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QRgb c = it.key();
        if (qAbs(qRed(c) - qRed(background)) > 8 || qAbs(qGreen(c) - qGreen(background)) > 8 ||
            qAbs(qBlue(c) - qBlue(background)) > 8)
            n += it.value();
    }
    if (colours)
        *colours = counts.size();
    return n;
}

// The box (or circle) of a check box or option button, as its style draws it.
QSize indicatorSize(QAbstractButton *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const bool radio = qobject_cast<QRadioButton *>(box) != nullptr;
    return box->style()
        ->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, box)
        .size();
}

} // namespace

class TestEveryPage : public QObject
{
    Q_OBJECT

    BoardSim sim;
    MV410 *m_window = nullptr;
    DialogWatcher *m_dialogs = nullptr;
    QMap<int, Road> m_roads;
    QElapsedTimer m_clock;

    int current() const { return m_window->getStackCurWidget(); }
    bool cardIn() const { return TestVarSingleton::getInstance()->cardState.load() != 0; }

    // The page area of the window's picture.
    QImage pageArea() const { return Screen::picture(m_window).copy(stack(m_window)->geometry()); }

    // The page area once it stays the same for a while: pages fill themselves just after they
    // show. An animated page never does, and is taken as it is at the end.
    QImage settledPageArea()
    {
        QImage last = pageArea();
        QElapsedTimer quiet;
        quiet.start();
        const bool settled = QTest::qWaitFor(
            [&] {
                const QImage now = pageArea();
                if (now != last) {
                    last = now;
                    quiet.restart();
                }
                return quiet.elapsed() >= 200;
            },
            1200);
        Q_UNUSED(settled)
        return last;
    }

    void grant()
    {
        emit m_window->page(BaseWidget::AdvancedMaintenancePasswordWidgetPage)
            ->sigSwithPage(BaseWidget::ProductionMainPage, QVariant());
        QCOMPARE(current(), int(BaseWidget::ProductionMainPage));
    }

    // The board reports the card; the window and the pages have had the report when it returns.
    void changeCard(bool in)
    {
        ElecFrame *board = ElecThreadCtrl::getInstance()->elecFrame();
        QSignalSpy reported(board, in ? &ElecFrame::sigInsertCard : &ElecFrame::sigPullCard);
        QVERIFY(sim.ok(in ? QStringLiteral("card insert PT|LOT2401|20261231") : QStringLiteral("card pull")));
        QTRY_VERIFY_WITH_TIMEOUT(!reported.isEmpty(), 5000);
        QCOMPARE(cardIn(), in);
        // Their queued copies were posted before the spy had its own.
        QCoreApplication::processEvents();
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

    // Stored records the review and QC detail pages are opened with.
    int m_report = 0;
    int m_errorReport = 0;
    int m_qcReport = 0;

    void storeRecords()
    {
        m_report = detectend::storeReport(QStringLiteral("aPTT;PT;FIB;TT"), QStringLiteral("30.0s;12.0s;2.50g/L;18.0s"),
                                          QStringLiteral("20~40;10~15;1.5~4.25;15~20"), QStringLiteral("50;40;45;60"));
        auto error = QSharedPointer<TestReport>::create();
        error->pid = QStringLiteral("E1");
        error->testResult = QString::fromUtf8("E015:仪器测试过程中检测卡被拔出");
        error->isError = true;
        error->visible = true;
        error->testEndDT = QDateTime(QDate(2026, 3, 4), QTime(6, 0));
        QCOMPARE(qx::dao::insert(error).type(), QSqlError::NoError);
        m_errorReport = error->id;

        // A four-item record for the details, a one-item one for the query page's first choice.
        m_qcReport = storeQc(QString::fromUtf8("aPTT/PT/FIB/TT 凝血四项"), QString::fromUtf8("凝血四项"),
                             QStringLiteral("aPTT;PT;FIB;TT"), QStringLiteral("30.0s;12.0s;2.50g/L;18.0s"),
                             QStringLiteral("20~40;10~15;1.5~4.25;15~20"));
        QVERIFY(storeQc(QString::fromUtf8("FIB 凝血一项"), QString::fromUtf8("凝血一项"), QStringLiteral("FIB"),
                        QStringLiteral("2.50g/L"), QStringLiteral("1.5~4.25")) > 0);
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

private slots:
    void initTestCase()
    {
        AppFont::getInstance()->init();
        sqlInit(QStringLiteral("MV410.db"));
        MultiLanguage::getInstance()->m_dateFormat = QStringLiteral("yyyy/MM/dd");
        TestSandbox::current()->stageTool(QStringLiteral("date"), QStringLiteral("Sun Dec 27 17:00:00 UTC 2026\n"));
        // The version page searches the stick whenever it shows: an accepted package keeps it on
        // its page without a message.
        QVERIFY(UpgradePackage::insertStickWithPackage(TestSandbox::current()->root()));
        storeRecords();
        makeRoads();

        // Heating goes on while its page shows: no report of the target reached moves it on.
        const QString boards = mainwindow::startBoards(sim, {"heater reports off"});
        QVERIFY2(boards.isEmpty(), qPrintable(boards));

        m_window = new MV410;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_dialogs = new DialogWatcher;
        // Questions (a cancelled run, a reboot after a self-check) are answered no.
        m_dialogs->answerOk = false;
    }
    void cleanupTestCase()
    {
        delete m_dialogs;
        delete m_window;
        mainwindow::stopBoards(sim);
    }

    void everyPageOpens_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        const QMetaEnum pages = QMetaEnum::fromType<BaseWidget::WidgetPage>();
        int rows = 0;
        for (int number = 0; number < 60; ++number) {
            const char *key = pages.valueToKey(number);
            if (!key)
                continue;
            QString name = QLatin1String(key);
            QVERIFY(name.endsWith(QLatin1String("Page")));
            name.chop(4);
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(number, 2, 10, QLatin1Char('0')).arg(name)))
                << number << name;
            ++rows;
        }
        QCOMPARE(rows, 53);
    }
    void everyPageOpens()
    {
        QFETCH(int, number);
        QFETCH(QString, name);
        const Road road = m_roads.value(number);
        m_clock.start();
        if (road.card >= 0)
            setCard(road.card == 1);
        if (road.insertOn >= 0) {
            setCard(false);
            m_window->slotSwithPage(road.insertOn);
            QCOMPARE(current(), road.insertOn);
            changeCard(true);
            QTRY_COMPARE_WITH_TIMEOUT(current(), number, 5000);
        } else if (road.buttonOn >= 0) {
            m_window->slotSwithPage(road.buttonOn);
            QCOMPARE(current(), road.buttonOn);
            auto *button = m_window->page(road.buttonOn)->findChild<QAbstractButton *>(road.button);
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            if (road.granted)
                grant();
            m_window->slotSwithPage(number, road.param);
        }

        QCOMPARE(current(), number);
        QWidget *shown = stack(m_window)->currentWidget();
        QCOMPARE(shown, m_window->page(number));
        QCOMPARE(shown->objectName(), name);
        QVERIFY(shown->isVisible());

        // A run that starts on showing is under way before the picture.
        if (road.pullTo >= 0)
            QTRY_COMPARE_WITH_TIMEOUT(TestVarSingleton::getInstance()->devState.load(), 2, 5000);
        int colours = 0;
        const int drawn = foreground(settledPageArea(), &colours);
        qInfo("%s: %d drawn pixels, %d colours, %lld ms", qPrintable(name), drawn, colours,
              static_cast<long long>(m_clock.restart()));
        // More than the background: what a page without its widgets would show. The barest pages
        // (a title and a ring, a line of text and a button) draw some thousands of pixels.
        QVERIFY2(drawn > 2000, qPrintable(QStringLiteral("%1 pixels, %2 colours").arg(drawn).arg(colours)));
        QCOMPARE(current(), number);
        // Every box a finger taps is at least as large as the export page's.
        const QSize least = indicatorSize(
            m_window->page(BaseWidget::ExportWidgetPage)->findChild<QCheckBox *>(QStringLiteral("checkBox_testData")));
        QVERIFY(least.width() >= 28 && least.height() >= 28);
        for (QAbstractButton *box : shown->findChildren<QAbstractButton *>()) {
            if (!box->isVisible() || (!qobject_cast<QCheckBox *>(box) && !qobject_cast<QRadioButton *>(box)))
                continue;
            const QSize size = indicatorSize(box);
            QVERIFY2(size.width() >= least.width() && size.height() >= least.height(),
                     qPrintable(QStringLiteral("%1 %2x%3").arg(box->objectName()).arg(size.width()).arg(size.height())));
        }
        const QString file = QStringLiteral("page-%1-%2").arg(number, 2, 10, QLatin1Char('0')).arg(name);
        QVERIFY(!saveScreenshot(file, Screen::picture(m_window)).isEmpty());

        // The pull ends the run as on the device.
        if (road.pullTo >= 0) {
            changeCard(false);
            QTRY_COMPARE_WITH_TIMEOUT(current(), road.pullTo, 5000);
        }
    }

    // A number that names no page leaves the window as it is: page, parameter and picture.
    void numberWithoutPageChangesNothing_data()
    {
        QTest::addColumn<int>("number");
        for (int n : {-1, 24, 34, 41, 45, 46, 49, 59})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void numberWithoutPageChangesNothing()
    {
        QFETCH(int, number);
        QVERIFY(!m_window->page(number));
        m_window->slotSwithPage(BaseWidget::SettingWidgetPage);
        m_window->slotSwithPage(BaseWidget::AboutInformationWidgetPage, 7);
        QCOMPARE(current(), int(BaseWidget::AboutInformationWidgetPage));
        const QImage before = pageArea();
        m_window->slotSwithPage(number, 3);
        QCOMPARE(current(), int(BaseWidget::AboutInformationWidgetPage));
        QCOMPARE(m_window->page(BaseWidget::AboutInformationWidgetPage)->m_param, QVariant(7));
        QCOMPARE(pageArea(), before);
    }
};

MV410_TEST_MAIN(TestEveryPage)
#include "tst_everypage.moc"
