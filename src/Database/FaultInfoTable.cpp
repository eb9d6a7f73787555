/*
 * Maps a fault to its table row for QxOrm. A new fault starts as an unsolved, unsent Stop fault of
 * the InsertCardSelfCheck kind, so the code that raises it must set whatever differs.
 */
#include "FaultInfoTable.h"

QX_DEFINE_CLASS(FaultInfoTable)

FaultInfoTable::FaultInfoTable()
    : fault_id(0), checkType(DeviceSelfCheckReport::InsertCardSelfCheck), faultLevel(Stop), isSolve(false),
      isSendCloud(false)
{
}

FaultInfoTable::~FaultInfoTable() = default;

namespace qx {
template <> void register_class(QxClass<FaultInfoTable> &t)
{
    t.id(&FaultInfoTable::fault_id, "fault_id");
    t.data(&FaultInfoTable::checkType, "checkType");
    t.data(&FaultInfoTable::faultCode, "faultCode");
    t.data(&FaultInfoTable::faultDesc, "faultDesc");
    t.data(&FaultInfoTable::faultLevel, "faultLevel");
    t.data(&FaultInfoTable::occurTime, "occurTime");
    t.data(&FaultInfoTable::resolutionTime, "resolutionTime");
    t.data(&FaultInfoTable::isSolve, "isSolve");
    t.data(&FaultInfoTable::isSendCloud, "isSendCloud");
    // Several faults may share one report, so the key is kept on the fault's side.
    t.relationManyToOne(&FaultInfoTable::check_id, "check_id");
}
} // namespace qx
