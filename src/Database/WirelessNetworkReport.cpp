/*
 * Maps WirelessNetworkReport to QxOrm with id as its key; a new object starts with id 0, and its
 * texts and connect time stay empty until they are set.
 */
#include "WirelessNetworkReport.h"

QX_DEFINE_CLASS(WirelessNetworkReport)

WirelessNetworkReport::WirelessNetworkReport() : id(0) {}

WirelessNetworkReport::~WirelessNetworkReport() = default;

namespace qx {
template <> void register_class(QxClass<WirelessNetworkReport> &t)
{
    t.id(&WirelessNetworkReport::id, "id");
    t.data(&WirelessNetworkReport::networkName, "networkName");
    t.data(&WirelessNetworkReport::password, "password");
    t.data(&WirelessNetworkReport::connectTime, "connectTime");
}
} // namespace qx
