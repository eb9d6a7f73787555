#include "Widget/WidgetStyle.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QListView>
#include <QStringList>

namespace {

QString rule(const QString &selector, const QStringList &declarations)
{
    return selector + QLatin1Char('{') + declarations.join(QLatin1Char(';')) + QStringLiteral(";}");
}

QString buildLineEdit()
{
    const QStringList tail = {"border-radius: 10px", "font-size: 24px", "font-weight: 400", "color: #4D4D4D"};
    return rule("QLineEdit", QStringList{"outline: 0px", "background: #F5F5F5", "border: 1px solid #CCCCCC"} + tail) +
           rule("QLineEdit:focus",
                QStringList{"outline: 0px", "background: #FFFFFF", "border: 1px solid #BE3731"} + tail) +
           rule("QLineEdit:disabled",
                QStringList{"outline: 0px", "background: #CCCCCC", "border: 1px solid #CCCCCC"} + tail);
}

QString buildCheckBoxTick()
{
    return rule("QCheckBox",
                {"outline: 0px", "font-size: 24px", "font-weight: 400", "color: #4D4D4D", "line-height: 33px"}) +
           rule("QCheckBox::indicator", {"outline: 0px", "width: 32px", "height: 32px"}) +
           rule("QCheckBox::indicator:enabled:unchecked", {"border-image: url(:/Icon/checkBox_false.png)"}) +
           rule("QCheckBox::indicator:enabled:checked", {"border-image: url(:/Icon/checkBox_true.png)"}) +
           rule("QCheckBox::indicator:disabled:unchecked", {"border-image: url(:/Icon/checkBox_false_disabled.png)"}) +
           rule("QCheckBox::indicator:disabled:checked", {"border-image: url(:/Icon/checkBox_true_disabled.png)"});
}

QString buildCheckBoxSwitch(bool withOutline)
{
    QStringList first = {"font-size: 24px", "font-weight: 400", "color: #4D4D4D", "line-height: 33px"};
    if (withOutline)
        first.prepend("outline:0px");
    return rule("QCheckBox", first) + rule("QCheckBox::indicator", {"width: 80px", "height: 40px"}) +
           rule("QCheckBox::indicator:enabled:unchecked,QCheckBox::indicator:disabled:unchecked",
                {"border-image: url(:/Icon/switch-off.png)"}) +
           rule("QCheckBox::indicator:enabled:checked,QCheckBox::indicator:disabled:checked",
                {"border-image: url(:/Icon/switch-on.png)"});
}

QString buildComboBox(bool forPage)
{
    const auto box = [](const char *background) {
        return QStringList{"outline: 0px",
                           "combobox-popup: 0",
                           QStringLiteral("background: %1").arg(background),
                           "border: 1px solid #CCCCCC",
                           "border-radius: 10px",
                           "padding-left: 24px",
                           "font-size: 24px",
                           "font-weight: 400",
                           "color: #4D4D4D",
                           "line-height: 24px"};
    };
    QString sheet = rule("QComboBox", box("#F5F5F5"));
    if (forPage)
        sheet += rule("QComboBox:disabled", box("#E6E6E6"));
    QStringList view = {
        "outline: 0px",   "font-size: 24px",     "background: #F5F5F5",      "border: 1px solid #CCCCCC",
        "color: #4D4D4D", "border-radius: 10px", "selection-color: #BE3731", "selection-background-color: #FAECEB"};
    if (forPage)
        view << "padding-right: 5px";
    sheet +=
        rule("QComboBox QAbstractItemView", view) +
        rule("QComboBox QAbstractItemView::item", {"outline: 0px", "font-size: 24px", "height: 56px"}) +
        rule("QComboBox:on",
             {"outline: 0px", "background: #FFFFFF", "border: 1px solid #BE3731", "border-radius: 10px"}) +
        rule("QComboBox::drop-down", {"outline: 0px", "width:60px", "border:0"}) +
        rule("QComboBox::down-arrow", {"outline: 0px", "width: 60px", "image: url(:/Icon/arrow_down_normal.png)"}) +
        rule("QComboBox::down-arrow:on", {"outline: 0px", "width: 60px", "image: url(:/Icon/arrow_up_normal.png)"}) +
        rule("QComboBox::down-arrow:pressed",
             {"outline: 0px", "width: 60px", "image: url(:/Icon/arrow_down_click.png)"}) +
        rule("QListView::item", {"padding-left:24px", "background:#F5F5F5", "color:#4D4D4D", "border-radius: 10px"}) +
        rule("QListView::item:selected",
             {"padding-left:24px", "font-size: 24px", "height: 56px", "color:#BE3731", "background:#FAECEB"});
    if (forPage) {
        const QStringList line = {"border: none",
                                  "background: #F5F5F5",
                                  "height: 60px",
                                  "subcontrol-position: bottom",
                                  "subcontrol-origin: margin",
                                  "border-radius: 10px"};
        QStringList subLine = line;
        subLine[3] = "subcontrol-position: top";
        sheet +=
            rule("QScrollBar:vertical", {"border: none", "background: #F5F5F5", "width: 60px", "margin: 60px 0 60px 0",
                                         "border-radius: 10px"}) +
            rule("QScrollBar::handle:vertical", {"background: #CCCCCC", "min-height: 120px", "border-radius: 10px"}) +
            rule("QScrollBar::add-line:vertical", line) + rule("QScrollBar::sub-line:vertical", subLine) +
            rule("QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical",
                 {"border: none", "width: 60px", "height: 60px"}) +
            rule("QScrollBar::up-arrow:vertical", {"image: url(:/Icon/arrow_up_normal.png)"}) +
            rule("QScrollBar::down-arrow:vertical", {"image: url(:/Icon/arrow_down_normal.png)"}) +
            rule("QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical", {"background: none"});
    }
    return sheet;
}

QString buildRadioButton(bool forPage)
{
    const QStringList text = {"outline: 0px", "font-size: 24px", "font-weight: 400", "line-height: 33px"};
    QStringList normal = text;
    normal.insert(3, "color: #4D4D4D");
    QString sheet = rule("QRadioButton", normal);
    if (forPage) {
        QStringList disabled = text;
        disabled.insert(3, "color: #CCCCCC");
        sheet += rule("QRadioButton:disabled", disabled);
    }
    return sheet + rule("QRadioButton::indicator", {"outline: 0px", "width: 32px", "height: 32px"}) +
           rule("QRadioButton::indicator:enabled:unchecked", {"border-image: url(:/Icon/radioButton_false.png)"}) +
           rule("QRadioButton::indicator:enabled:checked", {"border-image: url(:/Icon/radioButton_true.png)"}) +
           rule("QRadioButton::indicator:disabled:unchecked",
                {"border-image: url(:/Icon/radioButton_false_disabled.png)"}) +
           rule("QRadioButton::indicator:disabled:checked",
                {"border-image: url(:/Icon/radioButton_true_disabled.png)"});
}

// Puts the list view in place before the box handles the event that opens its pop-up.
class ListViewOnFirstOpen : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick ||
            event->type() == QEvent::KeyPress) {
            if (auto *box = qobject_cast<QComboBox *>(watched)) {
                box->removeEventFilter(this);
                auto *view = new QListView(box);
                box->setView(view);
                // Without a scroll bar, as the list was when its view was set on the box being
                // made: the pop-up then still took the base style's menu-like form, which turns
                // the bar off.
                view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            }
        }
        return false;
    }
};

} // namespace

namespace WidgetStyle {

void useListViewPopup(QComboBox *box)
{
    static auto *filter = new ListViewOnFirstOpen(qApp);
    if (box)
        box->installEventFilter(filter);
}

const QString &lineEdit()
{
    static const QString sheet = buildLineEdit();
    return sheet;
}

const QString &checkBoxTick()
{
    static const QString sheet = buildCheckBoxTick();
    return sheet;
}

const QString &checkBoxSwitch(bool withOutline)
{
    static const QString page = buildCheckBoxSwitch(true);
    static const QString dialog = buildCheckBoxSwitch(false);
    return withOutline ? page : dialog;
}

const QString &comboBox(bool forPage)
{
    static const QString page = buildComboBox(true);
    static const QString dialog = buildComboBox(false);
    return forPage ? page : dialog;
}

const QString &radioButton(bool forPage)
{
    static const QString page = buildRadioButton(true);
    static const QString dialog = buildRadioButton(false);
    return forPage ? page : dialog;
}

QString buttonUpIcon(const QString &image)
{
    return QStringList{"outline: 0px",
                       "background-color: #F5F5F5",
                       QStringLiteral("background-image: url(%1)").arg(image),
                       "background-origin: content",
                       "background-position: top",
                       "padding-top:46px",
                       "background-repeat: no-repeat",
                       "text-align: bottom",
                       "padding-bottom:45px",
                       "font-size: 28px",
                       "color: #4D4D4D",
                       "border-radius: 20px"}
               .join(QLatin1Char(';')) +
           QLatin1Char(';');
}

} // namespace WidgetStyle

namespace {

// Every "*.qss" of a resource folder in name order, one after the other.
QString sheetsOf(const QString &folder)
{
    QString text;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll()) + QLatin1Char('\n');
    }
    return text;
}

} // namespace

const QString &WidgetStyle::applicationStyleSheet()
{
    static const QString sheet = sheetsOf(QStringLiteral(":/Style/"));
    return sheet;
}

const QString &WidgetStyle::dialogStyleSheet()
{
    static const QString sheet = sheetsOf(QStringLiteral(":/Style/Dialog/"));
    return sheet;
}

void WidgetStyle::ensureApplicationStyleSheet()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (app && app->property("mv410StyleSet").isNull()) {
        app->setProperty("mv410StyleSet", true);
        app->setStyleSheet(applicationStyleSheet());
    }
}
