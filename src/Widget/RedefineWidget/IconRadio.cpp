/*
 * Nests a hidden radio button and a text label inside a picture label. The radio button alone
 * holds the state: a press checks it, and its toggled signal changes the picture, so checking it
 * from code has the same effect.
 */
#include "Widget/RedefineWidget/IconRadio.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

IconRadio::IconRadio(QWidget *parent) : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(QStringLiteral("label_icon"));
    m_iconLabel->setAlignment(Qt::AlignCenter);
    m_iconLabel->setScaledContents(true);
    outer->addWidget(m_iconLabel);

    auto *inner = new QVBoxLayout(m_iconLabel);
    inner->setContentsMargins(0, 0, 0, 0);
    // It is the only radio button under its parent, so Qt's automatic exclusivity does not reach
    // other IconRadio widgets; they need a common button group.
    m_radio = new QRadioButton(m_iconLabel);
    m_radio->setObjectName(QStringLiteral("radioButton"));
    m_radio->hide();
    inner->addWidget(m_radio);
    // Takes the spare height above the text and keeps it at the bottom.
    inner->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_textLabel = new QLabel(m_iconLabel);
    m_textLabel->setObjectName(QStringLiteral("label_text"));
    m_textLabel->setAlignment(Qt::AlignCenter);
    m_textLabel->setStyleSheet(QStringLiteral("background-color:transparent;color:#4D4D4D;font-size:22px"));
    inner->addWidget(m_textLabel);

    connect(m_radio, &QRadioButton::toggled, this, &IconRadio::on_radioButton_toggled);
}

void IconRadio::setTextAndRadioIcon(QString text, QString checkedIcon, QString uncheckedIcon)
{
    m_checkedIcon = checkedIcon;
    m_uncheckedIcon = uncheckedIcon;
    // Shows the unchecked picture whatever the radio button's state, so set the icons before
    // checking it.
    showIcon(m_uncheckedIcon);
    m_textLabel->setText(text);
}

QRadioButton *IconRadio::getRadio()
{
    return m_radio;
}

QLabel *IconRadio::getLabel()
{
    return m_textLabel;
}

QString IconRadio::getItemName()
{
    // "Name\nN" gives "Name"; a text without a line feed is returned whole.
    return m_textLabel->text().section('\n', 0, 0);
}

QString IconRadio::getItemShortName()
{
    const QStringList lines = m_textLabel->text().split('\n');
    return lines.size() > 1 ? lines.at(1) : QString();
}

void IconRadio::on_radioButton_toggled(bool checked)
{
    showIcon(checked ? m_checkedIcon : m_uncheckedIcon);
}

void IconRadio::showIcon(const QString &path)
{
    // A picture that does not load leaves the label empty.
    m_iconLabel->setPixmap(QPixmap(path));
}

void IconRadio::mousePressEvent(QMouseEvent *event)
{
    // A press only checks. On a button already checked it emits no toggled signal.
    m_radio->setChecked(true);
    event->accept();
}

void IconRadio::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    // Equal minimum and maximum fix the text to half the height: 101 px gives 50.
    m_textLabel->setMinimumHeight(half);
    m_textLabel->setMaximumHeight(half);
}
