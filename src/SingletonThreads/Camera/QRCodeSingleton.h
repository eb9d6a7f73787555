#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

class ICamera;

// The code scanner: one camera frame (a second one when the first holds no readable code),
// saved as a PNG in /root/MV410/IMG and decoded as a Data Matrix. Every scan ends in exactly one
// of sigSendCode(text) and sigScanCodeFail(). Signals of a camera scan come from the capture
// thread; with the camera bypass on, sigSendCode(bypassCode()) is emitted inside startScan().
class QRCodeSingleton : public QObject
{
    Q_OBJECT

public:
    static QRCodeSingleton *getInstance();

    void startScan();
    void startCamera();
    void stopCamera();

    // The frame callback, on the capture thread.
    void getCameraImage(QImage &image);
    void saveImage(const QImage &image);
    // The first Data Matrix of the image, or an empty text; bounded by kDecodeLimitMs.
    QString dataMatrixDecode(const QImage &image);

    // The text of the last successful camera decode; empty from the start of every scan.
    // Safe from any thread.
    QString lastCode() const;

    // The complete four-item card code reported while the camera is bypassed.
    static QString bypassCode();

    static const int kDecodeLimitMs = 1000;
    static const int kRetryDelayMs = 500;

signals:
    void sigSendCode(QString code);
    void sigScanCodeFail();

private:
    QRCodeSingleton();
    ~QRCodeSingleton() override;
    QRCodeSingleton(const QRCodeSingleton &) = delete;
    QRCodeSingleton &operator=(const QRCodeSingleton &) = delete;

    void setLastCode(const QString &code);

    std::atomic<int> m_tryCount{0};
    ICamera *m_camera = nullptr;
    mutable QMutex m_lastCodeLock;
    QString m_lastCode;
};
