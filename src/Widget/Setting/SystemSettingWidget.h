#pragma once

#include "Widget/BaseWidget.h"

class Ui_SystemSettingWidget;

// Page 31: screen brightness, the three prompt volumes, the user-interface language, the time
// zone and the date and time. Brightness, volumes and zone are tried out live; Save stores
// them, sets the clock and restarts the program after a language change.
class SystemSettingWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit SystemSettingWidget(QWidget *parent = nullptr);
    ~SystemSettingWidget() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_horizontalSlider_lignt_sliderReleased();
    void on_horizontalSlider_sound_sliderReleased();
    void on_horizontalSlider_add_sound_sliderReleased();
    void on_horizontalSlider_kb_sound_sliderReleased();
    void on_comboBox_language_currentIndexChanged(const QString &name);
    void on_comboBox_time_zone_currentIndexChanged(const QString &text);
    void on_pushButton_OK_clicked();
    void on_pushButton_back_clicked();

private:
    void showSettingValue();
    void initFace();
    void initLanCBox();
    void initTimeZoneCBox();
    void switchLanguage();

    Ui_SystemSettingWidget *ui;
    bool m_isModified = false;
    bool m_isLanChanged = false;
};
