#pragma once

// Every record class of the database, with the ORM layer.
#include "Database/DeviceSelfCheckReport.h"
#include "Database/DoctorReport.h"
#include "Database/FaultInfoTable.h"
#include "Database/QCReport.h"
#include "Database/QRCodeTable.h"
#include "Database/ReferenceRangeTable.h"
#include "Database/TestReport.h"
#include "Database/User.h"
#include "Database/Version.h"
#include "Database/WirelessNetworkReport.h"

#include <QxOrm.h>
