// The platform's file traffic: offering software packages and card-lot code packages,
// "downloading" them into the device and asking for log archives, with broken downloads.
#include "CloudLinkKitFiles.h"

#include "CloudLinkKitJson.h"
#include "CloudLinkKitSim.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Where the library puts what it downloads (a device path) and where the platform keeps the
// packages it offers and the archives it received (sandbox paths).
const char kDownloadDir[] = "/opt/http_upgrade/";

QString sandbox(const QString &relative)
{
    const QString root = QString::fromLocal8Bit(qgetenv("MV410_SYSROOT"));
    return root.isEmpty() ? QString() : root + QLatin1Char('/') + relative;
}

QJsonObject failure(const QString &text)
{
    QJsonObject answer;
    answer[QStringLiteral("ok")] = false;
    answer[QStringLiteral("error")] = text;
    return answer;
}

void keepLine(const QString &file, const QJsonObject &line)
{
    const QString path = sandbox(QStringLiteral("var/cloud/") + file);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    QJsonObject stamped = line;
    stamped[QStringLiteral("time")] = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    if (out.open(QIODevice::WriteOnly | QIODevice::Append))
        out.write(QJsonDocument(stamped).toJson(QJsonDocument::Compact) + '\n');
}

// A file name the platform may use inside its folders.
bool plainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

// Copies the offered package into the device's download folder as the transfer mode says:
// "whole", "short" (the first half only), "broken" (bytes in the middle changed) or "stop"
// (the transfer stops half way; the download counts as failed). Answers the device path.
bool download(const QString &name, const QString &mode, QString &devicePath, QString &error)
{
    QFile source(sandbox(QStringLiteral("var/cloud/offers/") + name));
    if (!source.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("no offered file var/cloud/offers/") + name;
        return false;
    }
    QByteArray bytes = source.readAll();
    if (mode == QLatin1String("short") || mode == QLatin1String("stop")) {
        bytes.truncate(bytes.size() / 2);
    } else if (mode == QLatin1String("broken")) {
        for (int i = bytes.size() / 3; i < bytes.size() * 2 / 3; i += 7)
            bytes[i] = char(bytes.at(i) ^ 0x5A);
    } else if (mode != QLatin1String("whole")) {
        error = QStringLiteral("transfer mode: whole, short, broken or stop");
        return false;
    }
    devicePath = QString::fromLatin1(kDownloadDir) + name;
    const QString target = sandbox(devicePath.mid(1));
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        error = QStringLiteral("cannot write ") + target;
        return false;
    }
    return true;
}

QJsonObject call(CloudLinkKit *callbacks, const char *name, const QJsonObject &args)
{
    return CloudLinkKitJson::invoke(callbacks, QLatin1String(name), args);
}

QJsonObject out(const QJsonObject &answer)
{
    return answer.value(QStringLiteral("out")).toObject();
}

// offer upgrade NAME [MODE]: asks the device whether it wants the package, downloads it and
// tells the end of the download task.
QJsonObject offerUpgrade(CloudLinkKit *callbacks, const QStringList &words)
{
    const QString name = words.value(0);
    const QString mode = words.value(1, QStringLiteral("whole"));
    if (!plainName(name))
        return failure(QStringLiteral("offer upgrade NAME [whole|short|broken|stop]"));
    QJsonObject args;
    args[QStringLiteral("fileName")] = name;
    const QJsonObject asked = call(callbacks, "setUpdateFileDownloadState", args);
    QJsonObject answer;
    answer[QStringLiteral("ok")] = true;
    answer[QStringLiteral("package")] = name;
    answer[QStringLiteral("mode")] = mode;
    answer[QStringLiteral("wanted")] = asked.value(QStringLiteral("result")).toBool();
    answer[QStringLiteral("errorText")] = out(asked).value(QStringLiteral("errorText"));
    if (answer[QStringLiteral("wanted")].toBool()) {
        QString path;
        QString error;
        if (!download(name, mode, path, error))
            return failure(error);
        QJsonObject over;
        over[QStringLiteral("filePath")] = path;
        over[QStringLiteral("type")] =
            mode == QLatin1String("stop") ? int(UPGRADE_TASK_FAILED) : int(UPGRADE_TASK_DOWNLOADED);
        const QJsonObject told = call(callbacks, "notifyUpgradeTaskOver", over);
        answer[QStringLiteral("filePath")] = path;
        answer[QStringLiteral("staged")] = told.value(QStringLiteral("result")).toBool();
        answer[QStringLiteral("errorInfo")] = out(told).value(QStringLiteral("errorInfo"));
    }
    keepLine(QStringLiteral("upgrade-offers.jsonl"), answer);
    return answer;
}

// offer code NAME LOT RELEASE [MODE]: offers a card-lot code package of the lot, released on
// RELEASE (yyyy-MM-dd); a wanted package is downloaded and installed.
QJsonObject offerCode(CloudLinkKit *callbacks, const QStringList &words)
{
    const QString name = words.value(0);
    const QString lot = words.value(1);
    const QString release = words.value(2);
    const QString mode = words.value(3, QStringLiteral("whole"));
    if (!plainName(name) || lot.isEmpty() || release.isEmpty())
        return failure(QStringLiteral("offer code NAME LOT RELEASE [whole|short|broken|stop]"));
    QJsonObject item;
    item[QStringLiteral("fileName")] = name;
    item[QStringLiteral("m_version")] = name.section(QLatin1Char('-'), 1, 1);
    item[QStringLiteral("m_kitName")] = QStringLiteral("card-lot code");
    item[QStringLiteral("m_kitBatchNumber")] = QStringLiteral("Code") + lot;
    item[QStringLiteral("m_releaseDate")] = release;
    item[QStringLiteral("m_updateStatus")] = 0;
    const QJsonObject asked = call(callbacks, "getIsDownloadItemFileState", item);
    QJsonObject answer;
    answer[QStringLiteral("ok")] = true;
    answer[QStringLiteral("package")] = name;
    answer[QStringLiteral("mode")] = mode;
    answer[QStringLiteral("wanted")] = asked.value(QStringLiteral("result")).toBool();
    answer[QStringLiteral("errorInfo")] = out(asked).value(QStringLiteral("errorInfo"));
    if (answer[QStringLiteral("wanted")].toBool()) {
        QString path;
        QString error;
        if (!download(name, mode, path, error))
            return failure(error);
        answer[QStringLiteral("filePath")] = path;
        // A download that stopped is not handed to the device.
        if (mode != QLatin1String("stop")) {
            QJsonObject install;
            install[QStringLiteral("itemFileName")] = path;
            install[QStringLiteral("releaseDate")] = release;
            const QJsonObject done = call(callbacks, "updateItemFileToDatebase", install);
            answer[QStringLiteral("installed")] = done.value(QStringLiteral("result")).toBool();
            answer[QStringLiteral("installError")] = out(done).value(QStringLiteral("errorInfo"));
        }
    }
    keepLine(QStringLiteral("code-offers.jsonl"), answer);
    return answer;
}

// ask logs ID PATH...: asks for a log archive of the paths, keeps it in var/cloud/logs/ and
// tells the device to delete it.
QJsonObject askLogs(CloudLinkKit *callbacks, const QStringList &words)
{
    if (words.isEmpty())
        return failure(QStringLiteral("ask logs ID [PATH...]"));
    QJsonObject args;
    args[QStringLiteral("fileId")] = words.first();
    args[QStringLiteral("paths")] = QJsonArray::fromStringList(words.mid(1));
    const QJsonObject asked = call(callbacks, "getLogFile", args);
    const QJsonObject info = out(asked).value(QStringLiteral("info")).toObject();
    QJsonObject answer;
    answer[QStringLiteral("ok")] = true;
    answer[QStringLiteral("fileId")] = words.first();
    answer[QStringLiteral("result")] = asked.value(QStringLiteral("result"));
    answer[QStringLiteral("info")] = info;
    const QString fileName = info.value(QStringLiteral("fileName")).toString();
    const QString folder = info.value(QStringLiteral("filePath")).toString();
    if (asked.value(QStringLiteral("result")).toBool() && info.value(QStringLiteral("isOk")).toBool() &&
        plainName(fileName) && folder.startsWith(QLatin1Char('/'))) {
        const QString kept = sandbox(QStringLiteral("var/cloud/logs/") + fileName);
        QDir().mkpath(QFileInfo(kept).absolutePath());
        QFile::remove(kept);
        const bool copied = QFile::copy(sandbox(folder.mid(1) + fileName), kept);
        answer[QStringLiteral("received")] = copied;
        if (copied) {
            QJsonObject remove;
            remove[QStringLiteral("path")] = folder;
            remove[QStringLiteral("name")] = fileName;
            call(callbacks, "deleteLogFile", remove);
        }
    }
    keepLine(QStringLiteral("log-requests.jsonl"), answer);
    return answer;
}

} // namespace

namespace CloudLinkKitFiles {

QStringList commandHelp()
{
    return {QStringLiteral("offer upgrade NAME [whole|short|broken|stop] (NAME in var/cloud/offers/)"),
            QStringLiteral("offer code NAME LOT RELEASE [whole|short|broken|stop]"),
            QStringLiteral("ask logs ID [PATH...]")};
}

QJsonObject command(const QString &word, const QStringList &words)
{
    if (sandbox(QString()).isEmpty())
        return failure(QStringLiteral("no sandbox"));
    const QString what = words.value(0);
    const QStringList rest = words.mid(1);
    QJsonObject answer;
    CloudLinkKitSim::runOnLibraryThread([&](CloudLinkKit *callbacks) {
        if (!callbacks)
            answer = failure(QStringLiteral("no callback object registered"));
        else if (word == QLatin1String("offer") && what == QLatin1String("upgrade"))
            answer = offerUpgrade(callbacks, rest);
        else if (word == QLatin1String("offer") && what == QLatin1String("code"))
            answer = offerCode(callbacks, rest);
        else if (word == QLatin1String("ask") && what == QLatin1String("logs"))
            answer = askLogs(callbacks, rest);
        else
            answer = failure(commandHelp().join(QStringLiteral(" | ")));
    });
    return answer;
}

} // namespace CloudLinkKitFiles
