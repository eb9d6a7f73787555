#pragma once

#include <QString>

class QDialog;
class QFrame;
class QLabel;
class QRect;
class QWidget;
class IconButton;
class CircularProgessBar;

// Pieces of the shared dialog forms: a dimmed full-screen dialog with a white frame in the
// middle, caption buttons and message labels.
namespace DialogForm {

// Sizes the dialog to the screen (800 x 1280), names it and gives it `dialogSheet`; returns
// the white frame "frame" at `frameGeometry`.
QFrame *setupDialog(QDialog *dialog, const QString &objectName, const QString &dialogSheet, const QRect &frameGeometry);
IconButton *button(QFrame *frame, const QString &objectName, const QRect &geometry, const QString &text);
// A centred, word-wrapped message or title label.
QLabel *messageLabel(QFrame *frame, const QString &objectName, const QRect &geometry);

// A centred title label without a sheet of its own: its look comes from the application's
// style sheet (by the dialog's and the label's object names).
QLabel *titleLabel(QFrame *frame, const QString &objectName, const QRect &geometry);
// The look of the progress rings: red arc over a dashed pink track, red centre text at
// 56 points of the application's face.
void styleRing(CircularProgessBar *ring);
// The progress ring of the progress dialogs, styled (red arc over a dashed pink track, red
// centre text at 56 points of the application's face).
CircularProgessBar *progressRing(QFrame *frame, const QRect &geometry);
// Shows `percent` with the ring one point behind the centre text, which holds the value
// rounded to the nearest integer (halves upwards).
void showRingValue(CircularProgessBar *ring, float percent);

} // namespace DialogForm
