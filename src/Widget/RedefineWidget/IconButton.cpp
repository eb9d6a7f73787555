/*
 * Gives a button its look by filling one of two style sheet templates with three picture paths and
 * an inset computed from the current size. An empty text selects the picture-only template. The
 * two preset looks go through the same method, and each call replaces the whole sheet.
 */
#include "Widget/RedefineWidget/IconButton.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPixmap>

namespace {

// %1, %2 and %3 are the normal, pressed and disabled pictures, and %4 is the top padding that
// pushes the picture down.
const char *const kIconTemplate =
    "QPushButton{border: 0px;outline: 0px;background-image: url(%1);background-origin: content;"
    "background-position: top;background-repeat: no-repeat;padding-top: %4px;}"
    "QPushButton:pressed{border: 0px;outline: 0px;background-image: url(%2);background-origin: content;"
    "background-position: top;background-repeat: no-repeat;padding-top: %4px;}"
    "QPushButton:disabled{border: 0px;outline: 0px;background-image: url(%3);background-origin: content;"
    "background-position: top;background-repeat: no-repeat;}";

// The arguments must be string literals, because the rule is joined from adjacent literals at
// compile time.
#define MV410_TEXT_BUTTON_RULE(selector, background, border, colour, image)                                            \
    selector "{background: " background ";font-size:28px;border: " border ";border-radius: 10px;"                      \
             "font-weight: 400;color: " colour ";outline: 0px;background-image: url(" image ");"                       \
             "background-origin: content;background-position: left;background-repeat: no-repeat;"                      \
             "padding-left: %4px;text-align: right;padding-right: %4px;}"

const char *const kTextTemplate = MV410_TEXT_BUTTON_RULE("QPushButton", "#FFFFFF", "1px solid #666666", "#666666", "%1")
    MV410_TEXT_BUTTON_RULE("QPushButton:pressed", "#666666", "1px solid #666666", "#FFFFFF", "%2")
        MV410_TEXT_BUTTON_RULE("QPushButton:disabled", "#CCCCCC", "1px solid #CCCCCC", "#E6E6E6", "%3");

#undef MV410_TEXT_BUTTON_RULE

} // namespace

IconButton::IconButton(QWidget *parent) : QPushButton(parent) {}

void IconButton::setIconAndQss(QString normal, QString pressed, QString disabled, QString text)
{
    int inset = 0;
    QString sheet;
    if (text.isEmpty()) {
        // A 100 px high button with a 40 px picture gets 30 px. A picture taller than the button
        // gets 0, and one that does not load counts as height 0.
        inset = qMax(0, (height() - QPixmap(normal).height()) / 2);
        sheet = QString::fromLatin1(kIconTemplate);
    } else {
        QFont font;
        font.setPointSize(20);
        const int textWidth = QFontMetrics(font).boundingRect(text).width();
        // The inset is half of what remains after a sixteenth of the width, 32 px and the text,
        // which counts as at least 50 px. A width of 240 and a text of 60 leave 133, so 66.
        const int w = width();
        // May come out negative for a long text; written as computed.
        inset = (w - w / 16 - 32 - qMax(textWidth, 50)) / 2;
        sheet = QString::fromLatin1(kTextTemplate);
    }
    // The four-argument arg replaces all markers in one pass, so a percent sign in a path is not
    // taken for a marker.
    setStyleSheet(sheet.arg(normal, pressed, disabled, QString::number(inset)));
    setText(text);
}

void IconButton::setBackLook()
{
    // The text is translated at the time of the call; after a language change the look has to be
    // set again.
    setIconAndQss(QStringLiteral(":/Icon/pushButton_back_normal.png"),
                  QStringLiteral(":/Icon/pushButton_back_click.png"), QStringLiteral(":/Icon/pushButton_back_grey.png"),
                  QCoreApplication::translate("QObject", "返回"));
}

void IconButton::setOkLook(const QString &text)
{
    setIconAndQss(QStringLiteral(":/Icon/pushButton_OK_normal.png"), QStringLiteral(":/Icon/pushButton_OK_click.png"),
                  QStringLiteral(":/Icon/pushButton_OK_grey.png"), text);
}
