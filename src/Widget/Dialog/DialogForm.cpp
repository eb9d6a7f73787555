/*
 * Builds the common parts of the dialogs and keeps no state of its own. setupDialog comes first,
 * because the frame it returns is the parent of the buttons, labels and rings made by the other
 * functions. Qt's parent ownership frees them all with the dialog, so callers must not keep the
 * pointers longer than that.
 */
#include "Widget/Dialog/DialogForm.h"

#include "Widget/RedefineWidget/CircularProgessBar.h"
#include "Widget/RedefineWidget/IconButton.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QRect>

#include <cmath>

namespace DialogForm {

QFrame *setupDialog(QDialog *dialog, const QString &objectName, const QString &dialogSheet, const QRect &frameGeometry)
{
    dialog->setObjectName(objectName);
    dialog->resize(800, 1280);
    dialog->setWindowTitle(QStringLiteral("Dialog"));
    // An empty sheet is skipped, so a sheet the dialog already has stays in place.
    if (!dialogSheet.isEmpty())
        dialog->setStyleSheet(dialogSheet);
    auto *frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setGeometry(frameGeometry);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

IconButton *button(QFrame *frame, const QString &objectName, const QRect &geometry, const QString &text)
{
    auto *button = new IconButton(frame);
    button->setObjectName(objectName);
    button->setGeometry(geometry);
    button->setText(text);
    return button;
}

// Differs from titleLabel only in wrapping long text over several lines.
QLabel *messageLabel(QFrame *frame, const QString &objectName, const QRect &geometry)
{
    auto *label = new QLabel(frame);
    label->setObjectName(objectName);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

QLabel *titleLabel(QFrame *frame, const QString &objectName, const QRect &geometry)
{
    auto *label = new QLabel(frame);
    label->setObjectName(objectName);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Separate from progressRing, so a ring created elsewhere can get the same look.
void styleRing(CircularProgessBar *ring)
{
    ring->setCircleBrush(QBrush(QColor(QStringLiteral("#FFFFFF"))), QBrush(QColor(QStringLiteral("#FFFFFF"))));
    ring->setArcPenBrush(QBrush(QColor(QStringLiteral("#BE3731"))));
    // No family of its own: the application's font (the embedded face of the language).
    QFont font;
    font.setPointSize(56);
    ring->setTextProperty(QColor(QStringLiteral("#BE3731")), font);
    ring->setArcPenDashPattern({0.13, 0.86}, true, QBrush(QColor(QStringLiteral("#F8E1E0"))));
    ring->setCircleRatio(1.0, 1.0, 0.912);
}

CircularProgessBar *progressRing(QFrame *frame, const QRect &geometry)
{
    auto *ring = new CircularProgessBar(frame);
    ring->setObjectName(QStringLiteral("circularProgress"));
    ring->setGeometry(geometry);
    styleRing(ring);
    return ring;
}

void showRingValue(CircularProgessBar *ring, float percent)
{
    // For 50.5 the ring gets 49.5 while the text reads 51%; for 0 it gets -1 and the text reads
    // 0%.
    ring->setProgressValue(double(percent) - 1.0);
    // Only a percent sign followed by a digit is a placeholder, so the last one is printed as it
    // is.
    ring->setText(QStringLiteral("%1%").arg(qint64(std::floor(double(percent) + 0.5))));
    // Paints at once instead of waiting for the event loop, so the progress shows even while the
    // caller keeps the GUI thread busy.
    ring->repaint();
}

} // namespace DialogForm
