/*
 * Runs QtCameraThread against a device path and watches two outputs: the image callback set with
 * setGetFunc() and the log lines. One test lets a capture fail and waits for the callback, another
 * calls onImageCaptured() directly with a buffer it then destroys. The callbacks write to locals
 * captured by reference.
 */
#include "LogLines.h"
#include "SingletonThreads/Camera/QtCameraThread.h"
#include "TestSandbox.h"

#include <QtTest>

#include <cstring>

class TestQtCamera : public QObject
{
    Q_OBJECT

private slots:
    void failureIsANullImage()
    {
        LogLines log;
        int calls = 0;
        // Starts as a valid 1x1 image, so isNull() can hold later only if the callback delivered a
        // null one.
        QImage last(1, 1, QImage::Format_RGB888);
        QtCameraThread camera("/dev/video0");
        camera.setGetFunc([&](QImage &image) {
            last = image;
            ++calls;
        });
        QVERIFY(log.contains("QtCameraThread::initCamera"));
        camera.startCapture();
        QVERIFY(camera.isDevRunning());
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, QtCameraThread::kCaptureLimitMs + 2000);
        QVERIFY(last.isNull());
        QTRY_VERIFY(!camera.isDevRunning());
        QVERIFY(log.contains("QtCameraThread::startCapture"));
        QVERIFY(log.contains("QtCameraThread capture failed: "));

        // The next capture reports again, once.
        camera.startCapture();
        QTRY_COMPARE_WITH_TIMEOUT(calls, 2, QtCameraThread::kCaptureLimitMs + 2000);
        // A second report of the same capture would arrive in this pause and raise the count to 3.
        QTest::qWait(100);
        QCOMPARE(calls, 2);
    }

    void capturedImageIsCopied()
    {
        LogLines log;
        QList<QImage> images;
        QtCameraThread camera("/dev/video0");
        camera.setGetFunc([&](QImage &image) { images.append(image); });
        {
            QByteArray pixels(8 * 4 * 3, char(0x7F));
            // This constructor does not copy: the image points into pixels, with 24 bytes a line
            // for 8 pixels of 3 bytes.
            const QImage borrowed(reinterpret_cast<const uchar *>(pixels.constData()), 8, 4, 24, QImage::Format_RGB888);
            camera.onImageCaptured(7, borrowed);
            // Zeroing the buffer shows whether the stored image still shares it: a shared one
            // would read 0 instead of 0x7F.
            std::memset(pixels.data(), 0, size_t(pixels.size()));
        }
        QCOMPARE(images.size(), 1);
        QCOMPARE(images.first().size(), QSize(8, 4));
        QCOMPARE(images.first().pixelColor(3, 2), QColor(0x7F, 0x7F, 0x7F));
        QVERIFY(log.contains("Capture image id:7"));
    }

    void stopCaptureReturnsOnceRunHasReturned()
    {
        LogLines log;
        QtCameraThread camera("/dev/video0");
        camera.stopCapture();
        QTRY_VERIFY(log.contains("QtCameraThread::stopCapture"));
    }
};

MV410_TEST_MAIN(TestQtCamera)
#include "tst_qtcamera.moc"
