/*
 * Maps DoctorReport to its table for QxOrm; the quoted names are the column names, so a changed
 * one no longer matches an existing table.
 */
#include "DoctorReport.h"

QX_DEFINE_CLASS(DoctorReport)

DoctorReport::DoctorReport() : id(0), isDefaultUser(false) {}

DoctorReport::~DoctorReport() = default;

namespace qx {
template <> void register_class(QxClass<DoctorReport> &t)
{
    t.id(&DoctorReport::id, "id");
    t.data(&DoctorReport::doctorName, "doctorName");
    t.data(&DoctorReport::doctorType, "doctorType");
    t.data(&DoctorReport::isDefaultUser, "isDefaultUser");
}
} // namespace qx
