#pragma once

#include "Widget/RedefineWidget/IconButton.h"

#include <QHBoxLayout>
#include <QString>

// The 240 x 64 picture buttons of the network pages: object name "pushButton_<name>", pictures
// ":/Icon/pushButton_<name>_normal.png", "_click.png" and "_grey.png".
inline IconButton *networkPageButton(QWidget *parent, const QString &name, const QString &text)
{
    auto *button = new IconButton(parent);
    button->setObjectName(QStringLiteral("pushButton_") + name);
    button->setFixedSize(240, 64);
    const QString base = QStringLiteral(":/Icon/pushButton_") + name;
    button->setIconAndQss(base + QStringLiteral("_normal.png"), base + QStringLiteral("_click.png"),
                          base + QStringLiteral("_grey.png"), text);
    return button;
}

// The bottom row: `left` at the left, `right` (when given) at the right.
inline QHBoxLayout *networkPageButtonRow(QWidget *left, QWidget *right = nullptr)
{
    auto *row = new QHBoxLayout;
    row->addWidget(left);
    row->addStretch(1);
    if (right)
        row->addWidget(right);
    return row;
}
