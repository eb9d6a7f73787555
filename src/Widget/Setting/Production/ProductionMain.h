#pragma once

#include "Widget/BaseWidget.h"

class IconButton;
class QTabWidget;

// Page 54: the factory page. A tab widget with the production tabs, two corner arrows that
// step through them (the tab bar has no scroll buttons of its own) and the way back to the
// settings menu. Only the advanced-maintenance tab's page requests reach the main window.
class ProductionMain : public BaseWidget
{
    Q_OBJECT

public:
    explicit ProductionMain(QWidget *parent = nullptr);
    ~ProductionMain() override;

    // The tab bar's exact sheet.
    static QString tabStyleSheet();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_goBack_clicked();
    void on_tabWidget_currentChanged(int index);
    void onLeftClicked(bool checked);
    void onRightClicked(bool checked);

private:
    void setupUi();
    void retranslateUi();

    QTabWidget *tabWidget = nullptr;
    BaseWidget *tab_Pemra = nullptr;
    IconButton *pushButton_goBack = nullptr;
    IconButton *m_leftButton = nullptr;
    IconButton *m_rightButton = nullptr;
};
