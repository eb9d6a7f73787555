#pragma once

class QLineEdit;
class QObject;

// What pages and dialogs do with their line edits.
namespace LineEditHooks {

// Installs `filter` (once), aligns the text vertically with a left margin of 24 and, when
// `withSheet`, gives the edit the shared line-edit sheet.
void prepare(QLineEdit *edit, QObject *filter, bool withSheet);
// The keyboard for a pressed line edit: shown, and when the edit lacks the focus hidden,
// the focus moved to the edit and shown again (the keyboards type into the focus widget).
void showKeyboardFor(QLineEdit *edit);

} // namespace LineEditHooks
