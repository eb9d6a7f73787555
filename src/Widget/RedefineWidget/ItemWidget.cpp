/*
 * Places a right-aligned text and a 16 px wide icon side by side. The setters write straight to
 * the two labels, which hold the only copy of the content.
 */
#include "Widget/RedefineWidget/ItemWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

ItemWidget::ItemWidget(QWidget *parent, QString text, QString icon) : QWidget(parent)
{
    setObjectName(QStringLiteral("ItemWidget"));
    resize(150, 50);
    setStyleSheet(QStringLiteral("border-style:solid;border-style:none;"));

    horizontalLayout_2 = new QHBoxLayout(this);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    // Created without a parent; addLayout below hands it to the outer layout.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(10);

    label_text = new QLabel(this);
    label_text->setObjectName(QStringLiteral("label_text"));
    label_text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    horizontalLayout->addWidget(label_text);

    label_icon = new QLabel(this);
    label_icon->setObjectName(QStringLiteral("label_icon"));
    label_icon->setMinimumSize(16, 0);
    // 16777215 is Qt's largest widget size, so only the width is fixed.
    label_icon->setMaximumSize(16, 16777215);
    label_icon->setStyleSheet(QStringLiteral("image: url(:/Icon/20230302/expired_clicked.png);"));
    horizontalLayout->addWidget(label_icon);
    horizontalLayout_2->addLayout(horizontalLayout);

    // The setters use both labels, so they can run only after these exist.
    setLabelText(text);
    setLabelIcon(icon);
}

void ItemWidget::setTextFont(QFont font)
{
    label_text->setFont(font);
}

void ItemWidget::setLabelText(QString text)
{
    label_text->setText(text);
}

void ItemWidget::setIconVisable(bool visible)
{
    // A hidden label gives up its place in the layout, so the text gets that width.
    label_icon->setVisible(visible);
}

void ItemWidget::setLabelIcon(QString path)
{
    // A path that does not load gives a null pixmap, which replaces the previous one.
    label_icon->setPixmap(QPixmap(path));
}
