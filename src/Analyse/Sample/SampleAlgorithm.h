#pragma once

#include "Analyse/Sample/ChannelParam.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

// Orderings of points (index, value).
bool pairFirstSort(const QPair<int, float> &a, const QPair<int, float> &b);  // by index
bool pairMaxSort(const QPair<int, float> &a, const QPair<int, float> &b);    // by value
bool pairSecondSort(const QPair<int, float> &a, const QPair<int, float> &b); // by value
bool pairMinSort(const QPair<int, float> &a, const QPair<int, float> &b);    // by value

// The structure of one channel's oscillating pressure signal: peaks, valleys, zero crossings,
// half-period amplitudes, the calm baseline and the end of the oscillation. Keeps no state between
// calls; the channel's state lives in the ChannelParam passed in.
class SampleAlgorithm
{
public:
    using PointList = QList<QPair<int, float>>;

    // Receives every log line; set it before using the analysis.
    std::function<void(QString)> logFunc;

    // Appends pt to list ch. The analysis reads a point's index as its position in the list, so a
    // gap in the indexes (lost records, or a first index above 0) is filled with points on the
    // straight line between its neighbours (the first value before the first point) and logged;
    // a point whose index is not after the last one is dropped and logged. Returns false when pt
    // was dropped or ch is not a list position.
    bool addChannelMapData(int ch, QList<QList<ChannelRawData>> &lists, QPair<int, float> pt);
    // out = every point of list ch; start is not used and nothing is filtered.
    void pairMedianFilter(int ch, int start, QList<QList<ChannelRawData>> lists, PointList &out);

    void findAllPeakValley(int ch, PointList pts, ChannelParam &param);
    QPair<int, float> findPeak(const PointList &pts, QPair<int, float> prePeak, QPair<int, float> preValley);
    QPair<int, float> findValley(const PointList &pts, QPair<int, float> prePeak, QPair<int, float> preValley);
    QPair<int, float> findZeroUp(const PointList &pts, QPair<int, float> prePeak, QPair<int, float> preValley);
    QPair<int, float> findZeroDown(const PointList &pts, QPair<int, float> prePeak, QPair<int, float> preValley);
    void getPrePeakValley(const ChannelParam &param, QPair<int, float> &prePeak, QPair<int, float> &preValley);
    void syncPeakValley(PointList &peaks, PointList &zeroUps, PointList &zeroDowns, PointList &valleys);
    void calcStartPoint(PointList pts, ChannelParam &param);

    PointList findAllAmplitude(PointList peaks, PointList valleys, PointList zeroUps, PointList zeroDowns);
    void getAmpliAvg(PointList &ampli);
    int getPeridCount(PointList a, PointList b);
    bool findCVLessThan2_5(int n, PointList ampli, int w, double &avg, int &pos);

    void isChannelStop(int ch, ChannelParam &param);
    bool isAllChEnd(int n, QList<ChannelParam> list);
    void printfPairList(QString title, PointList pts);

private:
    void log(const QString &text) const
    {
        if (logFunc)
            logFunc(text);
    }
};
