#pragma once

#include <QString>

class IconButton;
class QLabel;
class QWidget;

// The form the error page and the error detail page share: a title, the big error picture, the
// code line, the message line and one button at the bottom.
class Ui_ErrorPanel
{
public:
    QLabel *label = nullptr;
    QLabel *label_icon = nullptr;
    QLabel *label_error = nullptr;
    QLabel *label_information = nullptr;

protected:
    // Builds the form on `widget` (named `objectName`) and returns its button, named `buttonName`.
    IconButton *setupPanel(QWidget *widget, const QString &objectName, const QString &buttonName);
    // The title and the code line's caption, translated by each page in its own context.
    void retranslatePanel(const QString &title, const QString &codeCaption);
};
