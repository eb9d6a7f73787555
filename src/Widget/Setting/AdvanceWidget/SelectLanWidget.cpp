/*
 * Lays out seven language check boxes in three rows and checks them from a list of language codes.
 * The code of a box lives only in its object name, which box() builds and setLanSelect takes apart
 * again. The order of the box() calls also decides which name from kNames a box gets.
 */
#include "Widget/Setting/AdvanceWidget/SelectLanWidget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const char kPrefix[] = "checkBox_";
// In the order of the box() calls in setupUi. A new box needs its name at the same position, as
// retranslateUi reads one entry for each box.
const char *const kNames[] = {"简体中文", "English", "Deutsch", "Español", "Canadian French", "Français", "Italian"};

} // namespace

class Ui_SelectLanWidget
{
public:
    QVBoxLayout *verticalLayout;
    QHBoxLayout *horizontalLayout;
    QHBoxLayout *horizontalLayout_3;
    QHBoxLayout *horizontalLayout_2;
    QList<QCheckBox *> boxes; // panel order

    // The name has to be the prefix followed by the bare code, or setLanSelect will not recognise
    // the box.
    QCheckBox *box(QWidget *widget, QHBoxLayout *row, const char *code)
    {
        auto *checkBox = new QCheckBox(widget);
        checkBox->setObjectName(QLatin1String(kPrefix) + QLatin1String(code));
        row->addWidget(checkBox);
        boxes.append(checkBox);
        return checkBox;
    }

    void setupUi(QWidget *widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("SelectLanWidget"));
        verticalLayout = new QVBoxLayout(widget);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        horizontalLayout = new QHBoxLayout;
        horizontalLayout_3 = new QHBoxLayout;
        horizontalLayout_2 = new QHBoxLayout;
        verticalLayout->addLayout(horizontalLayout);
        verticalLayout->addLayout(horizontalLayout_3);
        verticalLayout->addLayout(horizontalLayout_2);
        box(widget, horizontalLayout, "CHN");
        box(widget, horizontalLayout, "EN");
        box(widget, horizontalLayout, "DE");
        box(widget, horizontalLayout_3, "ES");
        box(widget, horizontalLayout_3, "FRCA");
        box(widget, horizontalLayout_3, "FRFR");
        box(widget, horizontalLayout_2, "IT");
        // Takes up the rest of the last row, so its single box stays at the left.
        horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        // Comes after the last box() call, since it gives text only to boxes already in the list.
        retranslateUi(widget);
    }

    void retranslateUi(QWidget *widget)
    {
        widget->setWindowTitle(QStringLiteral("Form"));
        // Each language by its own name, the same in every language of the interface.
        for (int i = 0; i < boxes.size(); ++i)
            boxes.at(i)->setText(QString::fromUtf8(kNames[i]));
    }
};

SelectLanWidget::SelectLanWidget(QWidget *parent) : QWidget(parent), ui(new Ui_SelectLanWidget)
{
    ui->setupUi(this);
}

SelectLanWidget::~SelectLanWidget()
{
    delete ui;
}

void SelectLanWidget::initUI()
{
    // The boxes take the look of the application style sheet ("SelectLanWidget QCheckBox"), also
    // after a page's switch look was given to every check box of the page.
    for (QCheckBox *box : findChildren<QCheckBox *>()) {
        box->setStyleSheet(QString());
        box->setMinimumHeight(40);
    }
}

// Cuts the prefix off the object name and looks for the rest among the codes. sizeof counts the
// closing zero, so 10 - 1 = 9 characters go and "checkBox_FRCA" leaves "FRCA". Whole codes are
// compared: "FR" checks neither French box. A box that was checked and stays so is switched off
// and on again, which emits toggled twice.
void SelectLanWidget::setLanSelect(QCheckBox *box, const QStringList &codes)
{
    box->setChecked(false);
    const QString code = box->objectName().mid(int(sizeof(kPrefix)) - 1);
    if (codes.contains(code, Qt::CaseSensitive))
        box->setChecked(true);
}

// An empty list clears every box, and a code without a box is ignored.
void SelectLanWidget::setSelectLans(const QStringList &codes)
{
    for (QCheckBox *box : ui->boxes)
        setLanSelect(box, codes);
}
