/*
 * Tests ImageCapture and the YUV conversion functions beneath it, from single pixels up to whole
 * captures. Some tests put a picture file, or nothing, at the sandboxed device path; others use
 * FakeDriverCapture, whose sys* overrides replace the system calls with scripted answers and keep
 * a record of them. A test sets the script and the callback before startCapture(), waits for the
 * capture thread and then reads the record and the Frames object the callback filled. The captures
 * run to the end here deliver exactly one callback, with a null image on failure.
 */
#include "LogLines.h"
#include "Platform/Platform.h"
#include "SingletonThreads/Camera/ImageCapture.h"
#include "TestSandbox.h"

#include <QFile>
#include <QMutex>
#include <QtTest>

#include <linux/videodev2.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>

namespace {

// A V4L2 driver in memory: answers the capture's ioctls, maps plain memory and fills the
// dequeued buffer with a YUYV pattern.
class FakeDriverCapture : public ImageCapture
{
public:
    explicit FakeDriverCapture(const QString &device) : ImageCapture(device) {}
    // Waits here because the capture thread calls the overrides and uses the members of this
    // class, which are gone once this destructor has finished.
    ~FakeDriverCapture() override { wait(); }

    // Scripted behaviour.
    quint32 pixelFormat = V4L2_PIX_FMT_YUYV;
    quint32 width = 640;
    quint32 height = 480;
    // Number of buffers VIDIOC_REQBUFS reports, whatever number was asked for.
    quint32 grant = 3;
    quint32 bytesUsed = 0; // 0: the whole frame
    // Kept as int, and the request is cast the same way for the comparison, so codes with the top
    // bit set turn negative on both sides and still match. 0 lets the requests through.
    int failRequest = 0;   // an ioctl request that fails
    // Index of the buffer whose VIDIOC_QUERYBUF fails; -1 matches no buffer.
    int failQueryIndex = -1;
    // Return value of the faked select: 1 for a ready frame, 0 for a timeout, -1 for an error.
    int selectResult = 1;
    // Holds the capture thread inside select, which gives a test time to act while a capture is
    // running.
    int selectDelayMs = 0;
    quint8 y = 128, u = 128, v = 128;

    // What happened.
    QMutex lock;
    // Read by the tests after wait() has returned, when the capture thread no longer appends.
    QList<unsigned long> requests;
    QList<quint32> queued;
    int mapped = 0;
    int unmapped = 0;
    int closed = 0;
    QByteArray openedPath;

protected:
    int sysOpen(const QByteArray &path, int) override
    {
        // Keeps the path as it reaches the system call, so a test can check that the device name
        // was moved into the sandbox. The 42 is the descriptor that sysIoctl and sysClose expect
        // back.
        openedPath = path;
        return 42;
    }
    int sysIoctl(int fd, unsigned long request, void *arg) override
    {
        // Recorded before the failure check, so a request that is made to fail still counts as
        // issued. The "S_FMT fails" row relies on this.
        requests.append(request);
        if (fd != 42 || int(request) == failRequest) {
            // EINVAL is 22 on Linux, the number in the expected "error:22" log lines.
            errno = EINVAL;
            return -1;
        }
        switch (request) {
        case VIDIOC_G_FMT: {
            auto *fmt = static_cast<v4l2_format *>(arg);
            fmt->type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            fmt->fmt.pix.pixelformat = pixelFormat;
            fmt->fmt.pix.width = width;
            fmt->fmt.pix.height = height;
            // YUYV takes two bytes per pixel, so a row of 640 pixels has 1280 bytes.
            fmt->fmt.pix.bytesperline = width * 2;
            return 0;
        }
        case VIDIOC_S_FMT: {
            auto *fmt = static_cast<v4l2_format *>(arg);
            // Takes over what the capture asks for, so later buffer lengths and the fill pattern
            // follow the new size.
            pixelFormat = fmt->fmt.pix.pixelformat;
            width = fmt->fmt.pix.width;
            height = fmt->fmt.pix.height;
            fmt->fmt.pix.bytesperline = width * 2;
            return 0;
        }
        case VIDIOC_REQBUFS:
            static_cast<v4l2_requestbuffers *>(arg)->count = grant;
            return 0;
        case VIDIOC_QUERYBUF: {
            auto *buf = static_cast<v4l2_buffer *>(arg);
            if (int(buf->index) == failQueryIndex)
                return -1;
            // 640 x 480 x 2 gives 614,400 bytes for the default size.
            buf->length = width * height * 2;
            // Gives each buffer its own offset, as a driver would; sysMmap ignores it and returns
            // fresh memory.
            buf->m.offset = buf->index * 4096;
            return 0;
        }
        case VIDIOC_QBUF:
            queued.append(static_cast<v4l2_buffer *>(arg)->index);
            return 0;
        case VIDIOC_DQBUF: {
            auto *buf = static_cast<v4l2_buffer *>(arg);
            // The frame arrives in buffer 0, so the pattern goes into the first block still
            // mapped. At least one sysMmap must have come before, since memory.value(0) is null
            // for an empty list.
            buf->index = 0;
            // A scripted bytesUsed changes just the reported length; the whole buffer is filled
            // regardless.
            buf->bytesused = bytesUsed ? bytesUsed : width * height * 2;
            unsigned char *p = static_cast<unsigned char *>(memory.value(0));
            // Four bytes carry two pixels: Y, U, Y, V, with U and V shared by both.
            for (quint32 i = 0; i + 4 <= width * height * 2; i += 4) {
                p[i] = y;
                p[i + 1] = u;
                p[i + 2] = y;
                p[i + 3] = v;
            }
            return 0;
        }
        default:
            return 0;
        }
    }
    void *sysMmap(size_t length, int, off_t) override
    {
        void *p = std::calloc(1, length);
        memory.append(p);
        ++mapped;
        return p;
    }
    int sysMunmap(void *start, size_t) override
    {
        // Taken off the list before it is freed, so that a later dequeue cannot pick a released
        // block.
        memory.removeOne(start);
        std::free(start);
        ++unmapped;
        return 0;
    }
    int sysSelect(int, int) override
    {
        if (selectDelayMs)
            QThread::msleep(ulong(selectDelayMs));
        return selectResult;
    }
    int sysClose(int fd) override
    {
        ++closed;
        return fd == 42 ? 0 : -1;
    }

private:
    QList<void *> memory;
};

// Collects what the capture delivers. The callback runs on the capture thread, hence the atomic
// counter; last is written before calls goes up, so a reader that sees the new count also sees its
// image.
struct Frames
{
    std::atomic<int> calls{0};
    QImage last;
    // The returned function holds a pointer to this object, which must outlive the capture. The
    // tests therefore declare Frames before the capture.
    std::function<void(QImage &)> callback()
    {
        return [this](QImage &image) {
            last = image;
            ++calls;
        };
    }
};

QString sandboxPath(const QString &device)
{
    return Platform::path(device);
}

} // namespace

class TestImageCapture : public QObject
{
    Q_OBJECT

private slots:
    void pixel_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("u");
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        // With U and V at 128 there is no colour shift, so the Y value comes back in the three
        // channels.
        QTest::newRow("grey") << 128 << 128 << 128 << 128 << 128 << 128;
        // V one above 128 moves red up to 101 and green down to 99, while blue stays at 100.
        QTest::newRow("truncation, not rounding") << 100 << 128 << 129 << 101 << 99 << 100;
        // Clamping works per channel: red stops at 255 while green keeps its computed 166.
        QTest::newRow("red clamped from 429") << 255 << 128 << 255 << 255 << 166 << 255;
        QTest::newRow("blue clamped from below 0") << 0 << 0 << 128 << 0 << 43 << 0;
        QTest::newRow("black") << 0 << 128 << 128 << 0 << 0 << 0;
        QTest::newRow("white") << 255 << 128 << 128 << 255 << 255 << 255;
    }
    void pixel()
    {
        QFETCH(int, y);
        QFETCH(int, u);
        QFETCH(int, v);
        // Red sits in the lowest byte, then green, then blue, and the top byte stays 0. Red 101,
        // green 99 and blue 100 pack to 0x646365.
        const int packed = convert_yuv_to_rgb_pixel(y, u, v);
        QTEST(packed & 0xFF, "r");
        QTEST((packed >> 8) & 0xFF, "g");
        QTEST((packed >> 16) & 0xFF, "b");
        QCOMPARE(packed >> 24, 0);
    }

    void frameConversion()
    {
        // 640 x 480 pixels at two bytes each; a group has Y 100 and 255 with U 128 and V 129.
        QByteArray yuyv(614400, '\0');
        for (int i = 0; i < yuyv.size(); i += 4) {
            yuyv[i] = char(100);
            yuyv[i + 1] = char(128);
            yuyv[i + 2] = char(255);
            yuyv[i + 3] = char(129);
        }
        // 921,600 is 640 x 480 x 3 bytes of RGB. The 64 bytes behind it are a marker that must
        // come through unchanged.
        QByteArray rgb(921600 + 64, char(0x5A));
        QCOMPARE(convert_yuv_to_rgb_buffer(reinterpret_cast<unsigned char *>(yuyv.data()),
                                           reinterpret_cast<unsigned char *>(rgb.data()), 640, 480),
                 0);
        // Both pixels of a group use its U and V; nothing is written past 921,600 bytes.
        const QByteArray group = QByteArray::fromHex("656364") + QByteArray::fromHex("fffeff");
        // Hex 65 63 64 is 101, 99, 100 for Y 100. Y 255 with the same V gives ff fe ff, with red
        // clamped and green at 254.
        QCOMPARE(rgb.left(6), group);
        // The last group is compared too, which shows that the conversion reaches the end of the
        // frame.
        QCOMPARE(rgb.mid(921600 - 6, 6), group);
        QCOMPARE(rgb.mid(921600), QByteArray(64, char(0x5A)));
    }

    void planar420()
    {
        // 4 x 2 pixels: two rows of two groups.
        QByteArray src = QByteArray::fromHex("10a011b0"
                                             "12a113b1"
                                             "20c021d0"
                                             "22c123d1");
        // Eight Y bytes, then two U and two V. The chroma comes from the first row (a0 a1, b0 b1);
        // that of the second row (c0 c1, d0 d1) is dropped, which halves it vertically.
        QByteArray dst(4 * 2 + 2 + 2, '\0');
        yuv422to420p(src.data(), dst.data(), 4, 2);
        QCOMPARE(dst, QByteArray::fromHex("10111213"
                                          "20212223"
                                          "a0a1"
                                          "b0b1"));
    }

    void missingDevice()
    {
        // A file left at this path would be taken as the camera picture.
        QFile::remove(sandboxPath("/dev/video0"));
        LogLines log;
        Frames frames;
        ImageCapture capture("/dev/video0");
        capture.setGetFunc(frames.callback());
        capture.startCapture();
        QVERIFY(capture.wait(5000));
        QCOMPARE(frames.calls.load(), 1);
        // A failed capture still calls back, with a null image, so whoever waits for a result gets
        // one.
        QVERIFY(frames.last.isNull());
        const QStringList expected = {"startCapture", "openCamera /dev/video0", "open /dev/video0 failed", "stopCamera",
                                      "stopStream",   "close -1 failed ret:-1"};
        // The cleanup also runs after a failed open, which is why a close of descriptor -1 is
        // logged. Just the first six messages are compared; later ones may follow.
        QCOMPARE(log.messages().mid(0, expected.size()), expected);
        // Nothing was mapped or started, so neither step may show up in the log.
        QVERIFY(!log.contains("freeBuf"));
        QVERIFY(!log.contains("startStream"));
    }

    void imageFileIsTheFrame_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("inner");
        QTest::newRow("small picture in the middle") << QSize(200, 100) << QSize(200, 100);
        QTest::newRow("frame size") << QSize(640, 480) << QSize(640, 480);
        // The aspect ratio is kept: 1280 x 480 is halved to 640 x 240, which leaves 120 white rows
        // above and below.
        QTest::newRow("larger picture shrunk") << QSize(1280, 480) << QSize(640, 240);
    }
    void imageFileIsTheFrame()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, inner);
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(QColor(200, 10, 20));
        // The format is named because the device path has no suffix from which Qt could choose it.
        QVERIFY(picture.save(sandboxPath("/dev/video0"), "PNG"));
        Frames frames;
        ImageCapture capture("/dev/video0");
        capture.setGetFunc(frames.callback());
        capture.startCapture();
        QVERIFY(capture.wait(5000));
        QCOMPARE(frames.calls.load(), 1);
        const QImage frame = frames.last;
        QCOMPARE(frame.size(), QSize(640, 480));
        QCOMPARE(frame.format(), QImage::Format_RGB888);
        QCOMPARE(frame.pixelColor(320, 240), QColor(200, 10, 20));
        // Finds the top left corner of the centred picture: 200 x 100 starts at 220, 190. The
        // pixel there must have the picture's colour and its neighbours outside must be white.
        const int left = (640 - inner.width()) / 2;
        const int top = (480 - inner.height()) / 2;
        QCOMPARE(frame.pixelColor(left, top), QColor(200, 10, 20));
        if (left > 0)
            QCOMPARE(frame.pixelColor(left - 1, top), QColor(Qt::white));
        if (top > 0)
            QCOMPARE(frame.pixelColor(left, top - 1), QColor(Qt::white));
        QFile::remove(sandboxPath("/dev/video0"));
    }

    void unreadableImageFileGivesNullImage()
    {
        QFile file(sandboxPath("/dev/video0"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        Frames frames;
        ImageCapture capture("/dev/video0");
        capture.setGetFunc(frames.callback());
        capture.startCapture();
        QVERIFY(capture.wait(5000));
        // Content that cannot be decoded ends like a missing device: one callback with a null
        // image.
        QCOMPARE(frames.calls.load(), 1);
        QVERIFY(frames.last.isNull());
        QFile::remove(sandboxPath("/dev/video0"));
    }

    void driver_data()
    {
        // The rows go through the capture stage by stage. The mapped column tells how far it got:
        // 0 when it fails before any buffer is mapped, 3 once the default three are mapped. An
        // empty logged column means that no particular message is checked.
        QTest::addColumn<quint32>("format");
        QTest::addColumn<quint32>("grant");
        QTest::addColumn<quint32>("bytesUsed");
        QTest::addColumn<int>("failRequest");
        QTest::addColumn<int>("failQueryIndex");
        QTest::addColumn<int>("selectResult");
        QTest::addColumn<bool>("frame");
        QTest::addColumn<bool>("setFormat");
        QTest::addColumn<int>("mapped");
        QTest::addColumn<QString>("logged");
        const quint32 yuyv = V4L2_PIX_FMT_YUYV;
        const quint32 mjpeg = V4L2_PIX_FMT_MJPEG;
        QTest::newRow("YUYV used unchanged") << yuyv << 3u << 0u << 0 << -1 << 1 << true << false << 3 << "";
        QTest::newRow("other format switched")
            << mjpeg << 3u << 0u << 0 << -1 << 1 << true << true << 3 << "ioctl VIDIOC_S_FMT";
        QTest::newRow("two buffers granted") << yuyv << 2u << 0u << 0 << -1 << 1 << true << false << 2 << "";
        QTest::newRow("G_FMT fails") << yuyv << 3u << 0u << int(VIDIOC_G_FMT) << -1 << 1 << false << false << 0
                                     << "VIDIOC_G_FMT failed ret:-1 error:22";
        QTest::newRow("S_FMT fails") << mjpeg << 3u << 0u << int(VIDIOC_S_FMT) << -1 << 1 << false << true << 0
                                     << "VIDIOC_S_FMT failed ret:-1 error:22";
        QTest::newRow("REQBUFS fails") << yuyv << 3u << 0u << int(VIDIOC_REQBUFS) << -1 << 1 << false << false << 0
                                       << "VIDIOC_REQBUFS ret < 0";
        // Buffer 0 is already mapped when the query for buffer 1 fails, so precisely one mapping
        // has to be undone.
        QTest::newRow("QUERYBUF fails on the second")
            << yuyv << 3u << 0u << 0 << 1 << 1 << false << false << 1 << "VIDIOC_QUERYBUF ret < 0";
        QTest::newRow("QBUF fails") << yuyv << 3u << 0u << int(VIDIOC_QBUF) << -1 << 1 << false << false << 3
                                    << "VIDIOC_QBUF ret < 0";
        QTest::newRow("STREAMON fails") << yuyv << 3u << 0u << int(VIDIOC_STREAMON) << -1 << 1 << false << false << 3
                                        << "VIDIOC_STREAMON ret < 0";
        QTest::newRow("select error") << yuyv << 3u << 0u << 0 << -1 << -1 << false << false << 3 << "select ret < 0";
        QTest::newRow("no frame in time")
            << yuyv << 3u << 0u << 0 << -1 << 0 << false << false << 3 << "select timeout 3000 ms";
        QTest::newRow("DQBUF fails") << yuyv << 3u << 0u << int(VIDIOC_DQBUF) << -1 << 1 << false << false << 3
                                     << "VIDIOC_DQBUF ret < 0";
        // One byte less than the 614,400 of a full frame, the closest length that must be refused.
        QTest::newRow("short frame refused") << yuyv << 3u << 614399u << 0 << -1 << 1 << false << false << 3
                                             << "frame too small: 614399 bytes for 640 x 480";
        // The failure comes after the frame was read, so the image is still delivered and the
        // buffers are still unmapped.
        QTest::newRow("STREAMOFF fails, still unmapped")
            << yuyv << 3u << 0u << int(VIDIOC_STREAMOFF) << -1 << 1 << true << false << 3 << "VIDIOC_STREAMOFF ret < 0";
    }
    void driver()
    {
        QFETCH(quint32, format);
        QFETCH(bool, frame);
        QFETCH(bool, setFormat);
        QFETCH(int, mapped);
        QFETCH(QString, logged);
        LogLines log;
        Frames frames;
        FakeDriverCapture capture("/dev/video9");
        capture.pixelFormat = format;
        QFETCH(quint32, grant);
        capture.grant = grant;
        QFETCH(quint32, bytesUsed);
        capture.bytesUsed = bytesUsed;
        QFETCH(int, failRequest);
        capture.failRequest = failRequest;
        QFETCH(int, failQueryIndex);
        capture.failQueryIndex = failQueryIndex;
        QFETCH(int, selectResult);
        capture.selectResult = selectResult;
        // With U left at 128 these values give the pixel 101, 99, 100 checked below, the same
        // numbers as in the pixel test.
        capture.y = 100;
        capture.v = 129;
        capture.setGetFunc(frames.callback());
        capture.startCapture();
        QVERIFY(capture.wait(5000));

        QCOMPARE(frames.calls.load(), 1);
        QCOMPARE(!frames.last.isNull(), frame);
        if (frame) {
            QCOMPARE(frames.last.size(), QSize(640, 480));
            QCOMPARE(frames.last.format(), QImage::Format_RGB888);
            QCOMPARE(frames.last.pixelColor(17, 33), QColor(101, 99, 100));
        }
        // The capture has to translate the device name itself; opening the plain name would leave
        // the sandbox.
        QCOMPARE(capture.openedPath, QFile::encodeName(sandboxPath("/dev/video9")));
        QCOMPARE(capture.requests.contains(VIDIOC_S_FMT), setFormat);
        QCOMPARE(log.contains("ioctl VIDIOC_S_FMT"), setFormat);
        QCOMPARE(capture.mapped, mapped);
        // Holds for success and for failure at any tested stage: what was mapped is unmapped, and
        // the descriptor is closed once.
        QCOMPARE(capture.unmapped, mapped);
        QCOMPARE(capture.closed, 1);
        if (!logged.isEmpty())
            QVERIFY2(log.contains(logged), qPrintable(log.messages().join(" | ")));
        if (frame) {
            // Each granted buffer is queued once, and the dequeued one is not queued again, since
            // a capture takes a single frame.
            QCOMPARE(capture.queued.size(), int(grant));
            QVERIFY(capture.requests.contains(VIDIOC_STREAMOFF));
        }
        QVERIFY(log.find("stopCamera") < log.find("stopStream"));
    }

    void noSecondCaptureWhileRunning()
    {
        Frames frames;
        FakeDriverCapture capture("/dev/video9");
        // Keeps the first capture inside select while the second startCapture() is made.
        capture.selectDelayMs = 300;
        capture.setGetFunc(frames.callback());
        capture.startCapture();
        QVERIFY(capture.isDevRunning());
        capture.startCapture();
        QVERIFY(capture.wait(5000));
        // Leaves time for a second run to show itself: the extra call has to be dropped, not held
        // back until the first one ends.
        QTest::qWait(100);
        QCOMPARE(frames.calls.load(), 1);
        QVERIFY(!capture.isDevRunning());
    }

    void stopCaptureWaitsForTheCapture()
    {
        LogLines log;
        Frames frames;
        FakeDriverCapture capture("/dev/video9");
        capture.selectDelayMs = 300;
        capture.setGetFunc(frames.callback());
        // A stop with no capture running is logged and must not block the start that follows.
        capture.stopCapture();
        QTRY_VERIFY(log.contains("ImageCapture::stopCapture"));
        capture.startCapture();
        // Comes while the capture is held in select; the frame must still be delivered.
        capture.stopCapture();
        QTRY_COMPARE_WITH_TIMEOUT(frames.calls.load(), 1, 5000);
        capture.wait();
    }
};

MV410_TEST_MAIN(TestImageCapture)
#include "tst_imagecapture.moc"
