// The one place where the fault bookkeeping reaches the status lamp.

#include "Util/result/ErrorCodeInterface.h"

#include "LedBox/LedThreadCtrl.h"
#include "log/log.h"

void ErrorCodeInterface::setStatusLamp(int status)
{
    LOG_INFO("main", QStringLiteral("statusLamp:%1").arg(status));
    LedThreadCtrl::getInstance()->ledFrame()->setHorseLEDColor(LedFrame::HorseLampStatus(status));
}
