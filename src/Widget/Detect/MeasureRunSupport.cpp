#include "Widget/Detect/MeasureRunSupport.h"

#include "Widget/Dialog/DialogForm.h"
#include "Widget/RedefineWidget/CircularProgessBar.h"
#include "log/log.h"

#include <QThread>

namespace MeasureRunSupport {

void styleRing(CircularProgessBar *ring)
{
    DialogForm::styleRing(ring);
}

QString percentText(int n, int total)
{
    const float x = float(n) / float(total) * 100.0f;
    QString text = QString::number(x, 'f', 1);
    text.replace(text.size() - 2, 2, QStringLiteral("%"));
    return text;
}

bool endPreviousRun(QThread *thread, const std::function<void()> &stop, int waitMs, const QString &name)
{
    if (!thread->isRunning())
        return true;
    LOG_INFO("main", name + QStringLiteral(" still running: asked to stop"));
    stop();
    if (thread->wait(unsigned(waitMs))) {
        LOG_INFO("main", name + QStringLiteral(" ended"));
        return true;
    }
    LOG_INFO("main", name + QStringLiteral(" still running after %1 ms").arg(waitMs));
    return false;
}

} // namespace MeasureRunSupport
