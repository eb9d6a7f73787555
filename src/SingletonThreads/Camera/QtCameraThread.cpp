/*
 * Takes one still image per request through Qt's camera classes. The worker thread only posts
 * requestImage() to the thread that owns the camera objects; from there either an image or a
 * failure ends in deliver(), which calls the callback. m_pending marks a request as open from
 * startCapture() until deliver(), well beyond the short life of run().
 */
#include "SingletonThreads/Camera/QtCameraThread.h"

#include "Platform/Platform.h"
#include "log/log.h"

#include <QCamera>
#include <QCameraImageCapture>
#include <QCameraInfo>
#include <QTimer>
#include <QtConcurrent>

QtCameraThread::QtCameraThread(QString deviceName) : m_deviceName(std::move(deviceName))
{
    m_limit = new QTimer(this);
    m_limit->setSingleShot(true);
    m_limit->setInterval(kCaptureLimitMs);
    connect(m_limit, &QTimer::timeout, this, [this] { failCapture(QStringLiteral("no image in time")); });
    initCamera();
}

QtCameraThread::~QtCameraThread()
{
    // The stop job calls quit() and wait() on this object, so it has to finish before the object
    // goes away.
    m_stopJob.waitForFinished();
    wait();
}

void QtCameraThread::initCamera()
{
    LOG_INFO("main", QStringLiteral("QtCameraThread::initCamera"));
    // Qt's camera back ends enumerate the machine's own /dev; a device sandbox has no camera
    // for them.
    if (Platform::isSandbox()) {
        // m_camera stays null here and when the device is not found; requestImage() then answers
        // with a null image at once.
        LOG_INFO("main", QStringLiteral("QtCameraThread: no camera in the device sandbox"));
        return;
    }
    const QCameraInfo info(m_deviceName.toLatin1());
    if (info.isNull()) {
        LOG_INFO("main", QStringLiteral("QtCameraThread: camera %1 not found").arg(m_deviceName));
        return;
    }
    m_camera = new QCamera(info, this);
    m_imageCapture = new QCameraImageCapture(m_camera, this);
    connect(
        m_imageCapture, &QCameraImageCapture::imageCaptured, m_imageCapture,
        [this](int id, const QImage &preview) { onImageCaptured(id, preview); }, Qt::DirectConnection);
    connect(m_imageCapture,
            QOverload<int, QCameraImageCapture::Error, const QString &>::of(&QCameraImageCapture::error), this,
            [this](int, QCameraImageCapture::Error, const QString &text) { failCapture(text); });
    connect(m_camera, &QCamera::errorOccurred, this, [this](QCamera::Error) { failCapture(m_camera->errorString()); });
}

void QtCameraThread::setGetFunc(std::function<void(QImage &)> func)
{
    m_getFunc.swap(func);
}

void QtCameraThread::startCapture()
{
    LOG_INFO("main", QStringLiteral("QtCameraThread::startCapture"));
    // The exchange tests and sets in one step, so of two overlapping calls only one starts a
    // capture.
    if (m_pending.exchange(true))
        return;
    start();
}

bool QtCameraThread::isDevRunning()
{
    return isRunning() || m_pending;
}

void QtCameraThread::stopCapture()
{
    // Waiting happens on a pool thread, so the caller is not blocked.
    m_stopJob = QtConcurrent::run([this] {
        LOG_INFO("main", QStringLiteral("QtCameraThread::stopCapture"));
        quit();
        wait();
    });
}

void QtCameraThread::run()
{
    // The camera objects belong to the thread that built this object: ask there.
    QMetaObject::invokeMethod(
        this, [this] { requestImage(); }, Qt::QueuedConnection);
}

void QtCameraThread::requestImage()
{
    if (!m_camera || !m_imageCapture) {
        failCapture(QStringLiteral("camera not available"));
        return;
    }
    // Started before the camera, so a device that never responds is covered as well.
    m_limit->start();
    m_camera->start();
    if (m_imageCapture->capture(QString()) < 0)
        failCapture(m_imageCapture->errorString());
}

void QtCameraThread::onImageCaptured(int id, const QImage &preview)
{
    LOG_INFO("main", QStringLiteral("Capture image id:%1").arg(id));
    if (m_camera)
        m_camera->stop();
    QImage image = preview.copy();
    deliver(image);
}

void QtCameraThread::failCapture(const QString &why)
{
    // One fault can be reported by the error signals, by the result of capture() and by the timer;
    // after the first report the rest are ignored.
    if (!m_pending)
        return;
    LOG_INFO("main", QStringLiteral("QtCameraThread capture failed: ") + why);
    if (m_camera)
        m_camera->stop();
    QImage none;
    deliver(none);
}

void QtCameraThread::deliver(QImage &image)
{
    m_pending = false;
    // A QTimer may only be stopped in its own thread. AutoConnection calls directly there and
    // queues the call from any other thread.
    QMetaObject::invokeMethod(m_limit, "stop", Qt::AutoConnection);
    if (m_getFunc)
        m_getFunc(image);
}
