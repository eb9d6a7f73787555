/*
 * Runs a card scan from trigger to answer. startScan() clears the previous code and the try
 * counter and starts the camera, whose callback brings the frame back to getCameraImage() on the
 * capture thread. There the frame is saved, then decoded, and the outcome is a signal or one
 * delayed second attempt. The last code is read and written under its own mutex, and the try
 * counter is atomic, because the starting thread and the capture thread both touch them.
 */
#include "SingletonThreads/Camera/QRCodeSingleton.h"

#include "Config/Config.h"
#include "Global/TestVarSingleton.h"
#include "Platform/Platform.h"
#include "SingletonThreads/Camera/ImageCapture.h"
#include "log/log.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTimer>

#include "Util/file/MVFileInterface.h"

#include <algorithm>

#include <dmtx.h>

namespace {

const char *const kImageFolder = "/root/MV410/IMG";
const int kImageLimit = 100;

} // namespace

// The scanner belongs to the thread that makes the first call, and queued retries run in that
// thread's event loop.
QRCodeSingleton *QRCodeSingleton::getInstance()
{
    static QRCodeSingleton instance;
    return &instance;
}

QRCodeSingleton::QRCodeSingleton() : m_camera(new ImageCapture(QStringLiteral("/dev/video0")))
{
    // Set before any capture can start, so the first frame already finds its receiver.
    m_camera->setGetFunc([this](QImage &image) { getCameraImage(image); });
}

QRCodeSingleton::~QRCodeSingleton()
{
    delete m_camera;
    m_camera = nullptr;
}

QString QRCodeSingleton::bypassCode()
{
    // Lot 1071BG0612 (coagulation platform, project 07 "APTT-PT-Fib-TT1-TT2", citrated whole
    // blood, made 2023-07-06, 12 months), eleven calibration groups, code date 2023-07-06.
    return QStringLiteral("1071BG0612"
                          "110000100000100000"
                          "110000100000"
                          "110000100000100000100000"
                          "110000100000"
                          "20230706");
}

QString QRCodeSingleton::lastCode() const
{
    QMutexLocker lock(&m_lastCodeLock);
    return m_lastCode;
}

void QRCodeSingleton::setLastCode(const QString &code)
{
    QMutexLocker lock(&m_lastCodeLock);
    m_lastCode = code;
}

void QRCodeSingleton::startScan()
{
    // Cleared ahead of the bypass branch too, so lastCode() stays empty after a bypassed scan.
    setLastCode(QString());
    if (TestVarSingleton::getInstance()->closeCamera) {
        // Results of such a scan carry the built-in code, not the card's: every one is logged.
        LOG_INFO("main", QStringLiteral("CameraCannel: camera bypass on, answered with the built-in card code ") +
                             bypassCode());
        emit sigSendCode(bypassCode());
        return;
    }
    LOG_INFO("main", QStringLiteral("startScan"));
    // Reset here and not in startCamera(), because the retry also goes through startCamera() and
    // would otherwise get a fresh allowance each time.
    m_tryCount = 0;
    startCamera();
}

void QRCodeSingleton::startCamera()
{
    LOG_INFO("main", QStringLiteral("startCamera"));
    // A retry may arrive while the previous capture run is still winding down, so this polls until
    // the camera reports idle.
    while (m_camera->isDevRunning())
        Config::msSleep(1000);
    m_camera->startCapture();
}

void QRCodeSingleton::stopCamera()
{
    LOG_INFO("main", QStringLiteral("stopCamera"));
    m_camera->stopCapture();
}

// A null image from a failed capture takes the same path: nothing is saved, the decode gives an
// empty text, and it uses up a try like an unreadable frame.
void QRCodeSingleton::getCameraImage(QImage &image)
{
    saveImage(image);
    const QString code = dataMatrixDecode(image);
    if (!code.isEmpty()) {
        // Stored before the signal, so a directly connected receiver already sees the new value in
        // lastCode().
        setLastCode(code);
        emit sigSendCode(code);
        return;
    }
    // fetch_add returns the old value: the first failure reads 0 and schedules a retry, the second
    // reads 1 and reports the failure.
    const int tries = m_tryCount.fetch_add(1);
    if (tries <= 0) {
        // The retry runs on the scanner's own (GUI) thread.
        QMetaObject::invokeMethod(
            this, [this] { QTimer::singleShot(kRetryDelayMs, Qt::PreciseTimer, this, [this] { startCamera(); }); },
            Qt::QueuedConnection);
    } else {
        emit sigScanCodeFail();
    }
}

void QRCodeSingleton::saveImage(const QImage &image)
{
    LOG_INFO("main", QStringLiteral("saveImage"));
    const QImage copy = image;
    if (copy.isNull()) {
        LOG_INFO("main", QStringLiteral("image.isNull"));
        return;
    }
    const QString name = QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")) + ".png";
    copy.save(Platform::path(QString::fromLatin1(kImageFolder) + '/' + name), "PNG", 100);
    MVFileInterface::delFolderOlderFile(kImageLimit, QString::fromLatin1(kImageFolder), QStringLiteral("*.png"), false);
    Config::sync();
}

QString QRCodeSingleton::dataMatrixDecode(const QImage &image)
{
    LOG_INFO("main", QStringLiteral("dataMatrixDecode"));
    QString result;
    if (image.isNull()) {
        LOG_INFO("main", QStringLiteral("img.isNull"));
        return result;
    }
    QImage work = image.copy();
    // A mono image is converted twice: to ARGB32 here, then to RGB888 by the default case below.
    if (work.format() == QImage::Format_Mono) {
        work = work.convertToFormat(QImage::Format_ARGB32);
        LOG_INFO("main", QString::fromUtf8("convertToFormat： ") + QString::number(int(work.format())));
    }
    // libdmtx reads R,G,B bytes or grey bytes; every other layout is brought to R,G,B first.
    int pack = DmtxPack24bppRGB;
    int bytesPerPixel = 3;
    switch (work.format()) {
    case QImage::Format_RGB888:
        break;
    case QImage::Format_Grayscale8:
        pack = DmtxPack8bppK;
        bytesPerPixel = 1;
        break;
    case QImage::Format_Indexed8:
        work = work.convertToFormat(QImage::Format_Grayscale8);
        pack = DmtxPack8bppK;
        bytesPerPixel = 1;
        break;
    default:
        work = work.convertToFormat(QImage::Format_RGB888);
        break;
    }

    // An absolute deadline, fixed once before the search begins.
    DmtxTime timeout = dmtxTimeAdd(dmtxTimeNow(), kDecodeLimitMs);
    // libdmtx keeps this pointer and does not copy the pixels, so work must stay alive and
    // unchanged until dmtxImageDestroy().
    DmtxImage *img = dmtxImageCreate(work.bits(), work.width(), work.height(), pack);
    if (!img) {
        LOG_INFO("main", QStringLiteral("imgdtx == NULL"));
        return result;
    }
    // QImage aligns rows to 4 bytes while libdmtx assumes packed rows. An RGB row 642 pixels wide
    // has 1926 bytes of data but takes 1928, so the padding is 2; at 640 pixels it is 0.
    const int rowPad = work.bytesPerLine() - work.width() * bytesPerPixel;
    if (rowPad > 0)
        dmtxImageSetProp(img, DmtxPropRowPadBytes, rowPad);
    DmtxDecode *dec = dmtxDecodeCreate(img, 1);
    if (!dec) {
        LOG_INFO("main", QStringLiteral("imgdtx == NULL"));
        dmtxImageDestroy(&img);
        return result;
    }
    DmtxRegion *reg = dmtxRegionFindNext(dec, &timeout);
    DmtxMessage *msg = nullptr;
    // The deadline is checked first, so a region found too late is not decoded and the result
    // stays empty.
    if (dmtxTimeExceeded(timeout)) {
        LOG_INFO("main", QStringLiteral("dmtxTimeExceeded  time out"));
    } else if (reg) {
        msg = dmtxDecodeMatrixRegion(dec, reg, DmtxUndefined);
        if (msg) {
            QByteArray bytes(reinterpret_cast<const char *>(msg->output), int(msg->outputIdx));
            // The text ends at the first zero byte, so the bytes "AB", 0, "C" give "AB".
            const int zero = bytes.indexOf('\0');
            if (zero >= 0)
                bytes.truncate(zero);
            result = QString::fromUtf8(bytes);
            LOG_INFO("main", QStringLiteral("decodeStr:") + result);
        }
    }
    // Released in reverse order of creation, as the decoder still refers to the image.
    if (msg)
        dmtxMessageDestroy(&msg);
    if (reg)
        dmtxRegionDestroy(&reg);
    dmtxDecodeDestroy(&dec);
    dmtxImageDestroy(&img);
    return result;
}
