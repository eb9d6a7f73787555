/*
 * Checks the mean, deviation and variation figures of AlgorithmFunction and its straight-line and
 * quadratic fits against reference values obtained independently. Each test takes its rows from
 * the _data slot of the same name. Apart from the mean, results come back through reference
 * arguments, so where an untouched output matters the variables start at values that the check
 * would reject or recognise. The fits also return whether they could be made.
 */
#include "Analyse/Sample/AlgorithmFunction.h"
#include "TestSandbox.h"

#include <QtTest>

#include <cmath>

namespace {

// The tolerance is relative above 1 and absolute below it: with 1e-12, an expected 1000 allows
// 1e-9, while an expected 0.0095 allows 1e-12. This keeps an expected 0 testable. A NaN never
// passes, as its comparison is false.
bool near(double actual, double expected, double relTol = 1e-12)
{
    return std::fabs(actual - expected) <= relTol * std::max(1.0, std::fabs(expected));
}

} // namespace

class TestAlgorithmFunction : public QObject
{
    Q_OBJECT

private slots:
    // Expected values from Python's statistics.fmean and statistics.pstdev.
    void statistics_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("mean");
        QTest::addColumn<double>("sd");
        QTest::addColumn<double>("cv");
        // The deviation divides by n, not n - 1: the squares add up to 10, and the root of 10 / 5
        // is 1.414. The variation is a plain fraction, 1.414 / 3 = 0.471, not a percentage.
        QTest::newRow("ramp") << QList<double>{1, 2, 3, 4, 5} << 3.0 << 1.4142135623730951 << 0.47140452079103173;
        QTest::newRow("amplitudes") << QList<double>{612.5, 598.25, 605.0, 611.75} << 606.875 << 5.773051619377744
                                    << 0.009512752410921104;
        QTest::newRow("single") << QList<double>{42.0} << 42.0 << 0.0 << 0.0;
        // The sign of the mean is kept, so the variation is negative here: 0.816 / -2 = -0.408.
        // Code that compares it with an upper limit has to allow for that.
        QTest::newRow("negative") << QList<double>{-3.0, -1.0, -2.0} << -2.0 << 0.816496580927726 << -0.408248290463863;
        QTest::newRow("mixed") << QList<double>{1e3, 1e-3, 250.5, -7.25, 0.5, 333.0} << 262.79183333333333
                               << 355.74681457951556 << 1.3537209663904404;
        QTest::newRow("equal") << QList<double>{700.0, 700.0, 700.0} << 700.0 << 0.0 << 0.0;
    }
    void statistics()
    {
        QFETCH(QList<double>, values);
        QFETCH(double, mean);
        QFETCH(double, sd);
        QFETCH(double, cv);
        QVERIFY(near(AlgorithmFunction::getAvg(values), mean));
        // A deviation cannot be negative, so -1 would reveal an output that was never written.
        double s = -1.0;
        AlgorithmFunction::getStd(values, s);
        QVERIFY2(near(s, sd), qPrintable(QString::number(s, 'g', 17)));
        double m = 0.0;
        double c = -1.0;
        AlgorithmFunction::getCV(values, m, c);
        QVERIFY(near(m, mean));
        QVERIFY2(near(c, cv), qPrintable(QString::number(c, 'g', 17)));
    }

    // An empty list yields NaN in every output instead of a crash or a 0 that could pass for a
    // measurement. The variables start at 0, so the checks also prove that they were written.
    void emptyListHasNoMean()
    {
        QVERIFY(std::isnan(AlgorithmFunction::getAvg({})));
        double sd = 0.0;
        AlgorithmFunction::getStd({}, sd);
        QVERIFY(std::isnan(sd));
        double mean = 0.0;
        double cv = 0.0;
        AlgorithmFunction::getCV({}, mean, cv);
        QVERIFY(std::isnan(mean));
        QVERIFY(std::isnan(cv));
        // A zero mean gives no finite coefficient of variation, so no baseline window can pass.
        AlgorithmFunction::getCV({-1.0, 1.0}, mean, cv);
        QCOMPARE(mean, 0.0);
        QVERIFY(!std::isfinite(cv));
    }

    // Expected values from an exact rational solution of the normal equations.
    void linear_data()
    {
        QTest::addColumn<QList<double>>("x");
        QTest::addColumn<QList<double>>("y");
        QTest::addColumn<double>("slope");
        QTest::addColumn<double>("intercept");
        QTest::addColumn<double>("r2");
        QTest::newRow("two points") << QList<double>{0, 2} << QList<double>{1, 5} << 2.0 << 1.0 << 1.0;
        // Traced: the means are 1.5 and 2.75, the slope is 5.5 / 5 = 1.1 and the intercept 2.75 -
        // 1.1 * 1.5 = 1.1. The last column is the squared correlation, 5.5^2 / (5 * 8.75) = 0.691.
        QTest::newRow("four points") << QList<double>{0, 1, 2, 3} << QList<double>{1, 3, 2, 5} << 1.1 << 1.1
                                     << 0.6914285714285714;
        QTest::newRow("amplitude indexes")
            << QList<double>{1500, 1580, 1660, 1740, 1820} << QList<double>{0.05, 0.12, 0.31, 0.35, 0.52} << 0.0014625
            << -2.15775 << 0.9681046676096181;
    }
    void linear()
    {
        QFETCH(QList<double>, x);
        QFETCH(QList<double>, y);
        QFETCH(double, slope);
        QFETCH(double, intercept);
        QFETCH(double, r2);
        double k = 0, b = 0, r = 0;
        QVERIFY(AlgorithmFunction().LinearFitting(x, y, k, b, r));
        // Looser than the 1e-12 of the statistics, since with x around 1660 the intercept lies far
        // outside the data and magnifies rounding in the slope.
        QVERIFY2(near(k, slope, 1e-9), qPrintable(QString::number(k, 'g', 17)));
        QVERIFY2(near(b, intercept, 1e-9), qPrintable(QString::number(b, 'g', 17)));
        QVERIFY2(near(r, r2, 1e-9), qPrintable(QString::number(r, 'g', 17)));
    }

    void quadratic_data()
    {
        QTest::addColumn<QList<double>>("x");
        QTest::addColumn<QList<double>>("y");
        QTest::addColumn<double>("a2");
        QTest::addColumn<double>("a1");
        QTest::addColumn<double>("a0");
        QTest::addColumn<double>("r2");
        // y = 2x^2 - 3x + 1 through three points: exact.
        QTest::newRow("exact") << QList<double>{1, 2, 4} << QList<double>{0, 3, 21} << 2.0 << -3.0 << 1.0 << 1.0;
        // The same at the point indexes the clotting-time fit sees: y = 1e-6 x^2 - 2e-3 x + 0.5.
        QTest::newRow("exact at indexes")
            << QList<double>{1500, 1600, 1700} << QList<double>{-0.25, -0.14, -0.01} << 1e-6 << -2e-3 << 0.5 << 1.0;
        // The points are those of the last linear row. A quadratic can fit them no worse than a
        // line, and its R2 is 0.9694 against 0.9681.
        QTest::newRow("least squares") << QList<double>{1500, 1580, 1660, 1740, 1820}
                                       << QList<double>{0.05, 0.12, 0.31, 0.35, 0.52} << 5.580357142857143e-07
                                       << -0.00039017857142857143 << -0.6271696428571428 << 0.9693675489997979;
    }
    void quadratic()
    {
        QFETCH(QList<double>, x);
        QFETCH(QList<double>, y);
        QFETCH(double, a2);
        QFETCH(double, a1);
        QFETCH(double, a0);
        QFETCH(double, r2);
        double A = 0, B = 0, C = 0, R = 0;
        QVERIFY(AlgorithmFunction().QuadraticFitting(x, y, A, B, C, R));
        // Compare the curve, not only the coefficients: at large x tiny coefficient errors matter.
        for (int i = 0; i < x.size(); ++i) {
            // An error of 1e-9 in A alone would move the curve by about 0.003 at x = 1700, far
            // beyond the 1e-7 allowed. B and C are checked only through this sum.
            const double fitted = A * x[i] * x[i] + B * x[i] + C;
            // Taken from the reference coefficients and not from y, because a least squares curve
            // does not pass through its points.
            const double expected = a2 * x[i] * x[i] + a1 * x[i] + a0;
            QVERIFY2(std::fabs(fitted - expected) < 1e-7,
                     qPrintable(QString("at %1: %2 vs %3").arg(x[i]).arg(fitted).arg(expected)));
        }
        QVERIFY2(near(A, a2, 1e-5), qPrintable(QString::number(A, 'g', 17)));
        QVERIFY2(near(R, r2, 1e-7), qPrintable(QString::number(R, 'g', 17)));
    }

    // A line needs two points and a quadratic three. No row offers three complete pairs, so the
    // quadratic fit must refuse all of them, and lists of unequal length are refused by both.
    void tooFewPointsLeaveTheOutputs_data()
    {
        QTest::addColumn<QList<double>>("x");
        QTest::addColumn<QList<double>>("y");
        QTest::addColumn<bool>("linearOk");
        QTest::newRow("none") << QList<double>{} << QList<double>{} << false;
        QTest::newRow("one") << QList<double>{1} << QList<double>{2} << false;
        QTest::newRow("two") << QList<double>{1, 2} << QList<double>{2, 3} << true;
        QTest::newRow("sizes differ") << QList<double>{1, 2, 3} << QList<double>{2, 3} << false;
    }
    void tooFewPointsLeaveTheOutputs()
    {
        QFETCH(QList<double>, x);
        QFETCH(QList<double>, y);
        QFETCH(bool, linearOk);
        // Distinct start values, so an output that was overwritten or swapped on refusal is
        // noticed.
        double k = 7, b = 8, r = 9;
        QCOMPARE(AlgorithmFunction().LinearFitting(x, y, k, b, r), linearOk);
        if (!linearOk)
            QCOMPARE((QList<double>{k, b, r}), (QList<double>{7, 8, 9}));
        double A = 7, B = 8, C = 9, R = 10;
        QVERIFY(!AlgorithmFunction().QuadraticFitting(x, y, A, B, C, R));
        QCOMPARE((QList<double>{A, B, C, R}), (QList<double>{7, 8, 9, 10}));
    }
};

// The moc include below supplies the meta-object code through which QtTest finds the slots.
MV410_TEST_GUILESS_MAIN(TestAlgorithmFunction)
#include "tst_algorithmfunction.moc"
