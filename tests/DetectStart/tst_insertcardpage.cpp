// The idle page: it looks at the card state once a second while it shows and opens the card
// check for an inserted, unchecked card only.

#include "../Widget/Screenshot.h"
#include "Global/TestVarSingleton.h"
#include "LogLines.h"
#include "PageHost.h"
#include "Resource/EmbeddedResources.h"
#include "TestSandbox.h"
#include "Widget/Detect/InsertCardWidget.h"
#include "Widget/RedefineWidget/SharedMovie.h"

#include <QElapsedTimer>
#include <QImageReader>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

// The tests wait in real time for the page's one-second check, so their waits are tied to that
// period. One page serves all tests; cleanup() hides it and takes the card out again.
class TestInsertCardPage : public QObject
{
    Q_OBJECT

    PageHost *host = nullptr;
    InsertCardWidget *page = nullptr;

private slots:
    void initTestCase()
    {
        EmbeddedResources::init();
        host = new PageHost;
        page = host->add<InsertCardWidget>(0);
        host->show();
        QCOMPARE(page->objectName(), QString("InsertCardWidget"));
        QCOMPARE(page->findChild<QLabel *>("label_10")->text(), QString::fromUtf8("请插入检测卡"));
        QCOMPARE(page->findChild<QLabel *>("label_shouGif")->geometry(), QRect(40, 217, 720, 480));
    }

    // The animation runs exactly while the page shows.
    void animation()
    {
        SharedMovie *movie = SharedMovie::shownIn(page->findChild<QLabel *>("label_shouGif"));
        QVERIFY(movie && movie->isValid());
        QVERIFY(movie->frameCount() > 1);
        // The host is already showing, but the page is not, so the animation must still stand. No
        // events run between show() or hide() and the checks, so the movie has to start and stop
        // within those calls.
        QCOMPARE(movie->state(), SharedMovie::NotRunning);
        page->show();
        QCOMPARE(movie->state(), SharedMovie::Running);
        page->hide();
        QCOMPARE(movie->state(), SharedMovie::NotRunning);
    }

    // The animation is drawn at the picture box's size and shown unscaled; the card moves.
    void animationFillsThePictureBox()
    {
        const auto *box = page->findChild<QLabel *>("label_shouGif");
        // A reader of its own decodes the file, independent of the movie's state. read() returns a
        // null image at the end or on an error, which ends the loop.
        QImageReader frames(SharedMovie::shownIn(box)->fileName());
        QList<QImage> images;
        for (QImage image = frames.read(); !image.isNull(); image = frames.read())
            images << image;
        QVERIFY2(images.size() > 1, qPrintable(frames.errorString()));
        QCOMPARE(images.first().size(), box->size());
        QVERIFY(!box->hasScaledContents());
        // With 10 frames this compares frame 5 with frame 0; equal pictures would mean a still
        // image.
        QVERIFY(images.at(images.size() / 2) != images.first());
        page->show();
        saveScreenshot("insertcardpage", page->grab().toImage());
    }
    void cleanupTestCase() { delete host; }
    void cleanup()
    {
        // Hiding comes first and ends the polling, so the next row starts with a quiet page and no
        // card.
        page->hide();
        TestVarSingleton::getInstance()->cardState = 0;
    }

    void cardState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("opensCheck");
        QTest::newRow("no card") << 0 << false;
        QTest::newRow("inserted, not checked") << 1 << true;
        QTest::newRow("check failed, card still in") << 2 << false;
        QTest::newRow("check passed") << 3 << false;
    }
    void cardState()
    {
        QFETCH(int, state);
        QFETCH(bool, opensCheck);
        LogLines log;
        // Set before the page shows, so that the first check already sees this state.
        TestVarSingleton::getInstance()->cardState = state;
        QSignalSpy spy(page, &BaseWidget::sigSwithPage);
        QElapsedTimer clock;
        clock.start();
        page->show();
        if (opensCheck) {
            QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 1500);
            // The wait above ends as soon as the signal comes. This tighter limit allows one
            // period plus 200 ms and reports the measured time.
            QVERIFY2(clock.elapsed() <= 1200, qPrintable(QString::number(clock.elapsed())));
            QCOMPARE(spy.first().at(0).toInt(), 1);
            QVERIFY(spy.first().at(1).isNull());
            page->hide(); // the switch hides the page, which ends the polling
            // The state is still 1 and the wait is longer than a period, so a page that went on
            // polling would signal again.
            QTest::qWait(1200);
            QCOMPARE(spy.count(), 1);
            QCOMPARE(log.messages().filter("InsertCardWidget:Insert Card").size(), 1);
        } else {
            // Long enough for two checks, so a late reaction is caught too.
            QTest::qWait(2200);
            QCOMPARE(spy.count(), 0);
            QVERIFY(!log.contains("InsertCardWidget:Insert Card"));
        }
    }

    // A card that arrives while another page shows is not acted on here.
    void hiddenPageDoesNotPoll()
    {
        QSignalSpy spy(page, &BaseWidget::sigSwithPage);
        page->show();
        // Shorter than one period: polling has begun, but the first check is still to come when
        // the page is hidden.
        QTest::qWait(100);
        page->hide();
        TestVarSingleton::getInstance()->cardState = 1;
        QTest::qWait(1500);
        QCOMPARE(spy.count(), 0);
    }
};

MV410_TEST_MAIN(TestInsertCardPage)
#include "tst_insertcardpage.moc"
