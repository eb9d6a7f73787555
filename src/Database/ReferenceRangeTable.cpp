/*
 * Maps a reference range to its table row for QxOrm. The numbers start at zero, so a new record
 * has no usable range until it is filled.
 */
#include "ReferenceRangeTable.h"

QX_DEFINE_CLASS(ReferenceRangeTable)

ReferenceRangeTable::ReferenceRangeTable()
    : id(0), lowwerReference(0.0f), upperReference(0.0f), lowwerLimit(0.0f), upperLimit(0.0f), decPrecision(0)
{
}

ReferenceRangeTable::~ReferenceRangeTable() = default;

namespace qx {
template <> void register_class(QxClass<ReferenceRangeTable> &t)
{
    t.id(&ReferenceRangeTable::id, "id");
    t.data(&ReferenceRangeTable::mainItemName, "mainItemName");
    t.data(&ReferenceRangeTable::subItemName, "subItemName");
    // addAnimalRange names this column in its query text, so the two must change together.
    t.data(&ReferenceRangeTable::animalType, "animalType");
    t.data(&ReferenceRangeTable::lowwerReference, "lowwerReference");
    t.data(&ReferenceRangeTable::upperReference, "upperReference");
    t.data(&ReferenceRangeTable::lowwerLimit, "lowwerLimit");
    t.data(&ReferenceRangeTable::upperLimit, "upperLimit");
    t.data(&ReferenceRangeTable::decPrecision, "decPrecision");
    // Holds the unit as text, such as "s" or "g/L", despite its name.
    t.data(&ReferenceRangeTable::uint, "uint");
}
} // namespace qx
