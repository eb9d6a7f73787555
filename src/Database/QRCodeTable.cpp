/*
 * Maps the code of a card lot to its table row for QxOrm and looks rows up by lot.
 */
#include "QRCodeTable.h"

QX_DEFINE_CLASS(QRCodeTable)

QRCodeTable::QRCodeTable() : id(0) {}

QRCodeTable::~QRCodeTable() = default;

// A lot without rows is not an error, so the caller has to look at `rows` as well as at the
// result.
QSqlError QRCodeTable::fetchByLot(const QString &lot, QList<QSharedPointer<QRCodeTable>> &rows)
{
    qx::QxSqlQuery query(QStringLiteral("WHERE cardLot = :carLot"));
    query.bind(QStringLiteral(":carLot"), lot);
    return qx::dao::fetch_by_query(query, rows);
}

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
