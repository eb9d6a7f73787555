// What the pages' animations and the windows that come and go keep in memory: one decoded copy
// of each animation for the program, compact, painted exactly as a QMovie shows it, and no
// picture of the screen kept by a hidden animation or a hidden dialog.

#include "Resource/EmbeddedResources.h"
#include "Screen.h"
#include "TestSandbox.h"
#include "Widget/Detect/InsertCardWidget.h"
#include "Widget/Dialog/OKInformationDialog.h"
#include "Widget/QC/QCTestInsertCardWidget.h"
#include "Widget/RedefineWidget/SharedMovie.h"

#include <QBackingStore>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QtTest>

#include <memory>

namespace {

const QString kInsertCard = QStringLiteral(":/Icon/detect_insertCard.gif");

// A label of the pages' animation box.
std::unique_ptr<QLabel> animationBox()
{
    auto label = std::make_unique<QLabel>();
    label->setAlignment(Qt::AlignCenter);
    label->resize(720, 480);
    return label;
}

QImage shown(QLabel *label)
{
    return label->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestAnimationMemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { EmbeddedResources::init(); }

    // Every frame, reached frame after frame, by a jump back and while stopped, is painted as a
    // QMovie with every frame in its cache shows it; the delays and the loop count are the file's.
    void framesAsAMovieShowsThem_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("insert card") << kInsertCard;
        QTest::newRow("heating") << QStringLiteral(":/Icon/detect_heating.gif");
        QTest::newRow("add sample") << QStringLiteral(":/Icon/detect_addSample.gif");
        QTest::newRow("loading") << QStringLiteral(":/Icon/loading.gif");
    }
    void framesAsAMovieShowsThem()
    {
        QFETCH(QString, file);
        QMovie movie(file);
        movie.setCacheMode(QMovie::CacheAll);
        auto before = animationBox();
        before->setMovie(&movie);
        SharedMovie shared(file);
        auto now = animationBox();
        shared.showIn(now.get());

        QImageReader reader(file);
        QVector<int> delays;
        while (!reader.read().isNull())
            delays << reader.nextImageDelay();
        QVERIFY(delays.size() > 1);
        QCOMPARE(shared.frameCount(), delays.size());
        QCOMPARE(shared.frames()->delays, delays);
        QCOMPARE(shared.frames()->loopCount, reader.loopCount());

        QCOMPARE(shown(now.get()), shown(before.get())); // no frame before the first start
        shared.start();
        const int n = delays.size();
        QList<int> order;
        for (int i = 0; i <= n; ++i)
            order << i % n;
        order << n - 1 << 1 << n / 2 << 0;
        for (int frame : order) {
            QVERIFY(movie.jumpToFrame(frame));
            QVERIFY(shared.jumpToFrame(frame));
            QVERIFY2(shown(now.get()) == shown(before.get()), qPrintable(QString("frame %1").arg(frame)));
        }
        QVERIFY(movie.jumpToFrame(n / 2));
        QVERIFY(shared.jumpToFrame(n / 2));
        shared.stop();
        QCOMPARE(shared.currentFrameNumber(), n / 2);
        QCOMPARE(shown(now.get()), shown(before.get())); // a stopped movie keeps its frame
    }

    // Pages showing the same animation share one decoded copy, held in 8 bits a pixel at most;
    // a page that is hidden keeps no picture of a frame in the screen's form.
    void pagesShareOneCompactCopy()
    {
        InsertCardWidget patient;
        QCTestInsertCardWidget qc;
        SharedMovie *first = SharedMovie::shownIn(patient.findChild<QLabel *>("label_shouGif"));
        SharedMovie *second = SharedMovie::shownIn(qc.findChild<QLabel *>("label_shouGif"));
        QVERIFY(first && second && first != second);
        patient.show();
        qc.show();
        QCOMPARE(first->state(), SharedMovie::Running);
        QCOMPARE(second->state(), SharedMovie::Running);
        QCOMPARE(first->frames().get(), second->frames().get());
        QCOMPARE(AnimationCache::decodeCount(kInsertCard), 1);

        const AnimationFrames &frames = *first->frames();
        const qint64 frameBytes = qint64(frames.size().width()) * frames.size().height();
        QVERIFY2(frames.bytes() <= frames.count() * frameBytes, qPrintable(QString::number(frames.bytes())));
        QVERIFY(first->pictureBytes() >= 4 * frameBytes); // running: the frame shown, 32 bits a pixel

        patient.hide();
        qc.hide();
        QCOMPARE(first->state(), SharedMovie::NotRunning);
        QCOMPARE(first->pictureBytes(), 0);
        QCOMPARE(second->pictureBytes(), 0);
    }

    // A dialog gives back the picture of its window as it hides; shown again, it looks the same.
    void hiddenDialogKeepsNoPictureOfTheScreen()
    {
        QWidget window;
        window.resize(800, 1280);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        OKInformationDialog dialog(&window);
        dialog.setInfo(QStringLiteral("message"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_VERIFY(dialog.backingStore()->size() == dialog.size());
        const QImage first = Screen::picture(&window);
        dialog.hide();
        QCOMPARE(dialog.backingStore()->size(), QSize(1, 1));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_VERIFY(dialog.backingStore()->size() == dialog.size());
        QCOMPARE(Screen::picture(&window), first);
    }
};

MV410_TEST_MAIN(TestAnimationMemory)
#include "tst_animationmemory.moc"
