// What the pages' animations and the windows that come and go keep in memory: one decoded copy
// of each animation for the program, compact, painted exactly as a QMovie shows it, and no
// picture of the screen kept by a hidden animation, a hidden dialog or a hidden keyboard.

#include "Keyboard/ChnKeyboard.h"
#include "Keyboard/KeyButton.h"
#include "Resource/EmbeddedResources.h"
#include "Screen.h"
#include "TestSandbox.h"
#include "Widget/Detect/InsertCardWidget.h"
#include "Widget/Dialog/OKInformationDialog.h"
#include "Widget/QC/QCTestInsertCardWidget.h"
#include "Widget/RedefineWidget/SharedMovie.h"

#include <QApplication>
#include <QBackingStore>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>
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

    // A dialog gives back its native window and the picture of it once hidden; shown again, it
    // looks the same and holds its owner's window as before.
    void hiddenDialogKeepsNoPictureOfTheScreen()
    {
        QWidget window;
        window.resize(800, 1280);
        auto *button = new QPushButton(QStringLiteral("beneath"), &window);
        button->setGeometry(0, 0, 200, 64);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy pressed(button, &QPushButton::clicked);
        const QPoint onButton = button->mapToGlobal(QPoint(100, 32));
        OKInformationDialog dialog(&window);
        dialog.setInfo(QStringLiteral("message"));
        for (int showing = 0; showing < 2; ++showing) {
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QTRY_VERIFY(dialog.backingStore() && dialog.backingStore()->size() == dialog.size());
            // Window-modal: the owner's window takes no touch while it shows.
            QCOMPARE(QGuiApplication::modalWindow(), dialog.windowHandle());
            Screen::tapWindow(&window, onButton);
            QCOMPARE(pressed.count(), showing);
            const QImage picture = Screen::picture(&window);
            if (showing == 0)
                m_dialogPicture = picture;
            else
                QCOMPARE(picture, m_dialogPicture);
            dialog.hide();
            QVERIFY(!QGuiApplication::modalWindow());
            QTRY_VERIFY(!dialog.windowHandle());
            QVERIFY(!dialog.backingStore());
            // The owner's window takes touches again.
            Screen::tapWindow(&window, onButton);
            QCOMPARE(pressed.count(), showing + 1);
        }
        // Hidden and shown again at once (a keyboard placed for another field): the same window.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QWindow *native = dialog.windowHandle();
        dialog.hide();
        dialog.show();
        QTest::qWait(50);
        QCOMPARE(dialog.windowHandle(), native);
    }

    // The pinyin keyboard, a window of its own that never takes focus, gives back its native
    // window once hidden; shown again, its keys type into the field that has focus.
    void hiddenKeyboardTypesWhenShownAgain()
    {
        QWidget page;
        page.setGeometry(0, 0, 800, 600);
        auto *field = new QLineEdit(&page);
        field->setGeometry(0, 0, 600, 56);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        Vkbd::ChnKeyboard keyboard(nullptr);
        keyboard.setGeometry(0, 880, 800, 400);
        for (const QString &letter : {QStringLiteral("a"), QStringLiteral("b")}) {
            keyboard.show();
            QVERIFY(QTest::qWaitForWindowExposed(&keyboard));
            // The offscreen platform activates every window it shows, the keyboard too (the
            // device's activates none that takes no focus): the page is made active again.
            QApplication::setActiveWindow(&page);
            field->setFocus();
            QVERIFY(QTest::qWaitForWindowActive(&page));
            QTest::qWait(150); // the keyboard's guard against a double tap
            Vkbd::KeyButton *key = nullptr;
            for (Vkbd::KeyButton *k : keyboard.findChildren<Vkbd::KeyButton *>())
                if (k->isVisible() && k->mode().value == letter)
                    key = k;
            QVERIFY(key);
            QVERIFY(Screen::tap(key));
            keyboard.hide();
            QTRY_VERIFY(!keyboard.windowHandle());
            QVERIFY(!keyboard.backingStore());
        }
        QCOMPARE(field->text(), QStringLiteral("ab"));
        QCOMPARE(QApplication::focusWidget(), field);
    }

private:
    QImage m_dialogPicture;
};

MV410_TEST_MAIN(TestAnimationMemory)
#include "tst_animationmemory.moc"
