#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The access codes of the service screens. The program keeps no code as text: each level has a
// setting in [DeviceOption] of init.ini holding one or more salted digests
// "pbkdf2-sha256$<iterations>$<salt hex>$<digest hex>" (PBKDF2-HMAC-SHA256 of the code's UTF-8
// bytes, a 32-byte digest), separated by blanks; an absent or malformed setting takes the
// built-in digests of the codes service staff have always typed. A typed code is compared with
// every digest of every level, each in constant time, so the time taken says nothing about it.
namespace AccessCode {

enum Level
{
    None = 0,
    Basic,      // advanced maintenance, basic tiles
    Full,       // advanced maintenance, every tile
    Production, // the production page
};

// The ini keys of the three levels (group DeviceOption).
QString settingKey(Level level);
// The digests in force for a level (the setting, or the built-in ones).
QStringList digests(Level level);
// The level a code opens; None for any other text (compared exactly: no trimming, case counts).
Level levelOf(const QString &code);

// One stored digest for `code` with the given salt and iteration count.
QString makeDigest(const QString &code, const QByteArray &salt, int iterations);
// Whether `code` matches the stored digest; false for a malformed one.
bool matches(const QString &code, const QString &digest);

} // namespace AccessCode

// Counts wrong codes in a row: after kMaxFailures of them every try is refused for kLockMs.
// The clock (milliseconds, steady) can be given for tests; by default a monotonic timer.
class AccessCodeGate
{
public:
    enum Outcome
    {
        Open,    // a right code: `level` says which
        Wrong,   // a wrong code, counted
        Refused, // tried while locked: not looked at
    };

    static constexpr int kMaxFailures = 5;
    static constexpr int kLockMs = 30000;

    explicit AccessCodeGate(std::function<qint64()> clock = {});

    Outcome check(const QString &code, AccessCode::Level &level);
    // Milliseconds left of a lock; 0 when the next try is looked at.
    qint64 lockRemainingMs() const;

private:
    std::function<qint64()> m_clock;
    int m_failures = 0;
    qint64 m_lockedUntil = 0;
    bool m_locked = false;
};
