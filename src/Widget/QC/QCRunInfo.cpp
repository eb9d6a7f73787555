/*
 * Lays out and fills the three caption-and-value rows of a QC run. build() must run before show(),
 * which writes through the label pointers that build() sets; the captions are created empty and
 * their texts are left to the owner.
 */
#include "Widget/QC/QCRunInfo.h"

#include "Global/TestVarSingleton.h"

#include <QGridLayout>
#include <QLabel>

namespace {

void row(QWidget *parent, QGridLayout *grid, int r, const char *captionName, const char *valueName, QLabel **caption,
         QLabel **value)
{
    *caption = new QLabel(parent);
    (*caption)->setObjectName(QString::fromLatin1(captionName));
    *value = new QLabel(parent);
    (*value)->setObjectName(QString::fromLatin1(valueName));
    grid->addWidget(*caption, r, 0);
    grid->addWidget(*value, r, 1);
}

} // namespace

void QCRunInfo::build(QWidget *parent, QGridLayout *grid)
{
    row(parent, grid, 0, "label", "label_qualityControlProject", &label, &label_qualityControlProject);
    row(parent, grid, 1, "label_3", "label_qualityControlLotNumber", &label_3, &label_qualityControlLotNumber);
    row(parent, grid, 2, "label_7", "label_qualityControlCardLotNumber", &label_7, &label_qualityControlCardLotNumber);
}

void QCRunInfo::show()
{
    // Shows the run's data as they are now; a later change to qcVar needs another show().
    const QCTestVar &qc = TestVarSingleton::getInstance()->qcVar;
    label_qualityControlProject->setText(qc.itemName);
    label_qualityControlLotNumber->setText(qc.qcLot);
    label_qualityControlCardLotNumber->setText(qc.cardLot);
}
