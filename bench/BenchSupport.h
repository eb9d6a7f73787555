#pragma once

// What the benches share: their sandbox check, the --runs argument and the median.

#include "TestSandbox.h"

#include <QStringList>
#include <QVector>

#include <algorithm>
#include <cstdio>

namespace bench {

inline bool sandboxReady(const TestSandbox &sandbox)
{
    if (sandbox.isReady())
        return true;
    std::fprintf(stderr, "no device sandbox could be made\n");
    return false;
}

// 0 when nothing tried to leave the sandbox, else 1 (with the attempts on standard error).
inline int sandboxVerdict(const TestSandbox &sandbox)
{
    const QStringList escapes = sandbox.escapes();
    if (escapes.isEmpty())
        return 0;
    std::fprintf(stderr, "the program tried to leave the sandbox:\n%s\n", qPrintable(escapes.join('\n')));
    return 1;
}

// The value after "--runs", at least 1; `fallback` without one.
inline int runsArgument(const QStringList &args, int fallback)
{
    const int at = args.indexOf(QStringLiteral("--runs"));
    return at >= 0 && at + 1 < args.size() ? std::max(1, args.at(at + 1).toInt()) : fallback;
}

inline double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

} // namespace bench
