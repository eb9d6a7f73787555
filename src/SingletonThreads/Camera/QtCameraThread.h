#pragma once

#include "SingletonThreads/Camera/ICamera.h"

#include <QFuture>
#include <QString>
#include <QThread>

#include <atomic>

class QCamera;
class QCameraImageCapture;
class QTimer;

// The card camera on Qt Multimedia (QCamera and QCameraImageCapture), an alternative to
// ImageCapture behind ICamera. A capture starts the camera and asks for one still image; the
// image, or a null image when the camera fails, refuses or stays silent for kCaptureLimitMs,
// goes to the callback exactly once. The camera objects live on the thread that built this
// object, and every call to them is made there.
class QtCameraThread : public QThread, public ICamera
{
    Q_OBJECT

public:
    explicit QtCameraThread(QString deviceName);
    ~QtCameraThread() override;

    void setGetFunc(std::function<void(QImage &)> func) override;
    void startCapture() override;
    // True from startCapture() until the callback has been called.
    bool isDevRunning() override;
    void stopCapture() override;

    // The still-image handler: stops the camera and hands a deep copy of the image on.
    void onImageCaptured(int id, const QImage &preview);

    static const int kCaptureLimitMs = 3000;

protected:
    void run() override;

private:
    void initCamera();
    void requestImage();
    void failCapture(const QString &why);
    void deliver(QImage &image);

    QCamera *m_camera = nullptr;
    std::function<void(QImage &)> m_getFunc;
    QString m_deviceName;
    QCameraImageCapture *m_imageCapture = nullptr;

    std::atomic<bool> m_pending{false};
    QTimer *m_limit = nullptr;
    QFuture<void> m_stopJob;
};
