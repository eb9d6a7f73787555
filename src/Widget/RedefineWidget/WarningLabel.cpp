/*
 * Lays a text label and a red asterisk side by side inside a QLabel whose own text is not drawn.
 * Text reaches the inner label either directly through setLimitText or from the label's own text,
 * which paintEvent moves over while the inner label is empty. The asterisk is switched on its own
 * by showWarning.
 */
#include "Widget/RedefineWidget/WarningLabel.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>

WarningLabel::WarningLabel(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("WarningLabel"));
    resize(400, 44);
    setWindowTitle(QStringLiteral("Form"));

    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    label_text = new QLabel(this);
    label_text->setObjectName(QStringLiteral("label_text"));
    label_text->setStyleSheet(QStringLiteral("font-size: 24px;font-weight: 400;color: #4D4D4D;line-height: 33px;"));
    horizontalLayout->addWidget(label_text);

    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    label_warning = new QLabel(this);
    label_warning->setObjectName(QStringLiteral("label_warning"));
    label_warning->setMinimumSize(0, 30);
    label_warning->setMaximumSize(16777215, 20);
    label_warning->setStyleSheet(QStringLiteral("font-size: 24px;font-weight: 400;color: #BE3731;"));
    label_warning->setText(QStringLiteral("*"));
    verticalLayout->addWidget(label_warning);
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    verticalLayout->addWidget(label);
    horizontalLayout->addLayout(verticalLayout);
}

void WarningLabel::showWarning(bool show)
{
    label_warning->setVisible(show);
}

void WarningLabel::setLimitText(QString text)
{
    label_text->ensurePolished(); // its font comes from its style sheet
    // The cap keeps the asterisk next to the text instead of letting the inner label stretch
    // across the row.
    label_text->setMaximumWidth(QFontMetrics(label_text->font()).horizontalAdvance(text));
    label_text->setText(text);
}

void WarningLabel::paintEvent(QPaintEvent *)
{
    // The label never draws its own text: "label_text" shows it.
    if (!label_text->text().isEmpty())
        return;
    const QString own = text();
    setLimitText(own);
    // Clearing the own text asks for another paint, which returns at once because the inner label
    // is filled by then.
    if (!own.isEmpty())
        setText(QString());
}
