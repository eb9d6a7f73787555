/*
 * Makes QxOrm build its description of each record class, which runs that class's register_class.
 */
#include "DbTable.h"

#include "Database/DbRecords.h"

void registerDbClasses()
{
    // A local static is initialised once, even when several threads arrive together; later calls
    // only pass over it.
    static const bool registered = [] {
        qx::QxClass<Version>::getSingleton();
        qx::QxClass<TestReport>::getSingleton();
        qx::QxClass<QCReport>::getSingleton();
        qx::QxClass<DoctorReport>::getSingleton();
        qx::QxClass<DeviceSelfCheckReport>::getSingleton();
        qx::QxClass<WirelessNetworkReport>::getSingleton();
        qx::QxClass<ReferenceRangeTable>::getSingleton();
        qx::QxClass<FaultInfoTable>::getSingleton();
        qx::QxClass<QRCodeTable>::getSingleton();
        qx::QxClass<User>::getSingleton();
        return true;
    }();
    Q_UNUSED(registered)
}
