/*
 * Produces the next pid text and keeps the last one in the INI file. pidAutoNumber picks the
 * starting point by `type`: the stored pid, the pid passed in, or a fresh 0001. It does not store
 * what it returns, so a later type 0 call continues only from what rememberPreviousPid has
 * written.
 */
#include "Config/Config.h"

#include "log/log.h"

namespace {

const char *const kGroup = "Personalise";

// The ID after `id`: its last four characters count up, the text before them stays.
// An all-zero number would be refused by the sample input, so 9999 is followed by 0001.
QString successorOf(const QString &id)
{
    // P0199 splits into P and 0199 and gives P0200. A tail that is not a number reads as 0, so AB
    // gives AB0001.
    const QString digits = id.right(4);
    const QString head = id.size() < 4 ? id : id.left(id.size() - 4);
    const int next = digits.toInt() + 1;
    QString number = (QStringLiteral("000") + QString::number(next)).right(4);
    if (number == QLatin1String("0000"))
        number = QStringLiteral("0001");
    return head + number;
}

} // namespace

QString Config::pidAutoNumber(const QString &pid, int type)
{
    LOG_INFO("main", QStringLiteral("pidAutoNumber pid:%1").arg(pid));
    LOG_INFO("main", QStringLiteral("pidAutoNumber type:%1").arg(type));
    const int numberType = readIniPara(kGroup, "PidNumberType", 0, INIT_INI_PATH);
    LOG_INFO("main", QStringLiteral("PidNumberType:%1").arg(numberType));
    if (numberType != 0)
        return QString();

    switch (type) {
    case 0: {
        const int startUpType = readIniPara(kGroup, "PidStartUpType", 0, INIT_INI_PATH);
        const QString previous = readIniPara(kGroup, "PreviousPid", "", INIT_INI_PATH);
        const QString prefix = readIniPara(kGroup, "PidPrefix", "", INIT_INI_PATH);
        LOG_INFO("main", QStringLiteral("PidStartUpType:%1").arg(startUpType));
        LOG_INFO("main", QStringLiteral("previousPid:%1").arg(previous));
        LOG_INFO("main", QStringLiteral("prefix:%1").arg(prefix));
        // The prefix goes only before a fresh start; a stored pid is continued as it stands, even
        // if PidPrefix has changed since.
        if (startUpType == 0 || previous.isEmpty())
            return prefix + QStringLiteral("0001");
        return successorOf(previous);
    }
    case 1:
        return successorOf(pid);
    case 2: {
        const QString prefix = readIniPara(kGroup, "PidPrefix", "", INIT_INI_PATH);
        LOG_INFO("main", QStringLiteral("prefix:%1").arg(prefix));
        // With the stored pid emptied, type 0 starts at 0001 as well, whatever PidStartUpType
        // says, until another pid is stored.
        writeIniPara(kGroup, {QStringLiteral("PreviousPid")}, {QString()}, INIT_INI_PATH);
        return prefix + QStringLiteral("0001");
    }
    default:
        return QStringLiteral("0001");
    }
}

void Config::rememberPreviousPid(const QString &pid)
{
    writeIniPara(kGroup, {QStringLiteral("PreviousPid")}, {pid}, INIT_INI_PATH);
}
