#include "Widget/Detect/HeaterWatch.h"

#include "ElecBox/ElecThreadCtrl.h"

#include <QCoreApplication>

HeaterWatch::HeaterWatch(ElecFrame::WidgetOPType slot, Handler handler) : m_gate(std::make_shared<Gate>())
{
    m_gate->handler = std::move(handler);
    std::shared_ptr<Gate> gate = m_gate;
    ElecThreadCtrl::getInstance()->elecFrame()->AddWidgetOPCallback(slot, [gate](WidgetParam param) {
        std::lock_guard<std::mutex> lock(gate->mutex);
        if (gate->handler)
            gate->handler(param);
    });
}

HeaterWatch::~HeaterWatch()
{
    disarm();
}

void HeaterWatch::disarm()
{
    std::lock_guard<std::mutex> lock(m_gate->mutex);
    m_gate->shown = false;
    m_gate->handler = nullptr;
}

QString HeaterWatch::timeoutMessage()
{
    return QStringLiteral("E017:") + QCoreApplication::translate("QObject", "加热超时，请拔卡重试或联系客服");
}

int HeaterWatch::status(const WidgetParam &param)
{
    bool ok = false;
    const int value = param.heatStatus.trimmed().toInt(&ok, 10);
    return ok ? value : -1;
}
