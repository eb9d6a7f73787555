/*
 * Takes one picture per thread run, from a V4L2 camera or, in a sandbox, from an image file, and
 * hands it to the installed callback. run() drives the sequence: open the source, start the stream
 * if it is a real device, fetch and convert one frame, release everything, then call back. The
 * steps share the descriptor, the buffer table and the frame geometry as members, and a step that
 * fails leaves its partial work for stopCamera() to release. The system calls go through small sys
 * wrappers.
 */
#include "SingletonThreads/Camera/ImageCapture.h"

#include "Platform/Platform.h"
#include "log/log.h"

#include <QFileInfo>
#include <QtConcurrent>

#include <linux/videodev2.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/select.h>
#include <unistd.h>

namespace {

// Largest frame geometry taken from a driver, and the largest image file read as a frame.
const quint32 kMaxSide = 8192;
const qint64 kMaxImageFileBytes = 64 * 1024 * 1024;

// Limits a colour value to one byte: 300.2 gives 255, -5.5 gives 0 and 30.9 gives 30.
int clampByte(double value)
{
    const int v = int(value); // truncation toward zero
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

} // namespace

// Packs red into the lowest byte, then green, then blue, the order in which
// convert_yuv_to_rgb_buffer() writes them out. Chroma is centred on 128: y 100, u 128, v 228 gives
// d 0 and e 100, hence red 237, green 30 and blue 100, packed as 0x641EED.
int convert_yuv_to_rgb_pixel(int y, int u, int v)
{
    const double d = u - 128;
    const double e = v - 128;
    const int r = clampByte(y + 1.370705 * e);
    const int g = clampByte(y - 0.698001 * e - 0.337633 * d);
    const int b = clampByte(y + 1.732446 * d);
    return r | (g << 8) | (b << 16);
}

int convert_yuv_to_rgb_buffer(unsigned char *src, unsigned char *dst, unsigned int width, unsigned int height)
{
    // Four source bytes (Y0 U Y1 V) carry two pixels that share one U and V, and become six RGB
    // bytes. A 640 x 480 frame has 153600 groups and fills 921600 bytes. The cast comes first so
    // that the product is computed in size_t.
    const size_t groups = size_t(width) * height * 2 / 4;
    for (size_t i = 0; i < groups; ++i, src += 4) {
        const int y0 = src[0];
        const int u = src[1];
        const int y1 = src[2];
        const int v = src[3];
        for (int y : {y0, y1}) {
            const int pixel = convert_yuv_to_rgb_pixel(y, u, v);
            *dst++ = static_cast<unsigned char>(pixel & 0xFF);
            *dst++ = static_cast<unsigned char>((pixel >> 8) & 0xFF);
            *dst++ = static_cast<unsigned char>((pixel >> 16) & 0xFF);
        }
    }
    return 0;
}

// Splits packed Y U Y V data into a full Y plane followed by quarter-size U and V planes. Chroma
// is taken from even rows only and that of odd rows is dropped. Width and height are expected to
// be even: 4 x 2 pixels then give 8 Y, 2 U and 2 V bytes, 12 in all.
void yuv422to420p(char *src, char *dst, int width, int height)
{
    const int pixels = width * height;
    for (int i = 0; i < pixels; ++i)
        dst[i] = src[2 * i];
    char *uPlane = dst + pixels;
    char *vPlane = uPlane + pixels / 4;
    const int rowBytes = width * 2;
    const int groups = (width + 1) / 2;
    for (int row = 0; row < height; row += 2) {
        const char *line = src + row * rowBytes;
        for (int g = 0; g < groups; ++g) {
            *uPlane++ = line[4 * g + 1];
            *vPlane++ = line[4 * g + 3];
        }
    }
}

ImageCapture::ImageCapture(QString deviceName) : m_deviceName(std::move(deviceName)) {}

ImageCapture::~ImageCapture()
{
    // A capture or a stop job still running would use this object after it is gone.
    m_stopJob.waitForFinished();
    wait();
    stopCamera();
}

void ImageCapture::setGetFunc(std::function<void(QImage &)> func)
{
    // After the swap the previous callback sits in the parameter and is destroyed when this method
    // returns.
    m_getFunc.swap(func);
}

void ImageCapture::startCapture()
{
    LOG_INFO("main", QStringLiteral("startCapture"));
    // QThread::start() does nothing while the thread is running, so a second call during a capture
    // brings no second frame and no second callback.
    start();
}

bool ImageCapture::isDevRunning()
{
    return isRunning();
}

void ImageCapture::stopCapture()
{
    // Waiting happens on a pool thread to keep the caller free. The future is kept because the
    // destructor has to wait for this job, which uses the object.
    m_stopJob = QtConcurrent::run([this] {
        LOG_INFO("main", QStringLiteral("ImageCapture::stopCapture"));
        quit();
        // Returns only after run() has ended, which includes the time spent in the frame callback.
        wait();
    });
}

void ImageCapture::run()
{
    QImage image;
    if (openCamera(m_deviceName) == 0) {
        if (m_fileFrame)
            captureFileImage(image);
        else if (startStream() == 0)
            captureImage(image);
    }
    // Called on success and failure alike, since openCamera() and startStream() do not undo what
    // they began. It comes before the callback, so the device is already closed while the callback
    // runs.
    stopCamera();
    // Runs on the capture thread, not on the one that called startCapture(). The image is still
    // null if an earlier step failed.
    if (m_getFunc)
        m_getFunc(image);
}

int ImageCapture::sysOpen(const QByteArray &path, int flags)
{
    return ::open(path.constData(), flags);
}

int ImageCapture::sysIoctl(int fd, unsigned long request, void *arg)
{
    int ret;
    do {
        // A signal may interrupt the call before it has done its work; that is not a device
        // failure, so it is repeated.
        ret = ::ioctl(fd, request, arg);
    } while (ret == -1 && errno == EINTR);
    return ret;
}

void *ImageCapture::sysMmap(size_t length, int fd, off_t offset)
{
    // The mapping must be shared: the driver writes the frames into this same memory.
    return ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, offset);
}

int ImageCapture::sysMunmap(void *start, size_t length)
{
    return ::munmap(start, length);
}

int ImageCapture::sysSelect(int fd, int timeoutMs)
{
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(fd, &fds);
    timeval tv;
    // Splits milliseconds into whole seconds and microseconds: 2500 gives 2 s and 500000 us. The
    // result is 0 on timeout and negative on error.
    tv.tv_sec = timeoutMs / 1000;
    tv.tv_usec = (timeoutMs % 1000) * 1000;
    return ::select(fd + 1, &fds, nullptr, nullptr, &tv);
}

int ImageCapture::sysClose(int fd)
{
    return ::close(fd);
}

int ImageCapture::openCamera(const QString &deviceName)
{
    LOG_INFO("main", QStringLiteral("openCamera ") + deviceName);
    m_fileFrame = false;
    const QString mapped = Platform::path(deviceName);
    // A regular file in place of the device node becomes the picture source. It is opened
    // read-only and skips the V4L2 setup, which a plain file would not answer; m_fileFrame tells
    // run() which way to go on.
    if (Platform::isSandbox() && QFileInfo(mapped).isFile()) {
        m_fd = sysOpen(QFile::encodeName(mapped), O_RDONLY);
        if (m_fd < 0) {
            LOG_INFO("main", QStringLiteral("open %1 failed").arg(deviceName));
            return -1;
        }
        LOG_INFO("main", QStringLiteral("camera frame from image file ") + mapped);
        m_fileFrame = true;
        return 0;
    }
    m_fd = sysOpen(mapped.toLocal8Bit(), O_RDWR);
    if (m_fd < 0) {
        LOG_INFO("main", QStringLiteral("open %1 failed").arg(deviceName));
        return -1;
    }
    // The descriptor stays open on this failure; stopCamera(), called by run(), closes it.
    if (initCamera() != 0) {
        LOG_INFO("main", QStringLiteral("initCamera failed"));
        return -1;
    }
    return 0;
}

int ImageCapture::initCamera()
{
    v4l2_format fmt;
    std::memset(&fmt, 0, sizeof fmt);
    fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    LOG_INFO("main", QStringLiteral("ioctl VIDIOC_G_FMT"));
    int ret = sysIoctl(m_fd, VIDIOC_G_FMT, &fmt);
    if (ret < 0) {
        LOG_INFO("main", QStringLiteral("VIDIOC_G_FMT failed ret:%1 error:").arg(ret) + QString::number(errno));
        return -1;
    }
    LOG_INFO("main", QStringLiteral("type:%1").arg(fmt.type));
    LOG_INFO("main", QStringLiteral("width:%1").arg(fmt.fmt.pix.width));
    LOG_INFO("main", QStringLiteral("height:%1").arg(fmt.fmt.pix.height));
    LOG_INFO("main", QStringLiteral("pixelformat:0x%1").arg(fmt.fmt.pix.pixelformat, 0, 16));
    // A device already delivering YUYV keeps its current size; only another format leads to a
    // request for kWidth x kHeight.
    if (fmt.type != V4L2_BUF_TYPE_VIDEO_CAPTURE || fmt.fmt.pix.pixelformat != V4L2_PIX_FMT_YUYV) {
        fmt.fmt.pix.pixelformat = V4L2_PIX_FMT_YUYV;
        fmt.fmt.pix.width = kWidth;
        fmt.fmt.pix.height = kHeight;
        LOG_INFO("main", QStringLiteral("ioctl VIDIOC_S_FMT"));
        // The driver may adjust the requested values and writes its choice back into fmt, which is
        // why the geometry is read from fmt afterwards and not from the constants.
        ret = sysIoctl(m_fd, VIDIOC_S_FMT, &fmt);
        if (ret < 0) {
            LOG_INFO("main", QStringLiteral("VIDIOC_S_FMT failed ret:%1 error:").arg(ret) + QString::number(errno));
            return -1;
        }
    }
    // What the driver reports (or accepted) is what its buffers hold.
    m_width = fmt.fmt.pix.width;
    m_height = fmt.fmt.pix.height;
    // A line takes at least two bytes per pixel, so a missing or too small value is raised: at
    // width 640, 0 becomes 1280, while a padded 1344 stays.
    m_bytesPerLine = qMax<quint32>(fmt.fmt.pix.bytesperline, m_width * 2);
    return 0;
}

// Requests buffers, maps each one and then queues them all. An early return leaves a partly filled
// table, which freeBuf() can release.
int ImageCapture::allocateBuf()
{
    v4l2_requestbuffers req;
    std::memset(&req, 0, sizeof req);
    req.count = quint32(m_requestedBufCount);
    req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    req.memory = V4L2_MEMORY_MMAP;
    if (sysIoctl(m_fd, VIDIOC_REQBUFS, &req) < 0) {
        LOG_INFO("main", QStringLiteral("VIDIOC_REQBUFS ret < 0"));
        return -1;
    }
    // Zeroed entries let freeBuf() tell mapped buffers from those never reached. At least one
    // entry is allocated, because calloc may return null for a count of zero.
    v4l2Buf = static_cast<Buffer *>(std::calloc(qMax<quint32>(req.count, 1), sizeof(Buffer)));
    if (!v4l2Buf) {
        LOG_INFO("main", QStringLiteral("!v4l2Buf"));
        return -1;
    }
    // The driver writes the number it granted into req.count, and it may differ from the request.
    // It is stored before the mapping loop so that a failure midway still has the mapped buffers
    // released.
    m_grantedBufCount = req.count;
    for (quint32 i = 0; i < m_grantedBufCount; ++i) {
        v4l2_buffer buf;
        std::memset(&buf, 0, sizeof buf);
        buf.index = i;
        buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buf.memory = V4L2_MEMORY_MMAP;
        if (sysIoctl(m_fd, VIDIOC_QUERYBUF, &buf) < 0) {
            LOG_INFO("main", QStringLiteral("VIDIOC_QUERYBUF ret < 0"));
            return -1;
        }
        void *start = sysMmap(buf.length, m_fd, off_t(buf.m.offset));
        // Checked before storing, so that MAP_FAILED, which is not null, never reaches the table
        // and is never unmapped.
        if (start == MAP_FAILED || !start) {
            LOG_INFO("main", QStringLiteral("!(v4l2Buf[buf.index].start)"));
            return -1;
        }
        v4l2Buf[i].start = start;
        v4l2Buf[i].length = buf.length;
    }
    for (quint32 i = 0; i < m_grantedBufCount; ++i) {
        v4l2_buffer buf;
        std::memset(&buf, 0, sizeof buf);
        buf.index = i;
        buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buf.memory = V4L2_MEMORY_MMAP;
        // The driver fills only buffers that are queued, so this has to be done before a frame can
        // arrive.
        if (sysIoctl(m_fd, VIDIOC_QBUF, &buf) < 0) {
            LOG_INFO("main", QStringLiteral("VIDIOC_QBUF ret < 0"));
            return -1;
        }
    }
    return 0;
}

int ImageCapture::startStream()
{
    LOG_INFO("main", QStringLiteral("startStream"));
    if (allocateBuf() != 0)
        return -1;
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (sysIoctl(m_fd, VIDIOC_STREAMON, &type) < 0) {
        LOG_INFO("main", QStringLiteral("VIDIOC_STREAMON ret < 0"));
        return -1;
    }
    // Set only once streaming really began; stopStream() sends VIDIOC_STREAMOFF only then.
    m_streaming = true;
    return 0;
}

int ImageCapture::stopStream()
{
    LOG_INFO("main", QStringLiteral("stopStream"));
    int ret = 0;
    if (m_streaming) {
        m_streaming = false;
        int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        ret = sysIoctl(m_fd, VIDIOC_STREAMOFF, &type);
        if (ret < 0)
            LOG_INFO("main", QStringLiteral("VIDIOC_STREAMOFF ret < 0"));
    }
    // Comes after the stream is switched off, so that the driver no longer fills the buffers when
    // they are unmapped. It also runs if streaming never began, for the buffers allocated by then.
    freeBuf();
    return ret;
}

void ImageCapture::captureImage(QImage &image)
{
    LOG_INFO("main", QStringLiteral("captureImage"));
    // Bounds the wait, so a camera that delivers nothing ends in a null image instead of a thread
    // that hangs.
    const int ready = sysSelect(m_fd, kFrameWaitMs);
    if (ready < 0) {
        LOG_INFO("main", QStringLiteral("select ret < 0"));
        return;
    }
    if (ready == 0) {
        LOG_INFO("main", QStringLiteral("select timeout %1 ms").arg(kFrameWaitMs));
        return;
    }
    QThread::msleep(100);

    v4l2_buffer buf;
    std::memset(&buf, 0, sizeof buf);
    buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buf.memory = V4L2_MEMORY_MMAP;
    // The buffer is not queued again afterwards: one frame is enough, and run() stops the stream
    // next.
    if (sysIoctl(m_fd, VIDIOC_DQBUF, &buf) < 0) {
        LOG_INFO("main", QStringLiteral("VIDIOC_DQBUF ret < 0"));
        return;
    }
    if (buf.index >= m_grantedBufCount || !v4l2Buf[buf.index].start) {
        LOG_INFO("main", QStringLiteral("VIDIOC_DQBUF unknown buffer %1").arg(buf.index));
        return;
    }
    const Buffer &mapped = v4l2Buf[buf.index];
    // A fill count of zero or beyond the mapping is not usable, so the mapped length is taken
    // instead.
    const quint32 filled = (buf.bytesused > 0 && buf.bytesused <= mapped.length) ? buf.bytesused : mapped.length;
    // Must precede the arithmetic below: a height of 0 would wrap in m_height - 1, and the upper
    // limit keeps 8192 * 8192 * 3 = 201326592 within an int.
    if (m_width == 0 || m_height == 0 || m_width > kMaxSide || m_height > kMaxSide) {
        LOG_INFO("main", QStringLiteral("frame size %1 x %2 refused").arg(m_width).arg(m_height));
        return;
    }
    // The last line needs no padding after its pixels. For 640 x 480 with 1344 bytes per line this
    // is 1344 * 479 + 1280 = 645056; without padding it is 614400.
    const quint64 needed = quint64(m_bytesPerLine) * (m_height - 1) + quint64(m_width) * 2;
    if (filled < needed) {
        LOG_INFO("main",
                 QStringLiteral("frame too small: %1 bytes for %2 x %3").arg(filled).arg(m_width).arg(m_height));
        return;
    }

    const int width = int(m_width);
    const int height = int(m_height);
    unsigned char *rgb = static_cast<unsigned char *>(std::malloc(size_t(width) * size_t(height) * 3));
    if (!rgb) {
        LOG_INFO("main", QStringLiteral("rgb buffer not allocated"));
        return;
    }
    unsigned char *src = static_cast<unsigned char *>(mapped.start);
    // Lines without padding are converted in one pass. Otherwise each row starts at its own
    // multiple of m_bytesPerLine, so that padding bytes are not read as pixels.
    if (m_bytesPerLine == m_width * 2) {
        convert_yuv_to_rgb_buffer(src, rgb, m_width, m_height);
    } else {
        for (int row = 0; row < height; ++row)
            convert_yuv_to_rgb_buffer(src + size_t(row) * m_bytesPerLine, rgb + size_t(row) * width * 3, m_width, 1);
    }
    {
        const QImage wrapper(rgb, width, height, width * 3, QImage::Format_RGB888);
        // The wrapper only borrows rgb, and scaled() may return the same data when the size
        // already fits. copy() gives the result its own memory, so it outlives the free() below.
        // The aspect ratio is kept: 1280 x 720 becomes 640 x 360.
        image = wrapper.scaled(kWidth, kHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation).copy();
    }
    std::free(rgb);
}

void ImageCapture::captureFileImage(QImage &image)
{
    LOG_INFO("main", QStringLiteral("captureImage"));
    QByteArray bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        // Ends at the end of the file and also on a read error; whatever was read by then goes to
        // the decoder.
        if (n <= 0)
            break;
        bytes.append(chunk, int(n));
        // Checked after each chunk, so memory use exceeds the limit by less than one chunk.
        if (bytes.size() > kMaxImageFileBytes) {
            LOG_INFO("main", QStringLiteral("image file too large"));
            return;
        }
    }
    QImage file = QImage::fromData(bytes);
    if (file.isNull()) {
        LOG_INFO("main", QStringLiteral("image file unreadable"));
        return;
    }
    // The camera sees the card in a 640 x 480 field: the file's picture, shrunk when it is
    // larger, in the middle of a white frame.
    if (file.width() > kWidth || file.height() > kHeight)
        file = file.scaled(kWidth, kHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The row copy below relies on three bytes per pixel in both images.
    file = file.convertToFormat(QImage::Format_RGB888);
    QImage frame(kWidth, kHeight, QImage::Format_RGB888);
    frame.fill(Qt::white);
    // The picture is no larger than the frame by now, so neither offset is negative: 400 x 300 in
    // 640 x 480 gives left 120 and top 90.
    const int left = (kWidth - file.width()) / 2;
    const int top = (kHeight - file.height()) / 2;
    // Copied row by row because the two images differ in line length and QImage pads each line to
    // a multiple of four bytes.
    for (int row = 0; row < file.height(); ++row)
        std::memcpy(frame.scanLine(top + row) + left * 3, file.constScanLine(row), size_t(file.width()) * 3);
    image = frame;
}

void ImageCapture::freeBuf()
{
    if (!v4l2Buf)
        return;
    LOG_INFO("main", QStringLiteral("freeBuf"));
    for (quint32 i = 0; i < m_grantedBufCount; ++i) {
        if (v4l2Buf[i].start)
            sysMunmap(v4l2Buf[i].start, v4l2Buf[i].length);
    }
    std::free(v4l2Buf);
    // Clearing the pointer makes a repeated call return at the top instead of unmapping twice.
    v4l2Buf = nullptr;
    m_grantedBufCount = 0;
}

void ImageCapture::stopCamera()
{
    LOG_INFO("main", QStringLiteral("stopCamera"));
    // The stream is stopped and the buffers are unmapped while m_fd is still open, as
    // VIDIOC_STREAMOFF needs it.
    stopStream();
    const int ret = sysClose(m_fd);
    if (ret != 0)
        LOG_INFO("main", QStringLiteral("close %1 failed ret:%2").arg(m_fd).arg(ret));
    m_fd = -1;
    m_fileFrame = false;
}
