/*
 * Two kinds of style text come from here: sheets for single controls, built in code, and sheets
 * cut from the .qss resources. The resources are parsed once into rules, and each selector is
 * sorted by the name it starts at. Rules of families with their own sheet leave the application
 * sheet and are set on the family's root widget instead, together with the wider rules that reach
 * into it. Finished sheets are cached, so the style text is built once and later calls only look
 * it up. setFamilyStyleSheet is the usual way in and also makes sure the application sheet is set.
 */
#include "Widget/WidgetStyle.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QListView>
#include <QRegularExpression>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>

namespace {

// Makes one rule as text: "QLabel" with "a: 1" and "b: 2" gives "QLabel{a: 1;b: 2;}". The closing
// semicolon and brace let rules be joined without a separator.
QString rule(const QString &selector, const QStringList &declarations)
{
    return selector + QLatin1Char('{') + declarations.join(QLatin1Char(';')) + QStringLiteral(";}");
}

// The three states differ only in ground and border colour. Shape and font sit in the shared tail,
// so a change there reaches normal, focused and disabled boxes alike.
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

// Draws the check box as an 80 by 40 slide switch. Unlike the tick form, enabled and disabled
// share one picture for each position, so a disabled switch looks the same as an enabled one. The
// flag only adds the outline declaration to the first rule.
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

// Both forms share the box, list and arrow rules. The page form adds a grey ground for disabled
// boxes, some right padding in the list, and a 60 pixel wide scroll bar with arrow buttons.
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
        // The upper button is a copy of the lower one with only its position changed. Index 3 is
        // the subcontrol-position entry of the list above, so inserting an entry before it means
        // changing the index too.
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

// The page form adds a text colour for disabled buttons; the indicator pictures are the same in
// both forms.
QString buildRadioButton(bool forPage)
{
    const QStringList text = {"outline: 0px", "font-size: 24px", "font-weight: 400", "line-height: 33px"};
    QStringList normal = text;
    // Position 3 puts the colour between font-weight and line-height; the disabled list below is
    // built the same way.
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

    // Reacts to the first mouse press, double click or key press on a combo box, whichever key it
    // is. It then removes itself from that box, so the view is replaced once and later changes to
    // it stay. Returning false lets the box handle the same event, which may open the pop-up with
    // the new view already in place.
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

// One filter object serves all boxes and belongs to the application object, so call this once that
// exists. Calling it twice for a box before its first press still leaves one filter, as Qt does
// not install the same object twice. A null box is ignored.
void useListViewPopup(QComboBox *box)
{
    static auto *filter = new ListViewOnFirstOpen(qApp);
    if (box)
        box->installEventFilter(filter);
}

// Built at the first call and kept until the program ends, so the returned reference stays valid.
// The other control sheets below work the same way.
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

// The first call builds both variants, whichever is asked for; the flag then only selects one.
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

// Returns bare declarations without selector or braces, ending in a semicolon, so the caller can
// place them in a rule of its own or add more after them. The icon is placed at the top of the
// content area, 46 pixels down through the padding, and the text sits 45 pixels above the bottom
// edge.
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
    // Name order fixes which rule wins, because of two equally specific rules the later one
    // counts; renaming a file can therefore change the look. Subfolders are not entered, so the
    // dialog sheets stay out of the text read from the folder above them.
    for (const QString &name : dir.entryList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll()) + QLatin1Char('\n');
    }
    return text;
}

// The name a selector starts at: the id of its first part, or its class when it has no id.
QString rootOf(const QString &selector)
{
    // Reads up to the first space, combinator, bracket or colon. "QWidget#Page QLabel" stops after
    // "QWidget#Page" and gives "Page"; "QLabel:disabled" has no id and gives "QLabel".
    int end = 0;
    while (end < selector.size() && !QStringLiteral(" >+~[:").contains(selector.at(end)))
        ++end;
    const QString first = selector.left(end);
    const int hash = first.indexOf(QLatin1Char('#'));
    return hash >= 0 ? first.mid(hash + 1) : first;
}

// One rule of a sheet: its selectors, the name each starts at, and its declarations.
struct SheetRule
{
    // Parallel to roots: entry i of one belongs to entry i of the other, so they must be filled
    // together.
    QStringList selectors;
    QStringList roots;
    QString declarations;
};

// Cuts the sheet at braces. For "QA,QB{x: 1}QC{y: 2}" the first brace is at 5 and its partner at
// 10, giving the selectors QA and QB with "x: 1"; the search goes on at 11 and finds QC. It takes
// the first closing brace it meets, so rules must not be nested, and a last rule without one is
// dropped.
QVector<SheetRule> rulesOf(QString text)
{
    // Comments go first, since a brace or comma inside one would be taken for part of a rule. The
    // lazy match ends at the nearest comment end, and the option lets it run over several lines.
    text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    QVector<SheetRule> rules;
    int from = 0;
    for (int open = text.indexOf(QLatin1Char('{')); open >= 0; open = text.indexOf(QLatin1Char('{'), from)) {
        const int close = text.indexOf(QLatin1Char('}'), open);
        if (close < 0)
            break;
        SheetRule rule;
        for (const QString &selector : text.mid(from, open - from).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (!selector.trimmed().isEmpty()) {
                // Runs of blanks and line breaks become one space, which the prefix test in
                // reachesFamily relies on.
                rule.selectors.append(selector.simplified());
                rule.roots.append(rootOf(rule.selectors.last()));
            }
        }
        rule.declarations = text.mid(open + 1, close - open - 1).trimmed();
        rules.append(rule);
        from = close + 1;
    }
    return rules;
}

// What a family's sheet holds beside the family's own rules: the rules that start at the main
// window and reach into the stack of pages (but its white ground for every widget, which every
// page rule outweighs anyway) always; those of page combo boxes where the family has them.
enum FamilyReach
{
    // Zero because it stands for no extra bit: the stack rules go to every family with its own
    // sheet, without a test of the flag.
    StackRules = 0,
    PageComboRules = 1,
};

// The page combo test comes first, so a combo rule that also starts at the page stack is still
// decided by the family's flag. The prefix must match letter for letter, so renaming the main
// window class or the stack means changing it here as well.
bool reachesFamily(const QString &selector, int reach)
{
    if (selector.contains(QLatin1String("[pageCombo=")))
        return reach & PageComboRules;
    return selector.startsWith(QLatin1String("MV410 QStackedWidget#stackedWidget"));
}

// The families with a sheet of their own, each with the families that sit inside it.
struct FamilySheet
{
    QStringList inner; // families that sit inside its root
    int reach = StackRules;
};

// Listing a family here takes its rules out of the application sheet, so its root widget must then
// call setFamilyStyleSheet with the same name or go without them. An empty entry means no inner
// families and the stack rules alone. The double dash in a name is how Qt style sheets write the
// :: of a namespace.
const QHash<QString, FamilySheet> &familySheets()
{
    static const QHash<QString, FamilySheet> families = {
        {QStringLiteral("AboutInformationWidget"), {}},
        {QStringLiteral("AddAntiBloodWidget"), {}},
        {QStringLiteral("AddSampleWidget"), {}},
        {QStringLiteral("ChnKeyBoard"), {{QStringLiteral("Vkbd--NumberKeyboard")}}},
        {QStringLiteral("ExportWidget"), {}},
        {QStringLiteral("HeatTestWidget"), {}},
        {QStringLiteral("HospitalInformationWidget"), {}},
        {QStringLiteral("InputPidWidget"), {{}, PageComboRules}},
        {QStringLiteral("McuParamWidget"), {}},
        {QStringLiteral("MultiKeyBoard"), {{QStringLiteral("Vkbd--NumberKeyboard")}}},
        {QStringLiteral("OrbisSettingWidget"), {}},
        {QStringLiteral("PersonaliseWidget"), {{}, PageComboRules}},
        {QStringLiteral("QCAddSampleWidget"), {}},
        {QStringLiteral("QCHeatingWidget"), {}},
        {QStringLiteral("QCInputInformationWidget"), {}},
        {QStringLiteral("QCQueryWidget"), {{}, PageComboRules}},
        {QStringLiteral("QCTestInsertCardWidget"), {}},
        {QStringLiteral("StartMainWidget"), {{QStringLiteral("WifiPanel")}, PageComboRules}},
        {QStringLiteral("SystemSettingWidget"), {{}, PageComboRules}},
        {QStringLiteral("SystemTimeWidget"), {{QStringLiteral("SelectLanWidget")}, PageComboRules}},
        {QStringLiteral("VersionInformationWidget"), {}},
        {QStringLiteral("WifiConfigWigdet"), {}},
        {QStringLiteral("WiredNetworkWidget"), {}},
        {QStringLiteral("WirelessNetworkWidget"), {{QStringLiteral("WifiPanel")}}},
    };
    return families;
}

// Families whose rules leave the application sheet: those with a sheet of their own and those
// found only inside them. The number keyboard is also used on its own and keeps its rules there.
bool leavesApplicationSheet(const QString &root)
{
    // The two names spelled out occur above only as inner families, so the table's keys do not
    // cover them. A new family that is found only inside others has to be added here too, or its
    // rules stay in the application sheet as well.
    return familySheets().contains(root) || root == QLatin1String("WifiPanel") ||
           root == QLatin1String("SelectLanWidget");
}

// The rules that keep at least one selector, with the selectors kept.
QString sheetText(const QVector<SheetRule> &rules, const std::function<bool(const QString &, const QString &)> &keep)
{
    QString text;
    for (const SheetRule &rule : rules) {
        // A rule shared by several families is split here: from "A QLabel, B QLabel" with only A
        // kept, the result is "A QLabel" with the full declarations. The rules keep their source
        // order, and with it their precedence.
        QStringList selectors;
        for (int i = 0; i < rule.selectors.size(); ++i) {
            if (keep(rule.selectors.at(i), rule.roots.at(i)))
                selectors.append(rule.selectors.at(i));
        }
        if (!selectors.isEmpty())
            text += selectors.join(QStringLiteral(", ")) + QStringLiteral(" { ") + rule.declarations +
                    QStringLiteral(" }\n");
    }
    return text;
}

// Both the application sheet and the family sheets are filtered from this one parsed list, so the
// resources are read only at the first call.
const QVector<SheetRule> &sourceRules()
{
    static const QVector<SheetRule> rules = rulesOf(sheetsOf(QStringLiteral(":/Style/")));
    return rules;
}

} // namespace

// Decides by the root name alone. Rules that start at the main window therefore stay here and are
// also copied into the family sheets.
const QString &WidgetStyle::applicationStyleSheet()
{
    static const QString sheet =
        sheetText(sourceRules(), [](const QString &, const QString &root) { return !leavesApplicationSheet(root); });
    return sheet;
}

// Builds a family's sheet at the first request and caches it under its name. The stack rules are
// copied in because Qt prefers a widget's own sheet to the application's however specific the
// rules are; inside one sheet they compete with the family's rules by specificity again. The
// reference points into a table that grows with each new name, so use it before asking for another
// family.
const QString &WidgetStyle::familyStyleSheet(const QString &family)
{
    static QHash<QString, QString> sheets;
    auto it = sheets.find(family);
    if (it == sheets.end()) {
        const QStringList held = familiesHeldBy(family);
        QString sheet;
        // A name without an entry in the table keeps an empty sheet; otherwise it would receive
        // the stack rules although its own rules are still in the application sheet.
        if (!held.isEmpty()) {
            const int reach = familySheets().value(family).reach;
            sheet = sheetText(sourceRules(), [&held, reach](const QString &selector, const QString &root) {
                return held.contains(root) || reachesFamily(selector, reach);
            });
        }
        it = sheets.insert(family, sheet);
    }
    return it.value();
}

// The application sheet comes first, since it holds the general rules the family sheet builds on.
// For a family without a sheet of its own the widget is left as it is, including a sheet set on it
// earlier.
void WidgetStyle::setFamilyStyleSheet(QWidget *root, const QString &family)
{
    ensureApplicationStyleSheet();
    const QString &sheet = familyStyleSheet(family);
    if (!sheet.isEmpty())
        root->setStyleSheet(sheet);
}

QStringList WidgetStyle::familiesWithOwnSheet()
{
    QStringList families = familySheets().keys();
    // The table is a hash without a fixed order; sorting gives callers the same list each time.
    families.sort();
    return families;
}

// The family itself comes first, then those inside it: StartMainWidget gives StartMainWidget and
// WifiPanel. An empty list tells familyStyleSheet that the name has no sheet of its own.
QStringList WidgetStyle::familiesHeldBy(const QString &family)
{
    const auto it = familySheets().constFind(family);
    if (it == familySheets().constEnd())
        return {};
    return QStringList{family} + it.value().inner;
}

// Lists the selectors in source order, and one that is used by several rules appears several
// times.
QStringList WidgetStyle::styleSelectors()
{
    QStringList selectors;
    for (const SheetRule &rule : sourceRules())
        selectors += rule.selectors;
    return selectors;
}

// Parses the finished family sheet again, so the list shows what the widget really gets, including
// the copied stack and page combo rules.
QStringList WidgetStyle::familySelectors(const QString &family)
{
    QStringList selectors;
    for (const SheetRule &rule : rulesOf(familyStyleSheet(family)))
        selectors += rule.selectors;
    return selectors;
}

// The dialog resources are joined unparsed and unfiltered, so no family rule is taken out of them.
const QString &WidgetStyle::dialogStyleSheet()
{
    static const QString sheet = sheetsOf(QStringLiteral(":/Style/Dialog/"));
    return sheet;
}

void WidgetStyle::ensureApplicationStyleSheet()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    // The mark is a property of the application object, so a new application object gets the sheet
    // again. Without a QApplication nothing is marked, and a later call can still set the sheet.
    if (app && app->property("mv410StyleSet").isNull()) {
        // Marked before the sheet is set, so a call made while Qt restyles the widgets returns at
        // once instead of setting it again.
        app->setProperty("mv410StyleSet", true);
        app->setStyleSheet(applicationStyleSheet());
    }
}
