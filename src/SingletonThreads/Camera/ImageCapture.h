#pragma once

#include "SingletonThreads/Camera/ICamera.h"

#include <QFuture>
#include <QString>
#include <QThread>

#include <sys/types.h>

// YUYV (Y0 U Y1 V) to RGB, one pixel: R in bits 0-7, G in 8-15, B in 16-23.
int convert_yuv_to_rgb_pixel(int y, int u, int v);
// A packed YUYV frame of width x height pixels (width x height x 2 bytes) to R,G,B bytes
// (width x height x 3). Returns 0.
int convert_yuv_to_rgb_buffer(unsigned char *src, unsigned char *dst, unsigned int width, unsigned int height);
// Packed YUYV to planar 4:2:0 (Y plane, then U, then V; chroma from the even rows).
void yuv422to420p(char *src, char *dst, int width, int height);

// The card camera on V4L2. Each capture runs on this thread: open the device, set 640 x 480
// YUYV unless it already delivers YUYV, map and queue the buffers, stream, take one frame,
// convert it to RGB888, stop, unmap, close, and call the frame callback exactly once (a null
// image after any failure). The device is held only during a capture.
//
// In a device sandbox, when the mapped device path is a regular image file (the board
// simulator writes the card's image there), that file is the frame.
class ImageCapture : public QThread, public ICamera
{
    Q_OBJECT

public:
    explicit ImageCapture(QString deviceName);
    ~ImageCapture() override;

    void setGetFunc(std::function<void(QImage &)> func) override;
    void startCapture() override;
    bool isDevRunning() override;
    void stopCapture() override;

    static const int kWidth = 640;
    static const int kHeight = 480;
    // Longest wait for the first frame after the stream started.
    static const int kFrameWaitMs = 3000;

protected:
    void run() override;

    // The driver calls, one place each so a test can stand in for the driver.
    virtual int sysOpen(const QByteArray &path, int flags);
    virtual int sysIoctl(int fd, unsigned long request, void *arg);
    virtual void *sysMmap(size_t length, int fd, off_t offset);
    virtual int sysMunmap(void *start, size_t length);
    // > 0 readable, 0 time-out, < 0 error.
    virtual int sysSelect(int fd, int timeoutMs);
    virtual int sysClose(int fd);

private:
    struct Buffer
    {
        void *start;
        quint32 length;
    };

    int openCamera(const QString &deviceName);
    int initCamera();
    int allocateBuf();
    int startStream();
    int stopStream();
    void captureImage(QImage &image);
    void captureFileImage(QImage &image);
    void freeBuf();
    void stopCamera();

    int m_fd = -1;
    int m_requestedBufCount = 3;
    Buffer *v4l2Buf = nullptr;
    QString m_deviceName;
    bool m_streaming = false;
    std::function<void(QImage &)> m_getFunc;

    quint32 m_grantedBufCount = 0;
    // The frame geometry the device reported (or accepted).
    quint32 m_width = kWidth;
    quint32 m_height = kHeight;
    quint32 m_bytesPerLine = kWidth * 2;
    bool m_fileFrame = false;
    QFuture<void> m_stopJob;
};
