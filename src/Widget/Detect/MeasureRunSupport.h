#pragma once

#include <QString>

#include <functional>

class CircularProgessBar;
class QThread;

// What the patient and QC testing pages share around a measurement run.
namespace MeasureRunSupport {

// How long a run still going at the start of the next one may take to end once asked to stop.
constexpr int kPreviousRunWaitMs = 5000;

// Gives a testing page's ring its look (white discs, red arc and text, dashed background arc).
void styleRing(CircularProgessBar *ring);
// The ring text for tick `n` of `total`: the percentage with one decimal, cut to its whole part,
// and "%".
QString percentText(int n, int total);
// A measurement thread still running from an earlier run is asked to stop (`stop`) and waited
// for at most `waitMs`; it then ends its run as usual. Never terminated. `name` heads the log
// lines. False when it is still running after the wait.
bool endPreviousRun(QThread *thread, const std::function<void()> &stop, int waitMs, const QString &name);

} // namespace MeasureRunSupport
