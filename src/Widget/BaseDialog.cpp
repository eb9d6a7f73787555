#include "Widget/BaseDialog.h"

#include "Resource/EmbeddedResources.h"
#include "Widget/LineEditHooks.h"
#include "Widget/WidgetStyle.h"
#include "Widget/WindowMemory.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

BaseDialog::BaseDialog(QWidget *parent) : QDialog(parent)
{
    EmbeddedResources::init();
    WidgetStyle::ensureApplicationStyleSheet();
    // A window of its own, modal to its owner's window: while it shows, no touch reaches the
    // window beneath (its pages, status and navigation bars). The on-screen keyboards are windows
    // of their own and stay usable.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(WidgetStyle::dialogStyleSheet());
    // A hidden dialog keeps no native window nor picture of the screen; the next showing makes
    // and paints them anew.
    WindowMemory::releaseWhenHidden(this, [this] { destroy(true, false); });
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
    if (visible) {
        coverScreen();
        QDialog::setVisible(true);
        return;
    }
    const bool wasActive = isVisible() && isActiveWindow();
    QDialog::setVisible(false);
    if (wasActive)
        handOnActivation();
}

bool BaseDialog::event(QEvent *event)
{
    // The window system may report the activation of a dialog shown and hidden at once only
    // after it went.
    if (event->type() == QEvent::WindowActivate && !isVisible())
        QTimer::singleShot(0, this, &BaseDialog::handOnActivation);
    return QDialog::event(event);
}

void BaseDialog::handOnActivation()
{
    // The window beneath takes the keys again (the on-screen keyboard types into the focused
    // widget): not every window system hands activation back when a dialog goes.
    if (isVisible())
        return;
    QWidget *next = QApplication::activeModalWidget();
    if (!next && parentWidget())
        next = parentWidget()->window();
    if (next && next != this && next->isVisible())
        next->activateWindow();
}

void BaseDialog::coverScreen()
{
    // The form is the size of the screen: it lies exactly over its owner's window (the whole
    // screen on the device), so its panel sits where the form places it.
    const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    QPoint origin;
    if (owner)
        origin = owner->geometry().topLeft();
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        origin = screen->geometry().topLeft();
    move(origin);
}

void BaseDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 60));
}
