/*
 * Carries one measurement run from board records to results. init() resets the per-run state,
 * getRawData() takes records through the m_board callbacks and reports each arrival to the stream
 * watch, and calcResultEnd() keeps the outcome before signalling it. Measured values become
 * results in calcEquResult(), which picks coefficients by item name and evaluates them with
 * calculateFunction(); adjResult() can then correct the second result by card lot. A value of -1
 * stands for "no result" through all of these steps.
 */
#include "Analyse/Sample/AlgorithmApiImpl.h"

#include "Global/TestVarSingleton.h"
#include "log/log.h"

#include <QLocale>
#include <QStringList>
#include <QtMath>

#include <cmath>

AlgorithmApiImpl::AlgorithmApiImpl() : QObject(nullptr), m_board(AlgorithmBoardAccess::controllerBoard())
{
    // Queued connections need the type known to the meta-type system under this name before
    // sigAlgorithmEnd can carry it to another thread.
    qRegisterMetaType<ResutlParam>("ResutlParam");
}

void AlgorithmApiImpl::init()
{
    // Both record stores start empty, otherwise the window and stage checks would judge records of
    // two runs together.
    rtCheckDataList.clear();
    statusDataMap = QMap<int, QList<SampleRawData>>();
    for (int stage = 2; stage <= 5; ++stage)
        statusDataMap.insert(stage, QList<SampleRawData>());
    // A new watch for each run, built from the restart callback m_board holds at this point, so
    // the board access has to be in place before init().
    m_streamWatch = RecordStreamWatch(m_board.boardRestarts);
    m_streamWatch.start();
    m_streamFaultLogged = false;
}

void AlgorithmApiImpl::initParam(QList<ChannelParam> &list)
{
    list.clear();
    for (int ch = 0; ch < 4; ++ch) {
        const QString item = TestVarSingleton::getInstance()->sampleVar.qrCodeInfo.itemName;
        const bool fib = item == QLatin1String("Fib") || item == QLatin1String("FIB");
        ChannelParam param;
        // The list index is the channel. With Fib all four channels get 0.25; with other items
        // channels 0 and 1 get 0.4 and channels 2 and 3 get 0.25.
        param.thValue = fib ? 0.25 : (ch < 2 ? 0.4 : 0.25);
        param.thValueStop = 0.1;
        param.thJumpCh = 0.2;
        param.thResult = 0.2;
        list.append(param);
    }
}

void AlgorithmApiImpl::algoLog(QString text)
{
    LOG_INFO("algo", text);
}

bool AlgorithmApiImpl::getRawData(SampleRawData &record)
{
    // An unset callback counts as an empty queue. The watch hears only of records really taken, so
    // empty polls are not arrivals.
    if (!m_board.takeRecord || !m_board.takeRecord(record))
        return false;
    m_streamWatch.recordArrived();
    return true;
}

// Can be polled: the code is returned on each call for which the watch reports one, but the log
// entry is written once per init().
QString AlgorithmApiImpl::checkRecordStream()
{
    QString why;
    const QString code = m_streamWatch.check(&why);
    if (!code.isEmpty() && !m_streamFaultLogged) {
        m_streamFaultLogged = true;
        algoLog(QStringLiteral("record stream broken: %1: %2").arg(why, code));
    }
    return code;
}

// Reference ranges, limits and units are formed with the results, not by the measurement.
bool AlgorithmApiImpl::getSubRefRange(QString subItem, QString &text)
{
    // The text stays as the caller passed it although the call reports success; the limit and unit
    // getters behave the same way.
    Q_UNUSED(subItem)
    Q_UNUSED(text)
    return true;
}

bool AlgorithmApiImpl::getSubLimit(QString subItem, QString &text)
{
    return getSubRefRange(subItem, text);
}

bool AlgorithmApiImpl::getSubUint(QString subItem, QString &text)
{
    return getSubRefRange(subItem, text);
}

void AlgorithmApiImpl::calcResultEnd(ResutlParam param)
{
    algoLog("calcResultEnd");
    // Stored before the signal goes out, so a directly connected slot already finds it in
    // lastResult().
    resultParam = param;
    emit sigAlgorithmEnd(param);
}

bool AlgorithmApiImpl::stopTestChannel(int channel)
{
    algoLog(QString("stopTestChannel:%1").arg(channel));
    // Channels count from 0 here and from 1 at the board: channel 0 stops board channel 1.
    return m_board.stopChannel ? m_board.stopChannel(channel + 1) : false;
}

// Replaces the four channel values with results. The list is emptied first and stays empty when
// false is returned, so a caller that still needs the measured values must keep its own copy.
bool AlgorithmApiImpl::calcEquResult(QList<double> &values)
{
    algoLog("AlgorithmApiImpl::calcEquResult");
    const QList<double> tempPoints = values;
    values.clear();

    const SampleTestVar &test = TestVarSingleton::getInstance()->sampleVar;
    const QString itemName = test.qrCodeInfo.itemName;
    const QList<float> p = test.qrCodeInfo.parameterVec;
    const QStringList names = itemName.split('-', Qt::KeepEmptyParts);

    if (tempPoints.size() != 4) {
        algoLog(QString("tempPoints.size():%1 != 4").arg(tempPoints.size()));
        return false;
    }
    const auto x = [&tempPoints](int ch) { return float(tempPoints.at(ch)); };
    float y = -1.0f;
    QList<double> results;

    // Eleven coefficients are needed, up to p[10]: three for the APTT parabola and two for each of
    // the other four sub-items.
    if (itemName == QLatin1String("APTT-PT-Fib-TT1-TT2") && p.size() > 10) {
        results.append(calculateFunction(names.at(0), {p[0], p[1], p[2]}, x(0), y));
        results.append(calculateFunction(names.at(1), {p[3], p[4]}, x(1), y));
        // The third result depends on the animal: Fib from channel 2, or for a cat TT2 from
        // channel 3, the same reading that gives TT1 next. The result order therefore differs from
        // the order of the names.
        if (test.animalType != eCat)
            results.append(calculateFunction(names.at(2), {p[5], p[6]}, x(2), y));
        else
            results.append(calculateFunction(names.at(4), {p[9], p[10]}, x(3), y));
        results.append(calculateFunction(names.at(3), {p[7], p[8]}, x(3), y));
    } else if (itemName == QLatin1String("APTT-PT") && p.size() > 4) {
        const bool aptt = names.at(0) == QLatin1String("APTT");
        const bool pt = names.at(1) == QLatin1String("PT");
        // Each sub-item is measured twice, with channels 0 and 3 for APTT and 1 and 2 for PT, so
        // the results read APTT, PT, PT, APTT.
        results.append(aptt ? calculateFunction(names.at(0), {p[0], p[1], p[2]}, x(0), y) : -1.0);
        results.append(pt ? calculateFunction(names.at(1), {p[3], p[4]}, x(1), y) : -1.0);
        results.append(pt ? calculateFunction(names.at(1), {p[3], p[4]}, x(2), y) : -1.0);
        results.append(aptt ? calculateFunction(names.at(0), {p[0], p[1], p[2]}, x(3), y) : -1.0);
    } else if (itemName == QLatin1String("Fib") && p.size() > 3) {
        const QString fib = QStringLiteral("Fib");
        // Channels 0 and 1 share the first coefficient pair, channels 2 and 3 the second.
        results.append(calculateFunction(fib, {p[0], p[1]}, x(0), y));
        results.append(calculateFunction(fib, {p[0], p[1]}, x(1), y));
        results.append(calculateFunction(fib, {p[2], p[3]}, x(2), y));
        results.append(calculateFunction(fib, {p[2], p[3]}, x(3), y));
    } else {
        algoLog(QString("itemName:%1;parameterVector.size():%2").arg(itemName).arg(p.size()));
        return false;
    }
    values = results;
    return true;
}

float AlgorithmApiImpl::calculateFunction(QString name, QList<float> coefficients, float x, float &y)
{
    algoLog(QString("AlgorithmApiImpl::calculateFunction:%1").arg(name));
    // A channel that ended in an error has a time of -1.0, which must pass through as -1 and not
    // enter an equation.
    if (x < 0) {
        y = -1.0f;
        return -1.0f;
    }
    if (coefficients.size() < 2)
        return 0.0f;
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    if (coefficients.size() <= 3) {
        a = coefficients.at(0);
        b = coefficients.at(1);
        c = coefficients.size() == 3 ? coefficients.at(2) : 0.0f;
    }
    algoLog(QString("a ") + QString::number(a, 'g', 6) + " b " + QString::number(b, 'g', 6) + " c " +
            QString::number(c, 'g', 6));

    if (name == QLatin1String("PT") || name == QLatin1String("TT1")) {
        y = a * x + b;
        algoLog(" Y=a*X+b ");
    } else if (name == QLatin1String("APTT")) {
        y = float(a * qPow(double(x), 2) + double(b * x) + c);
        algoLog(" Y=a *qPow(X,2)+b*X+c ");
    } else if (name == QLatin1String("Fib") || name == QLatin1String("TT2")) {
        // A straight line in log-log space: a = 5, b = -1 and x = 10 give exp(5 - 2.303), about
        // 14.8. At x = 0 the logarithm is minus infinity, so a negative b makes y infinite, which
        // the finiteness test below turns into -1.
        y = float(qExp(a + b * qLn(double(x))));
        algoLog(" Y =qExp(a+b*qLn(X)) ");
    }
    algoLog(QString(" X ") + QString::number(x, 'g', 6) + " Y " + QString::number(y, 'g', 6));
    if (!std::isfinite(y)) {
        algoLog(QString("%1 value is not a finite number: no result").arg(name));
        y = -1.0f;
    }
    algoLog(QString("%1 value:%2").arg(name, QString::number(y, 'g', QLocale::FloatingPointShortest)));
    return y;
}

void AlgorithmApiImpl::adjResult(QVariant cardLot, QList<double> &results)
{
    algoLog("AlgorithmApiImpl::adjResult");
    if (!cardLot.isValid() || results.size() < 2)
        return;
    // In both items that include PT, calcEquResult() puts it at index 1.
    const double pt = results.at(1);
    algoLog("ptValue:" + QString::number(pt, 'g', 6));
    const QString lot = cardLot.toString();
    algoLog("cardLot:" + lot);

    struct Adjustment
    {
        const char *lot;
        double factor;
        double offset;
    };
    // Linear corrections by exact lot text; a lot not listed keeps its value. For lot 1041AL3112 a
    // PT of 10 becomes 0.75 * 10 + 7 = 14.5.
    static const Adjustment table[] = {
        {"1041AL3112", 0.75, 7.0}, {"1042AL2912", 1.0, 5.0},  {"1072BA0312", 1.0, 5.0},
        {"1071AK0112", 1.0, 0.0},  {"1071BA0512", 0.75, 8.0}, {"1071BA2912", 0.75, 6.0},
    };
    double value = pt;
    // Negative values skip the table, because a correction would make the -1 marker look like a
    // real result: 0.75 * -1 + 7 = 6.25.
    if (!std::isfinite(pt)) {
        value = -1.0;
    } else if (pt >= 0) {
        for (const Adjustment &adj : table) {
            if (lot == QLatin1String(adj.lot)) {
                value = adj.factor * pt + adj.offset;
                break;
            }
        }
    }
    algoLog("ptValue:" + QString::number(value, 'g', 6));
    results[1] = value;
}
