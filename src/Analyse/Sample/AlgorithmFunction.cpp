/*
 * Computes means, spreads and least-squares fits from lists of doubles. Both fits build a matrix
 * with a column of ones followed by rising powers of x and solve it through normalEquations(), so
 * the coefficients come back with the constant term first. The spread functions build on getAvg()
 * and pass its NaN for an empty list on.
 */
#include "Analyse/Sample/AlgorithmFunction.h"

#include <Eigen/Dense>

#include <cmath>
#include <limits>

namespace {

// beta = (X^T X)^-1 X^T y with the general inverse (LU with partial pivoting).
Eigen::VectorXd normalEquations(const Eigen::MatrixXd &X, const Eigen::VectorXd &y)
{
    // The inverse exists only if the x values differ enough: a line needs two distinct ones, a
    // parabola three.
    const Eigen::MatrixXd xtx = X.transpose() * X;
    return xtx.inverse() * X.transpose() * y;
}

Eigen::VectorXd toVector(const QList<double> &v)
{
    Eigen::VectorXd out(v.size());
    for (int i = 0; i < v.size(); ++i)
        out(i) = v.at(i);
    return out;
}

} // namespace

double AlgorithmFunction::getAvg(const QList<double> &v)
{
    if (v.isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    double sum = 0.0;
    for (double d : v)
        sum += d;
    return sum / v.size();
}

void AlgorithmFunction::getStd(const QList<double> &v, double &sd)
{
    if (v.isEmpty()) {
        sd = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    const double mean = getAvg(v);
    double sum = 0.0;
    for (double d : v)
        sum += (d - mean) * (d - mean);
    // Divides by n, not n - 1: the values 1 and 3 give a deviation of 1.
    sd = std::sqrt(sum / v.size());
}

void AlgorithmFunction::getCV(const QList<double> &v, double &mean, double &cv)
{
    double sd = 0.0;
    mean = getAvg(v);
    getStd(v, sd);
    cv = sd / mean;
}

bool AlgorithmFunction::LinearFitting(QList<double> x, QList<double> y, double &slope, double &intercept, double &r2)
{
    if (x.size() < 2 || y.size() != x.size())
        return false;
    const int n = x.size();
    Eigen::MatrixXd X(n, 2);
    for (int i = 0; i < n; ++i) {
        X(i, 0) = 1.0;
        X(i, 1) = x.at(i);
    }
    const Eigen::VectorXd Y = toVector(y);
    const Eigen::VectorXd beta = normalEquations(X, Y);
    // For x = 0, 1, 2 and y = 1, 3, 5 this gives slope 2 and intercept 1.
    slope = beta(1);
    intercept = beta(0);
    const Eigen::VectorXd fitted = X * beta;
    const double mean = Y.mean();
    const double ssRes = (Y - fitted).squaredNorm();
    const double ssTot = (Y.array() - mean).matrix().squaredNorm();
    // Constant y values make ssTot 0 and r2 not finite, while the slope can still be used.
    r2 = 1.0 - ssRes / ssTot;
    return true;
}

bool AlgorithmFunction::QuadraticFitting(QList<double> x, QList<double> y, double &a2, double &a1, double &a0,
                                         double &r2)
{
    if (x.size() < 3 || y.size() != x.size())
        return false;
    const int n = x.size();
    Eigen::MatrixXd X(n, 3);
    for (int i = 0; i < n; ++i) {
        X(i, 0) = 1.0;
        X(i, 1) = x.at(i);
        X(i, 2) = x.at(i) * x.at(i);
    }
    const Eigen::VectorXd Y = toVector(y);
    const Eigen::VectorXd beta = normalEquations(X, Y);
    a2 = beta(2);
    a1 = beta(1);
    a0 = beta(0);
    const Eigen::VectorXd fitted = X * beta;
    const double mean = Y.mean();
    const double ssReg = (fitted.array() - mean).matrix().squaredNorm();
    const double ssTot = (Y.array() - mean).matrix().squaredNorm();
    // For a least-squares fit with a constant term this equals 1 - SSres / SStot apart from
    // rounding.
    r2 = ssReg / ssTot;
    return true;
}
