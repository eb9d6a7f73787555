#include "QRCodeTable.h"

QX_DEFINE_CLASS(QRCodeTable)

QRCodeTable::QRCodeTable() : id(0) {}

QRCodeTable::~QRCodeTable() = default;

namespace qx {
template <> void register_class(QxClass<QRCodeTable> &t)
{
    t.id(&QRCodeTable::id, "id");
    t.data(&QRCodeTable::cardLot, "cardLot");
    t.data(&QRCodeTable::produdctionDate, "produdctionDate");
    t.data(&QRCodeTable::effectivenDate, "effectivenDate");
    t.data(&QRCodeTable::qrCode, "qrCode");
    t.data(&QRCodeTable::uVersion, "uVersion");
}
} // namespace qx
