/*
 * Builds the widgets common to two error pages and fills in their captions. setupPanel has to run
 * first, because retranslatePanel writes through label pointers that are null until then. The
 * widgets belong to the page given as parent, not to this object.
 */
#include "Widget/ErrorPanelForm.h"

#include "Widget/RedefineWidget/IconButton.h"

#include <QLabel>
#include <QVariant>

IconButton *Ui_ErrorPanel::setupPanel(QWidget *widget, const QString &objectName, const QString &buttonName)
{
    widget->setObjectName(objectName);
    widget->resize(800, 1064);
    widget->setProperty("errorPanel", true); // the panel's look (style sheet)
    label = new QLabel(widget);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(103, 50, 591, 40);
    label->setAlignment(Qt::AlignCenter);
    label_icon = new QLabel(widget);
    label_icon->setObjectName(QStringLiteral("label_icon"));
    label_icon->setGeometry(340, 346, 120, 114);
    label_icon->setFrameShape(QFrame::NoFrame);
    label_icon->setAlignment(Qt::AlignCenter);
    label_error = new QLabel(widget);
    label_error->setObjectName(QStringLiteral("label_error"));
    label_error->setGeometry(204, 490, 391, 40);
    label_error->setAlignment(Qt::AlignCenter);
    label_information = new QLabel(widget);
    label_information->setObjectName(QStringLiteral("label_information"));
    label_information->setGeometry(16, 546, 761, 40);
    label_information->setAlignment(Qt::AlignCenter);
    // Messages are shown literally, without being read as markup.
    label_information->setTextFormat(Qt::PlainText);
    // Not kept in a member: the page stores the returned pointer under its own name, and the
    // object name lets it bind a slot.
    auto *button = new IconButton(widget);
    button->setObjectName(buttonName);
    button->setGeometry(280, 958, 240, 64);
    return button;
}

void Ui_ErrorPanel::retranslatePanel(const QString &title, const QString &codeCaption)
{
    label->setText(title);
    label_error->setText(codeCaption);
    // A change of language also drops the current message, so the page must set it again
    // afterwards.
    label_information->clear();
}
