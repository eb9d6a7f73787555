/*
 * Builds a row of three child widgets in code and lets callers change their texts and the status
 * colour. The constructor creates the children, names them and then wires the button's click by
 * object name to a slot, which passes it on as the row's own signal. The setters write straight to
 * the children and keep no copy, so the labels themselves hold the current value and status.
 */
#include "Widget/RedefineWidget/StatusButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

StatusButton::StatusButton(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StatusButton"));
    resize(927, 140);
    setWindowTitle(QStringLiteral("Form"));

    // Given `this` as parent, the layout installs itself on the row; the row owns it and the three
    // children and deletes them with itself.
    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    pushButton = new QPushButton(this);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setMinimumHeight(64);
    pushButton->setMaximumWidth(180);
    pushButton->setStyleSheet(
        QStringLiteral("border: 1px solid #666666;border-radius: 10px;font-size: 28px;font-weight: 400;"));
    pushButton->setText(QStringLiteral("PushButton"));
    horizontalLayout->addWidget(pushButton);

    // The one field without a maximum width, so it takes what the others leave: at 927 px, 927 -
    // 180 - 120 - 2 * 6 = 615.
    label_value = new QLabel(this);
    label_value->setObjectName(QStringLiteral("label_value"));
    label_value->setMinimumHeight(56);
    label_value->setStyleSheet(QStringLiteral("background-color: rgb(233, 185, 110);border: 1px solid #666666;"
                                              "border-radius: 10px;font-size: 24px;font-weight: 400;"));
    label_value->setAlignment(Qt::AlignCenter);
    label_value->setWordWrap(true);
    label_value->setText(QStringLiteral("默认"));
    horizontalLayout->addWidget(label_value);

    label_status = new QLabel(this);
    label_status->setObjectName(QStringLiteral("label_status"));
    label_status->setMinimumHeight(56);
    label_status->setMaximumWidth(120);
    label_status->setStyleSheet(QStringLiteral("background-color: rgb(252, 233, 79);border: 1px solid #666666;"
                                               "border-radius: 10px;font-size: 28px;font-weight: 400;"));
    label_status->setAlignment(Qt::AlignCenter);
    label_status->setText(QStringLiteral("NO"));
    horizontalLayout->addWidget(label_status);

    // Finds on_pushButton_clicked by the child's object name "pushButton", so it must run after
    // the children are named; renaming the child or the slot silently breaks the click.
    QMetaObject::connectSlotsByName(this);
}

void StatusButton::setButtonName(QString name)
{
    pushButton->setText(name);
}

void StatusButton::setValue(QString value)
{
    label_value->setText(value);
}

void StatusButton::setStatus(StatusButton::BtnStatus status)
{
    QString text;
    QString colour;
    switch (status) {
    case NO:
        text = QStringLiteral("NO");
        colour = QStringLiteral("background-color: rgb(252, 233, 79);");
        break;
    case PASS:
        text = QStringLiteral("PASS");
        colour = QStringLiteral("background-color: rgb(115, 210, 22);");
        break;
    case FAIL:
        text = QStringLiteral("FAIL");
        colour = QStringLiteral("background-color: rgb(239, 41, 41);");
        break;
    // Leaves before either call below, so text and colour stay in step.
    default:
        return;
    }
    label_status->setText(text);
    // setStyleSheet replaces the whole sheet, so border and font must be given again with each
    // colour.
    label_status->setStyleSheet(colour + baseStyle());
}

QString StatusButton::baseStyle() const
{
    return QStringLiteral("border: 1px solid #666666;border-radius: 10px;font-size: 28px;");
}

void StatusButton::on_pushButton_clicked()
{
    emit sigButtonClick();
}
