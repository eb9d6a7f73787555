#pragma once

#include <QDate>
#include <QSharedPointer>
#include <QString>
#include <QThread>

class QRCodeTable;

// Installs card-lot codes (calibration files) from the root folder of a USB stick into
// QRCodeTable, one row per lot. An archive is "Code<lot>-<version>.zip" holding a
// "<archive base name>*.dat" file: the code text in hexadecimal, a carriage return and the MD5
// digest of that hexadecimal text. Of several archives of one lot the highest version number
// (the version text without "V" and ".") is installed; a lot's stored code is replaced only by
// one with a later code date.
//
// One import per start; it ends with exactly one sigImportMsg: 0 and the success text (the
// caller then reboots), or 1 and the text of the first failure.
class InstallCodeThread : public QThread
{
    Q_OBJECT

public:
    static InstallCodeThread *getInstance();

    // Starts an import; a start while one runs does nothing.
    void startThread();

    void installCode();
    // Installs one archive; every failure has already been reported by sigImportMsg.
    bool install(QString zipPath, QString usbPath);
    // True when newDate is later than the stored row's code date; otherwise reports the refusal.
    bool isCodeNew(QDate newDate, QSharedPointer<QRCodeTable> row);

signals:
    void sigImportMsg(int type, QString msg);
    void sigBarRange(int range);
    void sigImporting(int count);

protected:
    void run() override;

private:
    InstallCodeThread() = default;
    InstallCodeThread(const InstallCodeThread &) = delete;
    InstallCodeThread &operator=(const InstallCodeThread &) = delete;
};
