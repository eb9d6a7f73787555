/*
 * Joins four line edits into one address entry. Typed keys pass eventFilter first, which handles
 * "." and the backspace key in an empty field, and then the field's validator; setIp and clear
 * write to the fields directly. On both paths a changed text runs that field's slot, which emits
 * the joined address. The first three slots also move the focus on after a third digit.
 */
#include "Widget/RedefineWidget/IpWidget.h"

#include "log/log.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QRegularExpression>

namespace {

// %1 takes the corner rules: the outer fields are rounded to follow the frame, and the middle ones
// get an empty string.
const char *const kFieldSheet = "QLineEdit{border:none;font-size:24px;font-weight:400;color:#4D4D4D;"
                                "background-color:#F5F5F5;%1}"
                                "QLineEdit:disabled{background-color:#CCCCCC;}";
const char *const kLeftCorners = "border-top-left-radius:10px;border-bottom-left-radius:10px;";
const char *const kRightCorners = "border-top-right-radius:10px;border-bottom-right-radius:10px;";
const char *const kSeparatorSheet = "QLabel{border:none;font-size:24px;font-weight:400;color:#4D4D4D;"
                                    "background-color:#F5F5F5;}"
                                    "QLabel:disabled{background-color:#CCCCCC;}";

} // namespace

// Creates and names the child widgets. It only points to them: their Qt parents own them, so
// deleting this object leaves them alive.
class Ui_IpWidget
{
public:
    QHBoxLayout *horizontalLayout;
    QFrame *frame_ip_widget;
    QHBoxLayout *horizontalLayout_2;
    QLineEdit *lineEdit_ip_1;
    QLineEdit *lineEdit_ip_2;
    QLineEdit *lineEdit_ip_3;
    QLineEdit *lineEdit_ip_4;
    // The same four edits in address order, indexed 0 to 3 while their object names count 1 to 4.
    QList<QLineEdit *> fields;

    void setupUi(QWidget *widget)
    {
        widget->setObjectName(QStringLiteral("IpWidget"));
        widget->resize(861, 58);
        widget->setMinimumHeight(58);
        widget->setMaximumHeight(58);
        horizontalLayout = new QHBoxLayout(widget);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        frame_ip_widget = new QFrame(widget);
        frame_ip_widget->setObjectName(QStringLiteral("frame_ip_widget"));
        frame_ip_widget->setFixedHeight(58);
        frame_ip_widget->setStyleSheet(
            QStringLiteral("QFrame#frame_ip_widget{border:1px solid #CCCCCC;border-radius:10px;}"));
        horizontalLayout->addWidget(frame_ip_widget);
        horizontalLayout_2 = new QHBoxLayout(frame_ip_widget);
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout_2->setSpacing(0);
        // The frame's 1 px border stays visible around the 56 px fields.
        horizontalLayout_2->setContentsMargins(1, 1, 1, 1);
        for (int i = 1; i <= 4; ++i) {
            auto *edit = new QLineEdit(frame_ip_widget);
            // The name has to match the on_lineEdit_ip_N_textChanged slots, or the field's changes
            // go unreported.
            edit->setObjectName(QStringLiteral("lineEdit_ip_%1").arg(i));
            edit->setFixedHeight(56);
            edit->setAlignment(Qt::AlignCenter);
            const QString corners = i == 1   ? QString::fromLatin1(kLeftCorners)
                                    : i == 4 ? QString::fromLatin1(kRightCorners)
                                             : QString();
            edit->setStyleSheet(QString::fromLatin1(kFieldSheet).arg(corners));
            horizontalLayout_2->addWidget(edit);
            fields.append(edit);
            if (i < 4) {
                auto *dot = new QLabel(frame_ip_widget);
                dot->setObjectName(QStringLiteral("label_dot_%1").arg(i));
                dot->setText(QObject::tr("."));
                dot->setFixedSize(10, 56);
                dot->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
                dot->setStyleSheet(QString::fromLatin1(kSeparatorSheet));
                horizontalLayout_2->addWidget(dot);
            }
        }
        lineEdit_ip_1 = fields.at(0);
        lineEdit_ip_2 = fields.at(1);
        lineEdit_ip_3 = fields.at(2);
        lineEdit_ip_4 = fields.at(3);
        // Finds the slots through the children's object names, so it has to run after the fields
        // are created and named.
        QMetaObject::connectSlotsByName(widget);
    }
};

IpWidget::IpWidget(QWidget *parent) : QWidget(parent), ui(new Ui_IpWidget)
{
    ui->setupUi(this);
    // Up to three digits: a byte out of range shows as typed and the page refuses the address;
    // a validator that took only 0 to 255 would silently drop the digit that goes beyond.
    const QRegExp pattern(QStringLiteral("[0-9]{1,3}"), Qt::CaseSensitive);
    for (QLineEdit *field : qAsConst(ui->fields)) {
        field->setValidator(new QRegExpValidator(pattern, this));
        // Lets this widget see each key before the field does.
        field->installEventFilter(this);
    }
}

IpWidget::~IpWidget()
{
    delete ui;
}

QString IpWidget::getIp()
{
    // Empty fields keep their dots: with only the first field filled with 10 the result is
    // "10...", and with none filled "...".
    return ui->lineEdit_ip_1->text() + "." + ui->lineEdit_ip_2->text() + "." + ui->lineEdit_ip_3->text() + "." +
           ui->lineEdit_ip_4->text();
}

bool IpWidget::canShow(const QString &ip)
{
    static const QRegularExpression part(QStringLiteral("^[0-9]{1,3}$"));
    const QStringList parts = ip.split('.', Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return false;
    for (const QString &p : parts) {
        if (!part.match(p).hasMatch())
            return false;
    }
    return true;
}

void IpWidget::setIp(QString ip)
{
    // The text goes past the fields' validators: a host name or an address with a port would
    // show in the digit fields.
    if (!canShow(ip)) {
        LOG_INFO("main", QStringLiteral("ip addr error:") + ip);
        return;
    }
    const QStringList parts = ip.split('.', Qt::SkipEmptyParts);
    for (int i = 0; i < 4; ++i)
        ui->fields.at(i)->setText(parts.at(i));
}

void IpWidget::clear()
{
    // Each field that held text emits its own change; the last one reports "...".
    for (QLineEdit *field : qAsConst(ui->fields))
        field->clear();
}

// `field` is the index of the field that changed, 0 to 2; the last field has no next one and must
// not be passed.
void IpWidget::moveFocusOn(const QString &text, int field)
{
    if (text.length() > 2)
        moveFocusTo(field + 1);
}

// `field` is the index of the target, 1 to 3, because the field before it loses the focus.
void IpWidget::moveFocusTo(int field)
{
    ui->fields.at(field - 1)->clearFocus();
    QLineEdit *next = ui->fields.at(field);
    next->setFocus(Qt::OtherFocusReason);
    next->selectAll();
}

// `field` is the index of the target, 0 to 2, because the field after it loses the focus.
void IpWidget::moveFocusBackTo(int field)
{
    ui->fields.at(field + 1)->clearFocus();
    QLineEdit *previous = ui->fields.at(field);
    previous->setFocus(Qt::OtherFocusReason);
    previous->deselect();
    // Puts the cursor behind the last digit with nothing selected, so the next backspace removes
    // one digit and not the whole part.
    previous->end(false);
}

bool IpWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // -1 for an object that is not one of the four fields; both branches below then pass the
        // event on.
        const int field = ui->fields.indexOf(qobject_cast<QLineEdit *>(watched));
        const auto *key = static_cast<QKeyEvent *>(event);
        // The first field has no previous one, so backspace there takes the normal path.
        if (field > 0 && key->key() == Qt::Key_Backspace && ui->fields.at(field)->text().isEmpty()) {
            // The mirror of "." moving on: an address is emptied with the backspace key alone.
            moveFocusBackTo(field - 1);
            return true;
        }
        if (field >= 0 && key->text() == QLatin1String(".")) {
            // The separator ends a field that holds a digit; the validator would refuse it. A field
            // whose text is all selected has just been moved to and holds nothing typed yet, so the
            // "." that follows a third digit does not skip it.
            const QLineEdit *edit = ui->fields.at(field);
            // With "192." the third digit has already moved the focus to the second field, which
            // is empty or fully selected, so the "." changes nothing. With "10." the text is
            // unselected and the "." moves on.
            const bool holdsDigit = !edit->text().isEmpty() && edit->selectedText() != edit->text();
            if (field < 3 && holdsDigit)
                moveFocusTo(field + 1);
            // The "." is consumed even when the focus stays, so it does not reach the field.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void IpWidget::on_lineEdit_ip_1_textChanged(const QString &text)
{
    // The focus moves before the signal goes out, so receivers already find the next field
    // focused.
    moveFocusOn(text, 0);
    emit sigIpChange(getIp());
}

void IpWidget::on_lineEdit_ip_2_textChanged(const QString &text)
{
    moveFocusOn(text, 1);
    emit sigIpChange(getIp());
}

void IpWidget::on_lineEdit_ip_3_textChanged(const QString &text)
{
    moveFocusOn(text, 2);
    emit sigIpChange(getIp());
}

void IpWidget::on_lineEdit_ip_4_textChanged(const QString &)
{
    emit sigIpChange(getIp());
}
