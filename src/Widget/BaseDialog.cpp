#include "Widget/BaseDialog.h"

#include "Resource/EmbeddedResources.h"
#include "Widget/LineEditHooks.h"
#include "Widget/WidgetStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

BaseDialog::BaseDialog(QWidget *parent) : QDialog(parent)
{
    EmbeddedResources::init();
    WidgetStyle::ensureApplicationStyleSheet();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::WindowModal);
    // Frameless alone: with a parent the dialog is drawn inside the parent's window.
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Set last: a change of window flags reparents the dialog, which parses its sheet again.
    setStyleSheet(WidgetStyle::dialogStyleSheet());
}

void BaseDialog::initKbEvent()
{
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        LineEditHooks::prepare(edit, this, true);
}

void BaseDialog::initCheckBoxSelectStyle()
{
    for (QCheckBox *box : findChildren<QCheckBox *>())
        box->setStyleSheet(WidgetStyle::checkBoxSwitch(false));
}

void BaseDialog::initCheckBoxSwitchStyle()
{
    for (QCheckBox *box : findChildren<QCheckBox *>())
        box->setStyleSheet(WidgetStyle::checkBoxTick());
}

void BaseDialog::initComboBoxStyle()
{
    for (QComboBox *box : findChildren<QComboBox *>()) {
        box->setStyleSheet(WidgetStyle::comboBox(false));
        WidgetStyle::useListViewPopup(box);
    }
}

void BaseDialog::initRadioButtonStyle()
{
    for (QRadioButton *button : findChildren<QRadioButton *>())
        button->setStyleSheet(WidgetStyle::radioButton(false));
}

void BaseDialog::setInfo(QString) {}

void BaseDialog::setIconType(BaseDialog::DlgType) {}

bool BaseDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto *edit = qobject_cast<QLineEdit *>(watched);
        if (edit && edit->isEnabled())
            LineEditHooks::showKeyboardFor(edit);
    }
    return QDialog::eventFilter(watched, event);
}

void BaseDialog::mousePressEvent(QMouseEvent *)
{
    // The veil takes the press: the page beneath never sees it and the dialog stays.
}

void BaseDialog::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    // After the show: a raise inside the first show, while the widget is being created, is lost.
    if (visible && !isWindow())
        raise();
}

void BaseDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 60));
}
