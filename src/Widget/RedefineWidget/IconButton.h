#pragma once

#include <QPushButton>

// A push button whose look (pictures for normal, pressed and disabled, optional text) comes
// from a style sheet sized to the button at the time of setIconAndQss: set the geometry first.
class IconButton : public QPushButton
{
    Q_OBJECT

public:
    explicit IconButton(QWidget *parent = nullptr);

    // Without text the picture is centred vertically; with text the picture sits at the left
    // and the text at the right, both kept the same inset from the border.
    void setIconAndQss(QString normal, QString pressed, QString disabled, QString text);
    // The pages' two standard looks: Back ("返回") and OK with `text`.
    void setBackLook();
    void setOkLook(const QString &text);
};
