#pragma once

#include <QStringList>
#include <QWidget>

class QCheckBox;
class Ui_SelectLanWidget;

// The language panel of the regional configuration page: one check box per user-interface
// language, named "checkBox_<code>" after its language code.
class SelectLanWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SelectLanWidget(QWidget *parent = nullptr);
    ~SelectLanWidget() override;

    // The check boxes' look (in the application style sheet, by this panel's name).
    void initUI();
    // Checks exactly the boxes whose codes are in `codes` (exact, case-sensitive).
    void setSelectLans(const QStringList &codes);

private:
    void setLanSelect(QCheckBox *box, const QStringList &codes);

    Ui_SelectLanWidget *ui;
};
