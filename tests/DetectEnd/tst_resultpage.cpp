// The test result page and its detail panel: the bars, the out-of-range warning, reports the
// panel cannot show, the hand-over to the hub and LIS workers, Finish and leaving the page.

#include "../Widget/Screenshot.h"
#include "Database/SqlInit.h"
#include "DetectFixture.h"
#include "Orbis/Thread/OrbisThreadCtrl.h"
#include "TestFiles.h"
#include "TestSandbox.h"
#include "Util/Language/MultiLanguage.h"
#include "Util/result/ResultInterface.h"
#include "Widget/Detect/ResultWarningDlg.h"
#include "Widget/Detect/TestResultWidget.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/ItemWidget.h"
#include "Widget/RedefineWidget/TableFrame.h"
#include "log/log.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QtTest>

using namespace detectend;

namespace {
// The bar's look as the product defines it, blanks included.
QString barSheet(int width, const QString &picture)
{
    // The two arg() calls fill the markers in number order, the width into %1 and the picture into
    // %2. The test compares the whole string, so every blank in it counts. barSheet(6,
    // ":/Icon/low.png") gives a handle "width:  6px" with that picture; an empty picture leaves
    // "border-image:url()".
    return QString("QSlider::groove:horizontal{             height: 24px; left: 0px; right: 0px;  border-image: "
                   "url(:/Icon/background.png);}             QSlider::handle:horizontal{width:  %1px;  height: 24px;  "
                   "margin-top: 0px;margin-left: 2px;             margin-bottom: 0px;margin-right:2px; "
                   "border-image:url(%2);}")
        .arg(width)
        .arg(picture);
}
} // namespace

// One window and one result page serve all rows, so a row starts with whatever page the row before
// left shown; showWith() and init() bring it back to a known state. The usual path of a case is
// storeReport(), showWith() with the id it returned, then checks on the page's child widgets and
// the log.
class TestResultPage : public QObject
{
    Q_OBJECT

    QWidget *window = nullptr;
    BaseWidget *other = nullptr;
    TestResultWidget *page = nullptr;
    int dialogShows = 0;
    QTimer dialogWatch;
    // The dialog's state at the previous tick of dialogWatch, so that an opening which lasts
    // several ticks is counted once.
    bool dialogWasVisible = false;

    TableFrame *table() const { return page->findChild<TableFrame *>("table_result"); }
    // The bar is a child of the fourth label and not text, so a filled row still ends with an
    // empty string here.
    QStringList row(int i) const
    {
        QStringList texts;
        for (QLabel *cell : table()->getTableRow(i))
            texts << cell->text();
        return texts;
    }
    // Null when the row does not have four cells or its last cell holds no bar. The overload
    // without a parameter below is the test case.
    QSlider *bar(int i) const
    {
        const QList<QLabel *> cells = table()->getTableRow(i);
        return cells.size() == 4 ? cells.at(3)->findChild<QSlider *>() : nullptr;
    }
    // isVisible() also needs the page itself to be shown, so ask this only between showWith() and
    // the next hide().
    bool warningShown() const { return page->findChild<QFrame *>("frame_result_warning")->isVisible(); }
    QString info(const char *name) const { return page->findChild<QLabel *>(name)->text(); }

    // Shows the page as the main window does and waits for its load (10 ms later).
    void showWith(const QVariant &param)
    {
        // The log keeps the lines of earlier loads, so the wait is for one line more than now:
        // with 3 lines before, it ends at the 4th.
        const int before = TestFiles::mainLog().count("TestResultDetailWidget::showTableInfo");
        // show() does nothing on a widget that is already visible, so a page left open is hidden
        // first. That hide is a real leave: it empties the table and moves the sample number on.
        if (page->isVisible()) {
            page->hide();
            other->show();
            other->hide();
        }
        // Set before show(), because the load that the show starts works on this parameter.
        page->m_param = param;
        page->show();
        QTRY_COMPARE_WITH_TIMEOUT(TestFiles::mainLog().count("TestResultDetailWidget::showTableInfo"), before + 1,
                                  3000);
    }

private slots:
    void initTestCase()
    {
        // The log comes first, as showWith() recognises a finished load by the lines in it.
        spdlog_init();
        sqlInit("MV410.db");
        // The detection time expected in showsReport() is written in this format.
        MultiLanguage::getInstance()->m_dateFormat = "yyyy/MM/dd";
        window = new QWidget;
        window->resize(800, 1280);
        DialogSingleton::getInstance()->init(window);
        other = new BaseWidget(window);
        page = new TestResultWidget(window);
        // A child hidden explicitly stays hidden when its parent is shown; otherwise
        // window->show() would show the page before a test has given it a report.
        page->hide();
        window->show();
        // Answers the warning dialog like an operator: counts each time it opens, presses OK.
        connect(&dialogWatch, &QTimer::timeout, this, [this] {
            ResultWarningDlg *dlg = page->warningDlg();
            // Only the change from hidden to visible counts.
            if (dlg->isVisible() && !dialogWasVisible) {
                ++dialogShows;
                saveScreenshot("resultwarningdlg", overPage(dlg->grab()));
                dlg->findChild<QPushButton *>("pushButton_OK")->click();
            }
            // Read again after the click: once OK has closed the dialog this stores false, and a
            // new opening counts even if it comes before the next tick.
            dialogWasVisible = dlg->isVisible();
        });
        // The timer fires only while an event loop runs, so a test that counts dialogs has to wait
        // in one for the 20 ms tick.
        dialogWatch.start(20);
    }
    void cleanupTestCase()
    {
        // The pages are children of the window and go with it, while the log is still open.
        delete window;
        spdlog_deinit();
    }
    void init()
    {
        dialogShows = 0;
        // A card state left by finishWaitsForTheCard() would make Finish show its message instead
        // of changing the page.
        TestVarSingleton::getInstance()->cardState = 0;
        Config::writeIniPara("Personalise", {"PidNumberType"}, {0}, INIT_INI_PATH);
    }

    void bar_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("value");
        // Below the scale the handle has no width and no picture, so no mark is seen.
        QTest::newRow("-1") << "-1" << 0 << "" << 0;
        QTest::newRow("0") << "0" << 6 << ":/Icon/low.png" << 0;
        // The picture follows the position before rounding: 33.32 and 33.33 both give the value
        // 33, yet one is low and the other normal. The same holds for 66.67 and 66.68, both 67.
        QTest::newRow("33.32") << "33.32" << 6 << ":/Icon/low.png" << 33;
        QTest::newRow("33.33") << "33.33" << 6 << ":/Icon/normal.png" << 33;
        QTest::newRow("66.67") << "66.67" << 6 << ":/Icon/normal.png" << 67;
        QTest::newRow("66.68") << "66.68" << 6 << ":/Icon/high.png" << 67;
        QTest::newRow("100") << "100" << 6 << ":/Icon/high.png" << 100;
        // Above the scale the value stops at 100 and the handle keeps its width but loses its
        // picture.
        QTest::newRow("101") << "101" << 6 << "" << 100;
        // Text that is no number gives the same bar as position 0.
        QTest::newRow("not a number") << "abc" << 6 << ":/Icon/low.png" << 0;
        QTest::newRow("half rounds up") << "50.5" << 6 << ":/Icon/normal.png" << 51;
    }
    void bar()
    {
        QFETCH(QString, position);
        QFETCH(int, width);
        QFETCH(QString, picture);
        QFETCH(int, value);
        showWith(storeReport("PT", "12.3s", "11.0~14.0", position));
        QSlider *slider = bar(0);
        QVERIFY(slider);
        QCOMPARE(slider->styleSheet(), barSheet(width, picture));
        QCOMPARE(slider->value(), value);
        QVERIFY(!slider->isEnabled());
        QCOMPARE(slider->minimumSize(), QSize(276, 24));
        QCOMPARE(slider->maximumSize(), QSize(276, 24));
        QCOMPARE(slider->orientation(), Qt::Horizontal);
    }

    void showsReport()
    {
        const int id =
            storeReport("aPTT;PT;FIB;TT", "35.0s;18.0s;2.50g/L;20.0s", "10~20;6~10;1~4;12~20", "50;45;40;60", "R0042");
        // Changed before showWith(), since the page is given only the id and loads the report
        // afterwards.
        QVERIFY(exec(QString("UPDATE TestReport SET isExpired = 1 WHERE id = %1").arg(id)));
        showWith(id);
        QCOMPARE(row(0), (QStringList{"aPTT", "35.0s", "10~20", ""}));
        QCOMPARE(row(3), (QStringList{"TT", "20.0s", "12~20", ""}));
        QVERIFY(bar(3));
        QCOMPARE(info("label_sampleNum"), QString("R0042"));
        QCOMPARE(info("label_sampleType"), QString("Plasma"));
        QCOMPARE(info("label_reagentLotNumber"), QString("1071BG0612"));
        QCOMPARE(info("label_detectTime"), QString("2026/03/04 05:06:07"));
        // The expected name comes from the same translation the product uses, so the test does not
        // depend on the language; the next check rules out that both are empty.
        QCOMPARE(info("label_animalType"), ResultInterface::getInstance()->getAnimalTypeShow(QString("Dog")));
        QVERIFY(!info("label_animalType").isEmpty());
        QVERIFY(page->findChild<ItemWidget *>("widget_item")->findChild<QLabel *>("label_icon")->isVisibleTo(page));
        QCOMPARE(dialogShows, 0);
        QVERIFY(!warningShown());

        // Leaving empties the table, bars included.
        page->hide();
        QCOMPARE(row(0), (QStringList{"", "", "", ""}));
        // The layout that held the bar must be gone too, or the next report would find the cell
        // occupied.
        QVERIFY(!table()->getTableRow(0).at(3)->layout());
    }

    void warning_data()
    {
        QTest::addColumn<QString>("results");
        QTest::addColumn<bool>("warned");
        // The sign stands on the first result here and on the second in the next row: its place in
        // the list does not matter.
        QTest::newRow("second above the limit") << ">150.0s;18.0s;2.50g/L;20.0s" << true;
        QTest::newRow("second begins with >") << "35.0s;>100.0s;2.50g/L;20.0s" << true;
        QTest::newRow("< anywhere") << "35.0s;18.0s;2.50g/L;20.0<s" << true;
        QTest::newRow("within limits") << "35.0s;18.0s;2.50g/L;20.0s" << false;
        QTest::newRow("NoCoag alone") << "35.0s;NoCoag;2.50g/L;20.0s" << false;
    }
    void warning()
    {
        QFETCH(QString, results);
        QFETCH(bool, warned);
        showWith(storeReport("aPTT;PT;FIB;TT", results, "10~20;6~10;1~4;12~20", "50;45;40;60"));
        // Keeps the event loop running while the dialog is open, so that dialogWatch can press OK.
        QTRY_VERIFY_WITH_TIMEOUT(!page->warningDlg()->isVisible(), 2000);
        QCOMPARE(dialogShows, warned ? 1 : 0);
        // The warning frame on the page stays after the dialog has been answered.
        QCOMPARE(warningShown(), warned);
        for (int i = 0; i < 4; ++i)
            QVERIFY(bar(i));
        QCOMPARE(row(1).at(1), results.split(';').at(1));
        if (warned)
            saveScreenshot("resultpage-warning", page->grab().toImage());
    }

    void reportsThePanelCannotShow_data()
    {
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("results");
        QTest::addColumn<QString>("log");
        // The results of both rows carry ">", which would raise the warning if the panel showed
        // them, so the missing dialog proves that the report was refused before that check.
        QTest::newRow("five sub-items") << "aPTT;PT;FIB;TT;X"
                                        << ">1s;>1s;>1s;>1s;>1s"
                                        << "subItemList.size() > 4";
        QTest::newRow("fewer results") << "aPTT;PT;FIB"
                                       << ">1s;>2s"
                                       << "subResultList size:2";
    }
    void reportsThePanelCannotShow()
    {
        QFETCH(QString, items);
        QFETCH(QString, results);
        QFETCH(QString, log);
        showWith(storeReport(items, results, "1~2;1~2;1~2;1~2;1~2", "1;1;1;1;1"));
        // About five ticks of dialogWatch, enough to count a dialog that should not open.
        QTest::qWait(100);
        QCOMPARE(row(0), (QStringList{"", "", "", ""}));
        QCOMPARE(dialogShows, 0);
        QVERIFY(!warningShown());
        QVERIFY(TestFiles::mainLog().contains(log));
    }

    void handedOverOncePerStoredReport()
    {
        QSignalSpy orbis(&OrbisThreadCtrl::getInstance()->m_hubObj, &OrbisObj::sigUploadResult);
        // The hub link is not running here: reports handed in by earlier cases still wait.
        const int waiting = OrbisThreadCtrl::getInstance()->m_hubObj.pendingReports().size();
        const int id = storeReport("PT", "18.0s", "6~10", "45");
        const QString lisLine = QString("sendResultToLis ids:%1 isNotify:0").arg(id);
        showWith(id);
        QTRY_COMPARE_WITH_TIMEOUT(orbis.count(), 1, 2000);
        const QList<QSharedPointer<TestReport>> sent = OrbisThreadCtrl::getInstance()->m_hubObj.pendingReports();
        QCOMPARE(sent.size(), waiting + 1);
        QCOMPARE(sent.last()->id, id);
        QCOMPARE(sent.last()->testResult, QString("18.0s"));
        QCOMPARE(TestFiles::mainLog().count(lisLine), 1);

        // The same report again, an empty parameter (back from the fault page) and a missing id.
        showWith(id);
        showWith(QVariant());
        showWith(999999);
        QTest::qWait(50);
        QCOMPARE(orbis.count(), 1);
        QCOMPARE(TestFiles::mainLog().count(lisLine), 1);
        QCOMPARE(TestFiles::mainLog().count("sendResultToLis ids:999999"), 0);
        // These checks see the page after the last show, the one with the missing id: nothing of
        // the earlier report may remain.
        QCOMPARE(info("label_sampleNum"), QString());
        QCOMPARE(info("label_detectTime"), QString());
        QCOMPARE(row(0), (QStringList{"", "", "", ""}));
        QVERIFY(!page->findChild<ItemWidget *>("widget_item")->findChild<QLabel *>("label_icon")->isVisibleTo(page));
    }

    void finishWaitsForTheCard_data()
    {
        QTest::addColumn<int>("cardState");
        QTest::newRow("1") << 1;
        QTest::newRow("2") << 2;
        QTest::newRow("3") << 3;
    }
    void finishWaitsForTheCard()
    {
        QFETCH(int, cardState);
        showWith(storeReport("PT", "18.0s", "6~10", "45"));
        TestVarSingleton::getInstance()->cardState = cardState;
        QSignalSpy spy(page, &BaseWidget::sigSwithPage);
        BaseDialog *dialog = DialogSingleton::getInstance()->getDialog(DialogSingleton::OKType);
        QString shown;
        // Armed before the click: the text is compared right after click() returns, so the message
        // must run its own event loop inside the click, and this timer reads and closes it there.
        QTimer::singleShot(50, [&] {
            shown = dialog->findChild<QLabel *>("label_Message")->text();
            DialogSingleton::getInstance()->hideDlg();
        });
        page->findChild<QPushButton *>("pushButton_Finish")->click();
        QCOMPARE(shown, QString::fromUtf8("请拔出已使用的检测卡"));
        QCOMPARE(spy.count(), 0);

        TestVarSingleton::getInstance()->cardState = 0;
        page->findChild<QPushButton *>("pushButton_Finish")->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toInt(), int(BaseWidget::InsertCardWidgetPage));
        // The insert page is asked for without a parameter.
        QVERIFY(spy.first().at(1).isNull());
    }

    void leavingMovesTheSampleNumberOn_data()
    {
        QTest::addColumn<int>("numbering");
        QTest::addColumn<QString>("pid");
        QTest::addColumn<QString>("next");
        QTest::newRow("automatic") << 0 << "A0041"
                                   << "A0042";
        // The count carries within its four digits, 0099 to 0100, and the prefix with its hyphen
        // stays.
        QTest::newRow("automatic, prefixed") << 0 << "LAB-0099"
                                             << "LAB-0100";
        // A number entered by hand is not counted on; the next test starts with none.
        QTest::newRow("manual") << 1 << "Max"
                                << "";
    }
    void leavingMovesTheSampleNumberOn()
    {
        QFETCH(int, numbering);
        QFETCH(QString, pid);
        QFETCH(QString, next);
        Config::writeIniPara("Personalise", {"PidNumberType"}, {numbering}, INIT_INI_PATH);
        page->hide(); // leaving the page shown before moves that test's number on
        // Must come after the hide above: showWith() would otherwise hide the old page itself and
        // move the new A0041 on to A0042 before its report is shown.
        preparePatientTest(pid);
        showWith(storeReport("PT", "18.0s", "6~10", "45", pid));
        page->hide();
        // Checked straight after hide() without a wait, so leaving has to do its work before
        // hide() returns. The number used is kept with manual numbering too.
        QCOMPARE(previousPid(), pid);
        const SampleTestVar &test = TestVarSingleton::getInstance()->sampleVar;
        QCOMPARE(test.pid, next);
        // The other sample data is cleared, so that nothing of this patient carries over into the
        // next test.
        QVERIFY(test.itemName.isEmpty());
        QVERIFY(test.cardLot.isEmpty());
        QCOMPARE(test.animalType, int(eNoneAnimal));
    }
};

MV410_TEST_MAIN(TestResultPage)
#include "tst_resultpage.moc"
