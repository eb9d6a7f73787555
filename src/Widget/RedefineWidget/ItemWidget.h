#pragma once

#include <QFont>
#include <QWidget>

class QHBoxLayout;
class QLabel;

// A table cell: a right-aligned text followed by a small icon.
class ItemWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ItemWidget(QWidget *parent = nullptr, QString text = QString(), QString icon = QString());

    void setTextFont(QFont font);
    void setLabelText(QString text);
    void setIconVisable(bool visible);
    // The picture at `path`; nothing shows when it does not load.
    void setLabelIcon(QString path);

private:
    QHBoxLayout *horizontalLayout_2;
    QHBoxLayout *horizontalLayout;
    QLabel *label_text;
    QLabel *label_icon;
};
