#pragma once

#include <QList>

// Plain numerics of the measurement: mean, population standard deviation, coefficient of
// variation and least-squares straight lines and parabolas. No state.
class AlgorithmFunction
{
public:
    // Sum in list order divided by the count. An empty list has no mean: the result is NaN.
    static double getAvg(const QList<double> &v);
    // Population standard deviation (NaN for an empty list).
    static void getStd(const QList<double> &v, double &sd);
    // mean = getAvg(v), cv = population standard deviation / mean, as a ratio (0.025 is 2.5 %).
    // A mean of 0 gives an infinite or NaN cv; an empty list gives NaN for both.
    static void getCV(const QList<double> &v, double &mean, double &cv);

    // Least-squares line y = slope * x + intercept; r2 = 1 - SSres / SStot.
    // Fewer than 2 points or lists of different sizes: false, outputs unchanged.
    bool LinearFitting(QList<double> x, QList<double> y, double &slope, double &intercept, double &r2);
    // Least-squares parabola y = a2 * x^2 + a1 * x + a0; r2 = SSreg / SStot.
    // Fewer than 3 points or lists of different sizes: false, outputs unchanged.
    bool QuadraticFitting(QList<double> x, QList<double> y, double &a2, double &a1, double &a0, double &r2);
};
