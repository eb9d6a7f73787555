// Every page number of the main window opened through the window, the way the device gets to
// it, with the board simulator answering the pages that talk to the boards: the stack shows the
// page of that number, its picture holds more than its background, its check boxes and option
// buttons are as large as the export page's, and the picture is saved as page-NN-<name>. A number
// without a page changes nothing.

#include "BoardSim.h"
#include "Database/SqlInit.h"
#include "MainWindowFixture.h"
#include "PageHost.h"
#include "PageRoads.h"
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
#include <QtTest>

using namespace mainwindow;

namespace {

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
    PageRoads m_roads{sim};
    MV410 *m_window = nullptr;
    DialogWatcher *m_dialogs = nullptr;
    QElapsedTimer m_clock;

    int current() const { return m_window->getStackCurWidget(); }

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
        m_roads.prepare();

        // Heating goes on while its page shows: no report of the target reached moves it on.
        const QString boards = mainwindow::startBoards(sim, {"heater reports off"});
        QVERIFY2(boards.isEmpty(), qPrintable(boards));

        m_window = new MV410;
        m_roads.setWindow(m_window);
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
        const auto pages = PageRoads::pages();
        for (const auto &page : pages)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(page.first, 2, 10, QLatin1Char('0')).arg(page.second)))
                << page.first << page.second;
        QCOMPARE(pages.size(), 53);
    }
    void everyPageOpens()
    {
        QFETCH(int, number);
        QFETCH(QString, name);
        m_clock.start();
        m_roads.open(number);
        if (QTest::currentTestFailed())
            return;
        QWidget *shown = stack(m_window)->currentWidget();
        QCOMPARE(shown, m_window->page(number));
        QCOMPARE(shown->objectName(), name);
        QVERIFY(shown->isVisible());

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
        m_roads.leave(number);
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
