/*
 * Picks the highest version of each lot's calibration archive on a USB stick and stores its code
 * in the database, on a worker thread. installCode first works from file names alone to choose one
 * archive per lot, then hands each choice to install, which unpacks, checks, parses and saves it.
 * A false result from install or isCodeNew means the failure text has already been sent, so the
 * run just ends there. Lots saved before a failure stay saved, as each one is written on its own.
 */
#include "SingletonThreads/Copy/InstallCodeThread.h"

#include "Config/Config.h"
#include "Database/QRCodeTable.h"
#include "Platform/Platform.h"
#include "Util/QRCode/QRCodeTool.h"
#include "Util/file/MVFileInterface.h"
#include "log/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPair>
#include <QTemporaryDir>

namespace {

const int kUdiskWaitMs = 2000;
const int kUnzipLimitMs = 120000;
const int kLotKeyLength = 14; // "Code" and the 10-character card lot
const int kCodeDateLength = 8;

// The digest line of a verified code file (its second piece).
QString storedDigest(const QString &datPath)
{
    QByteArray data;
    if (!MVFileInterface::readSmallFile(datPath, MVFileInterface::kSmallFileLimit, data))
        return QString();
    // Content such as "ABCD\r1234" splits into two pieces and "1234" is returned. Without a
    // carriage return there is a single piece and the result is empty. The value goes only into
    // the log line of a finished install.
    const QList<QByteArray> pieces = data.split('\r');
    return pieces.size() >= 2 ? QString::fromLatin1(pieces.at(1)) : QString();
}

} // namespace

InstallCodeThread *InstallCodeThread::getInstance()
{
    static InstallCodeThread instance;
    return &instance;
}

void InstallCodeThread::startThread()
{
    start();
}

void InstallCodeThread::run()
{
    LOG_INFO("main", QStringLiteral("InstallCodeThread start"));
    installCode();
    LOG_INFO("main", QStringLiteral("InstallCodeThread end"));
}

void InstallCodeThread::installCode()
{
    const QString uPath = MVFileInterface::getUdiskPath(kUdiskWaitMs);
    if (uPath.isEmpty()) {
        LOG_INFO("main", QStringLiteral("uPath.isEmpty()"));
        emit sigImportMsg(1, tr("找不到U盘,请检查U盘!"));
        return;
    }
    const QStringList codeList =
        MVFileInterface::findFile(uPath, QStringLiteral("Code"), QStringLiteral("*.zip"), false);
    if (codeList.isEmpty()) {
        LOG_INFO("main", QStringLiteral("codeList.isEmpty()"));
        emit sigImportMsg(1, tr("未找到定标文件"));
        return;
    }
    emit sigBarRange(codeList.size());

    // Lot key -> (version number, archive), in ascending lot key order.
    QMap<QString, QPair<uint, QString>> newest;
    for (const QString &path : codeList) {
        const QFileInfo info(path);
        const QString completeName = info.completeBaseName();
        LOG_INFO("main", QStringLiteral("completeName:") + completeName);
        // One refused name ends the whole import. This happens before the first call of install,
        // so no lot has been changed yet.
        if (!MVFileInterface::isSafeFileName(info.fileName())) {
            LOG_INFO("main", QStringLiteral("archive name refused:") + info.fileName());
            emit sigImportMsg(1, tr("定标文件名错误"));
            return;
        }
        // "CodeAB12345678-V1.02" gives the key "CodeAB12345678", so all versions of that lot meet
        // under one map entry.
        const QString key = completeName.left(kLotKeyLength);
        LOG_INFO("main", QStringLiteral("code:") + key);
        const QStringList infoList = completeName.split('-');
        if (infoList.size() < 2) {
            LOG_INFO("main", QStringLiteral("infoList.size() < 2"));
            emit sigImportMsg(1, tr("定标文件名错误"));
            return;
        }
        const QString version = infoList.at(1);
        LOG_INFO("main", QStringLiteral("version:") + version);
        // The version becomes a plain number for comparing: "V1.02" loses the V and the dot and
        // gives 102. Text that still is no number gives 0, so such an archive wins only if its lot
        // has no higher one.
        QString digits = version;
        digits.remove('V').remove('.');
        const uint verInt = digits.toUInt();
        LOG_INFO("main", QStringLiteral("verInt:%1").arg(verInt));
        // The comparison is strict: of two archives with the same lot and number, the one listed
        // first stays.
        const auto found = newest.find(key);
        if (found == newest.end())
            newest.insert(key, qMakePair(verInt, path));
        else if (verInt > found.value().first)
            found.value() = qMakePair(verInt, path);
    }

    int installed = 0;
    for (auto it = newest.cbegin(); it != newest.cend(); ++it) {
        // install has sent its failure text by now. Another signal here would break the rule of
        // one sigImportMsg per run.
        if (!install(it.value().second, uPath))
            return;
        emit sigImporting(++installed);
    }
    emit sigImportMsg(0, tr("导入成功,仪器即将重启"));
}

// All checks come before the save, so a refused archive leaves the lot's row as it was. The method
// is public and repeats the name checks instead of relying on installCode.
bool InstallCodeThread::install(QString zipPath, QString usbPath)
{
    LOG_INFO("main", QStringLiteral("install:") + zipPath);
    if (zipPath.isEmpty()) {
        LOG_INFO("main", QStringLiteral("fileName is empty"));
        emit sigImportMsg(1, tr("定标文件名错误"));
        return false;
    }
    const QFileInfo zipInfo(zipPath);
    const QString baseName = zipInfo.completeBaseName();
    if (!MVFileInterface::isSafeFileName(zipInfo.fileName())) {
        LOG_INFO("main", QStringLiteral("archive name refused:") + zipInfo.fileName());
        emit sigImportMsg(1, tr("定标文件名错误"));
        return false;
    }
    const QStringList infoList = baseName.split('-');
    if (infoList.size() < 2) {
        LOG_INFO("main", QStringLiteral("infoList.size() < 2"));
        emit sigImportMsg(1, tr("定标文件名错误"));
        return false;
    }
    const QString version = infoList.at(1);
    LOG_INFO("main", QStringLiteral("version:") + version);

    // A code archive holds files of a few hundred bytes; one that would unpack to more is refused
    // before anything is unpacked.
    if (!MVFileInterface::zipMembersWithin(zipPath, MVFileInterface::kSmallFileLimit)) {
        LOG_INFO("main", QStringLiteral("md5 failed"));
        emit sigImportMsg(1, tr("定标文件错误"));
        return false;
    }
    // Unpacked into a private folder of our own, never onto the stick.
    QTemporaryDir work(Platform::path(QStringLiteral("/tmp")) + QStringLiteral("/MV410Code-XXXXXX"));
    // With -o unzip overwrites without asking; nobody could answer a prompt here.
    const QStringList command = {QStringLiteral("unzip"), QStringLiteral("-o"), Platform::path(zipPath),
                                 QStringLiteral("-d"), work.path()};
    // isValid is tested first, so unzip is not started when the temporary folder could not be
    // created.
    if (!work.isValid() || !Config::upzipArgvInThread({command}, kUnzipLimitMs)) {
        LOG_INFO("main", QStringLiteral("unzip %1 failed").arg(command.join(' ')));
        emit sigImportMsg(1, tr("解压定标文件失败"));
        return false;
    }
    Q_UNUSED(usbPath)
    LOG_INFO("main", QStringLiteral("unzipDir %1").arg(work.path()));
    LOG_INFO("main", QStringLiteral("nameStart %1").arg(baseName));

    const QStringList datList = MVFileInterface::findFile(work.path(), baseName, QStringLiteral("*.dat"), true);
    if (datList.isEmpty()) {
        LOG_INFO("main", QStringLiteral("Not find dat file"));
        emit sigImportMsg(1, tr("定标压缩文件错误"));
        return false;
    }
    // Further matches are ignored. The file lives in the folder of work, which is deleted when
    // install returns, so everything read from it has to be read before that.
    const QString datFile = datList.first();
    LOG_INFO("main", QStringLiteral("datFileName:") + datFile);

    QString code;
    if (!MVFileInterface::chkQRCodeFile(datFile, code)) {
        LOG_INFO("main", QStringLiteral("md5 failed"));
        emit sigImportMsg(1, tr("定标文件错误"));
        return false;
    }
    LOG_INFO("main", QStringLiteral("newQrcode:") + code);

    TestCardQRcodeInfo card;
    // The result is not acted on yet: lot and code date are worked out first, so that one log line
    // can show which of the three caused a refusal.
    const bool parsed = QRCodeTool().parseQRcode(code, card);
    card.printAll();
    LOG_INFO("main", QStringLiteral("carLot:") + card.cardLot);
    // The last 8 characters of the code are read as year, month and day. Anything that is no real
    // date gives an invalid QDate, which is refused below.
    const QDate newProDate = QDate::fromString(code.right(kCodeDateLength), QStringLiteral("yyyyMMdd"));
    LOG_INFO("main", QStringLiteral("newProDate:") + newProDate.toString(QStringLiteral("yyyyMMdd")));
    // A code the card pages could not use must not replace a good one.
    if (!parsed || card.cardLot.isEmpty() || !newProDate.isValid()) {
        LOG_INFO("main", QStringLiteral("code refused: parsed %1 lot \"%2\" code date \"%3\"")
                             .arg(parsed)
                             .arg(card.cardLot, code.right(kCodeDateLength)));
        emit sigImportMsg(1, tr("定标文件错误"));
        return false;
    }

    QList<QSharedPointer<QRCodeTable>> rows;
    // A failed query must not pass for an unknown lot, which would lead to a new row; hence the
    // error test before looking at rows.
    if (QRCodeTable::fetchByLot(card.cardLot, rows).type() != QSqlError::NoError) {
        LOG_INFO("main", QStringLiteral("sql find failed"));
        emit sigImportMsg(1, tr("数据库操作错误"));
        return false;
    }
    QSharedPointer<QRCodeTable> row;
    if (rows.isEmpty()) {
        row = QSharedPointer<QRCodeTable>::create();
    } else {
        // A known lot reuses its fetched row, so fields not assigned below keep the values read. A
        // new lot has no stored date to beat and skips isCodeNew.
        row = rows.first();
        if (!isCodeNew(newProDate, row))
            return false;
    }
    row->qrCode = code;
    row->uVersion = version;
    row->cardLot = card.cardLot;
    // This is the date isCodeNew compares with at the next import of the lot.
    row->produdctionDate = newProDate;
    // addMonths falls back to the last day of a shorter month: a start on 31 January with 1 month
    // of validity ends on 28 or 29 February.
    row->effectivenDate = QDate::fromString(card.startDate, QStringLiteral("yyyyMMdd")).addMonths(card.validityMonths);
    if (qx::dao::save(row).type() != QSqlError::NoError) {
        LOG_INFO("main", QStringLiteral("sql save failed"));
        emit sigImportMsg(1, tr("数据库操作错误"));
        return false;
    }
    LOG_INFO("main", QStringLiteral("card-lot code installed: lot %1 version %2 md5 %3")
                         .arg(card.cardLot, version, storedDigest(datFile)));
    return true;
}

// An equal date counts as not newer, so importing the same code a second time is refused with the
// message below.
bool InstallCodeThread::isCodeNew(QDate newDate, QSharedPointer<QRCodeTable> row)
{
    // A null row and a row without a valid date are treated alike: any valid new date wins over
    // them.
    const QDate stored = row ? row->produdctionDate : QDate();
    // A date that is not valid is earlier than every valid date.
    const bool newer = newDate.isValid() && (!stored.isValid() || stored < newDate);
    if (newer)
        return true;
    LOG_INFO("main", QStringLiteral("Code date older"));
    emit sigImportMsg(1, tr("定标文件版本低，无法导入"));
    return false;
}
