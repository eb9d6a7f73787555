#include "Global/AccessCode.h"

#include "Config/Config.h"
#include "log/log.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>

namespace AccessCode {

namespace {

const int kDigestBytes = 32;
const int kMinIterations = 1000;
const int kMaxIterations = 1000000;

// The built-in digests, one list per level.
const char *const kBasicDigests = "pbkdf2-sha256$10000$9d4b7736b3c2986a0c383b5835e69fab$"
                                  "3b481bc1294944b1102a950fe7224efd88a556b72ac92df68834baa3ebd4b99e";
const char *const kFullDigests = "pbkdf2-sha256$10000$06cb57b2996808c0100027f8bc81c99f$"
                                 "c99e48a87d8ff303b5f18631becd965a18bd7abbacd554f700be666efb407476";
const char *const kProductionDigests = "pbkdf2-sha256$10000$16c7d4001c945d842798b4156c19ccaa$"
                                       "7ddefdb5280c0e59814e76f2df8bdd42c3fd19c1c37a50e6799a7c13631fb009 "
                                       "pbkdf2-sha256$10000$2d95018c8a3eb6465245a1a56a23e9f3$"
                                       "064992754044ff8e28c8e6ba719117b1535479cbd8717327e4adf24da2fbe0a5 "
                                       "pbkdf2-sha256$10000$a856aa9399a666ca13ab33238ce9f805$"
                                       "efbd3d4e0295fc367631a2f8f12f007ee9690cc017a98c8758c6abe779537e61";

struct Parsed
{
    int iterations = 0;
    QByteArray salt;
    QByteArray digest;
};

bool parse(const QString &text, Parsed &out)
{
    static const QRegularExpression form(
        QStringLiteral("^pbkdf2-sha256\\$([0-9]{1,7})\\$((?:[0-9a-f]{2}){8,64})\\$([0-9a-f]{64})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    out.iterations = m.captured(1).toInt();
    if (out.iterations < kMinIterations || out.iterations > kMaxIterations)
        return false;
    out.salt = QByteArray::fromHex(m.captured(2).toLatin1());
    out.digest = QByteArray::fromHex(m.captured(3).toLatin1());
    return out.digest.size() == kDigestBytes;
}

QByteArray derive(const QString &code, const QByteArray &salt, int iterations)
{
    const QByteArray pass = code.toUtf8();
    QByteArray out(kDigestBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(pass.constData(), pass.size(), reinterpret_cast<const unsigned char *>(salt.constData()),
                          salt.size(), iterations, EVP_sha256(), out.size(),
                          reinterpret_cast<unsigned char *>(out.data())) != 1)
        return QByteArray();
    return out;
}

const char *builtIn(Level level)
{
    switch (level) {
    case Basic:
        return kBasicDigests;
    case Full:
        return kFullDigests;
    case Production:
        return kProductionDigests;
    case None:
        break;
    }
    return "";
}

QStringList split(const QString &text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

} // namespace

QString settingKey(Level level)
{
    switch (level) {
    case Basic:
        return QStringLiteral("AdvancedCodeBasic");
    case Full:
        return QStringLiteral("AdvancedCodeFull");
    case Production:
        return QStringLiteral("ProductionCode");
    case None:
        break;
    }
    return QString();
}

QStringList digests(Level level)
{
    const QStringList stored = split(Config::readIniPara(QStringLiteral("DeviceOption"), settingKey(level), QString(),
                                                         QStringLiteral(INIT_INI_PATH)));
    if (stored.isEmpty())
        return split(QString::fromLatin1(builtIn(level)));
    Parsed parsed;
    for (const QString &one : stored) {
        if (!parse(one, parsed)) {
            LOG_INFO("main",
                     QStringLiteral("%1 holds no valid digest list, using the built-in one").arg(settingKey(level)));
            return split(QString::fromLatin1(builtIn(level)));
        }
    }
    return stored;
}

QString makeDigest(const QString &code, const QByteArray &salt, int iterations)
{
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(derive(code, salt, iterations).toHex()));
}

bool matches(const QString &code, const QString &digest)
{
    Parsed parsed;
    if (!parse(digest, parsed))
        return false;
    const QByteArray derived = derive(code, parsed.salt, parsed.iterations);
    return derived.size() == kDigestBytes &&
           CRYPTO_memcmp(derived.constData(), parsed.digest.constData(), kDigestBytes) == 0;
}

Level levelOf(const QString &code)
{
    // Every digest is tried, also after a match, so that the time taken is the same for all codes.
    Level found = None;
    for (Level level : {Basic, Production, Full}) {
        for (const QString &digest : digests(level)) {
            if (matches(code, digest) && found == None)
                found = level;
        }
    }
    return found;
}

} // namespace AccessCode

AccessCodeGate::AccessCodeGate(std::function<qint64()> clock) : m_clock(std::move(clock))
{
    if (!m_clock) {
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        m_clock = [timer] { return timer->elapsed(); };
    }
}

qint64 AccessCodeGate::lockRemainingMs() const
{
    if (!m_locked)
        return 0;
    return qMax<qint64>(0, m_lockedUntil - m_clock());
}

AccessCodeGate::Outcome AccessCodeGate::check(const QString &code, AccessCode::Level &level)
{
    level = AccessCode::None;
    if (m_locked) {
        if (lockRemainingMs() > 0)
            return Refused;
        m_locked = false;
        m_failures = 0;
    }
    level = AccessCode::levelOf(code);
    if (level != AccessCode::None) {
        m_failures = 0;
        return Open;
    }
    if (++m_failures >= kMaxFailures) {
        m_locked = true;
        m_lockedUntil = m_clock() + kLockMs;
        LOG_INFO("main",
                 QStringLiteral("access code: %1 wrong entries, locked for %2 s").arg(m_failures).arg(kLockMs / 1000));
    }
    return Wrong;
}
