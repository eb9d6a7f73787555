/*
 * Gives the pages their shared look and routes presses on their line edits to the calendar or the
 * on-screen keyboard. initKbEvent hands the existing line edits to LineEditHooks with the page as
 * their filter, and eventFilter then decides by the edit's class which input helper opens. The
 * style functions reach nested children too, but nothing added afterwards, so they belong after
 * the form is built.
 */
#include "Widget/BaseWidget.h"

#include "Resource/EmbeddedResources.h"
#include "Widget/LineEditHooks.h"
#include "Widget/RedefineWidget/GlobalCalendar.h"
#include "Widget/WidgetStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace {

template <typename T> void setSheetOnAll(QWidget *root, const QString &sheet)
{
    for (T *widget : root->findChildren<T *>())
        widget->setStyleSheet(sheet);
}

} // namespace

BaseWidget::BaseWidget(QWidget *parent) : QWidget(parent)
{
    EmbeddedResources::init();
    WidgetStyle::ensureApplicationStyleSheet();
}

void BaseWidget::initKbEvent()
{
    const QList<QLineEdit *> edits = findChildren<QLineEdit *>();
    for (QLineEdit *edit : edits) {
        const QWidget *parent = edit->parentWidget();
        const QString parentName = parent ? parent->objectName() : QString();
        const bool ownLook =
            parentName.contains(QLatin1String("ip_widget")) || parentName.contains(QLatin1String("frame_age"));
        LineEditHooks::prepare(edit, this, !ownLook);
    }
    // Date fields always get the shared look, and the focus only by a click.
    for (QLineEdit *edit : edits) {
        // The class is tested by name on the same list, so a date field inside an "ip_widget" or
        // "frame_age" parent, prepared without the shared look above, gets it here.
        if (!edit->inherits("DateLineEdit"))
            continue;
        LineEditHooks::prepare(edit, this, true);
        edit->setFocusPolicy(Qt::ClickFocus);
    }
}

void BaseWidget::initCheckBoxSelectStyle()
{
    setSheetOnAll<QCheckBox>(this, WidgetStyle::checkBoxTick());
}

void BaseWidget::initCheckBoxSwitchStyle()
{
    // Passing true gives the switch its outline; dialogs pass false.
    setSheetOnAll<QCheckBox>(this, WidgetStyle::checkBoxSwitch(true));
}

void BaseWidget::initComboBoxStyle()
{
    // Their look is the application sheet's (96-pagecombo.qss), keyed on this property.
    for (QComboBox *box : findChildren<QComboBox *>()) {
        if (!box->property("pageCombo").toBool()) {
            box->setProperty("pageCombo", true);
            // A style sheet rule keyed on a property is matched when the widget is polished. A box
            // polished before the property was set has to be polished again; one not yet polished
            // picks the rule up by itself.
            if (box->testAttribute(Qt::WA_WState_Polished)) {
                box->style()->unpolish(box);
                box->style()->polish(box);
            }
        }
        WidgetStyle::useListViewPopup(box);
    }
}

void BaseWidget::initRadioButtonStyle()
{
    setSheetOnAll<QRadioButton>(this, WidgetStyle::radioButton(true));
}

void BaseWidget::omitLabelText(QLabel *label)
{
    if (!label)
        return;
    const QFontMetrics metrics(label->font());
    QString text = label->text();
    if (metrics.horizontalAdvance(text) > label->width())
        text = metrics.elidedText(text, Qt::ElideRight, label->width());
    // The shortened text replaces the full one in the label, so set the full text again before
    // calling this for a wider label.
    label->setText(text);
}

void BaseWidget::buttonUpIconStyle(QPushButton *button, QString image)
{
    if (button)
        button->setStyleSheet(WidgetStyle::buttonUpIcon(image));
}

bool BaseWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // The date test comes first because a date field is a QLineEdit too and would otherwise
        // open the keyboard.
        if (watched->inherits("DateLineEdit")) {
            auto *edit = static_cast<QLineEdit *>(watched);
            if (edit->isEnabled()) {
                GlobalCalendar *calendar = GlobalCalendar::GetInstance();
                calendar->setCalendarLineEdit(edit);
                calendar->showCalendar();
            }
        } else if (auto *edit = qobject_cast<QLineEdit *>(watched)) {
            if (edit->isEnabled()) {
                GlobalCalendar::GetInstance()->hideCalendar();
                LineEditHooks::showKeyboardFor(edit);
            }
        }
    }
    // The press is not consumed: the edit still receives it and places its cursor.
    return QWidget::eventFilter(watched, event);
}

void BaseWidget::mousePressEvent(QMouseEvent *event)
{
    GlobalCalendar::GetInstance()->hideCalendar();
    QWidget::mousePressEvent(event);
}

void BaseWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
}
