#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

// The shared style sheets of pages and dialogs. Each text is built once and then shared
// (implicitly) by every widget that gets it.
namespace WidgetStyle {

// The room between a caption and its value beside it (a grid's columns): wider than the blank
// between two words, so a caption never reads as the first words of its value.
constexpr int kCaptionValueSpacing = 24;

// Line edits of pages and dialogs: normal, focused and disabled.
const QString &lineEdit();
// Check boxes with a tick box (32 x 32 indicator).
const QString &checkBoxTick();
// Check boxes drawn as a switch (80 x 40 indicator); `withOutline` adds "outline:0px" to the
// first rule (the pages' sheet has it, the dialogs' has not).
const QString &checkBoxSwitch(bool withOutline);
// Combo boxes with their pop-up list. The pages' sheet also has a disabled rule, a right
// padding in the item view and the scroll bar rules.
const QString &comboBox(bool forPage);
// Gives a combo box a plain list view for its pop-up (its items then take the sheet's
// "QListView::item" rules) when the pop-up is first opened by a press or a key, not when the
// box is made: most boxes of a page are never opened.
void useListViewPopup(QComboBox *box);
// Radio buttons; the pages' sheet also has a disabled rule.
const QString &radioButton(bool forPage);
// A menu tile button: picture on top, text below.
QString buttonUpIcon(const QString &image);

// The application style sheet: every ":/Style/<name>.qss" (src/Resource/Style) in name order,
// without the rules of the families that carry their own sheet (below).
const QString &applicationStyleSheet();
// A page family's rules (those whose first part names the family's root widget, e.g.
// "#SystemSettingWidget QLabel") are matched against every widget of the program while they sit
// in the application sheet. For the families listed in WidgetStyle.cpp they are taken out of it
// and set on the family's root instead, with the rules of the families that sit inside the root
// and the application rules that can reach into it (those that start at the main window and
// reach into its stack of pages, and the page combo boxes' where the family has such boxes), in
// their order in the sheet: within the root every widget meets the same rules in the same order
// as before (a root's sheet outweighs the application's), and no other widget meets them.
// tests/PageLook checks that no other rule reaches into a root. The root calls
// setFamilyStyleSheet first in its constructor, before it has children (a sheet set later would
// restyle them).
void setFamilyStyleSheet(QWidget *root, const QString &family);
// The sheet setFamilyStyleSheet sets for `family`; empty for a family that keeps its rules in the
// application sheet.
const QString &familyStyleSheet(const QString &family);
// The families that carry their own sheet, and the families whose rules each of them holds
// (itself first, then those that sit inside it).
QStringList familiesWithOwnSheet();
QStringList familiesHeldBy(const QString &family);
// Every selector of the style folder's sheets, in their order; the selectors of a family's sheet.
QStringList styleSelectors();
QStringList familySelectors(const QString &family);
// Sets the application style sheet on the application once; pages and dialogs call it when
// they are made, so the program and every test that builds a page get the same look.
void ensureApplicationStyleSheet();
// The dialogs' style sheet: every ":/Style/Dialog/<name>.qss" (src/Resource/Style/Dialog) in name
// order. Each dialog carries it (BaseDialog), so its rules, many of which reach every widget
// of a dialog ("QDialog#<name> *"), are matched against the dialogs' widgets only, not against
// every widget of the program.
const QString &dialogStyleSheet();

} // namespace WidgetStyle
