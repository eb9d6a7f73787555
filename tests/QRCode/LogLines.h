#pragma once

#include "log/log.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

// The messages written to the "main" log since the last mark(), without their
// "[time] [level] [thread] [file:line] " prefix. Starts the logging on first use.
class LogLines
{
public:
    LogLines()
    {
        if (mv410log::currentLogFolder().isEmpty())
            spdlog_init();
        mark();
    }
    void mark() { m_offset = readAll().size(); }
    QStringList messages() const
    {
        QString text = QString::fromUtf8(readAll().mid(m_offset));
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        static const QRegularExpression head(
            QStringLiteral("^\\[[^\\]]*\\] \\[[^\\]]*\\] \\[thread \\d+\\] \\[[^\\]]*\\] "),
            QRegularExpression::MultilineOption);
        QStringList out;
        // A message may hold line feeds: a line without the prefix continues the one before.
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch m = head.match(line);
            if (m.hasMatch())
                out.append(line.mid(m.capturedLength()));
            else if (!out.isEmpty())
                out.last() += QLatin1Char('\n') + line;
        }
        return out;
    }
    // Index of the first message at or after `from` that starts with `prefix`, or -1.
    int find(const QString &prefix, int from = 0) const
    {
        const QStringList all = messages();
        for (int i = from; i < all.size(); ++i)
            if (all.at(i).startsWith(prefix))
                return i;
        return -1;
    }
    bool contains(const QString &prefix) const { return find(prefix) >= 0; }

private:
    QByteArray readAll() const
    {
        QFile f(mv410log::currentLogFolder() + QStringLiteral("/main.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int m_offset = 0;
};
