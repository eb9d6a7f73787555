#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;
class QPushButton;

// Base of every screen page. Pages ask the main window for a page change with sigSwithPage;
// the main window stores the parameter in the target page's m_param before it shows it.
// A page calls initKbEvent and the style functions it needs once its form is built: they act
// on the descendants that exist at that moment.
class BaseWidget : public QWidget
{
    Q_OBJECT

public:
    // Page numbers of the main window's registry; the name is the page's class followed by
    // "Page". 24, 34, 41, 45, 46 and 49 name no page.
    enum WidgetPage
    {
        InsertCardWidgetPage = 0,
        CardInfoCheckWidgetPage = 1,
        InputPidWidgetPage = 2,
        HeatingWidgetPage = 3,
        SettingWidgetPage = 4,
        ResultWidgetPage = 5,
        AddAntiBloodWidgetPage = 6,
        AddSampleWidgetPage = 7,
        TestingWidgetPage = 8,
        TestResultWidgetPage = 9,
        TestErrorWidgetPage = 10,
        TestErrorDetailWidgetPage = 11,
        QueryWidgetPage = 12,
        ResultCheckWidgetPage = 13,
        WiredNetworkWidgetPage = 14,
        WirelessNetworkWidgetPage = 15,
        OrbisSettingWidgetPage = 16,
        AdvancedMaintenancePasswordWidgetPage = 17,
        DailyMaintenanceWidgetPage = 18,
        ExportWidgetPage = 19,
        QCResultWidgetPage = 20,
        QCQueryWidgetPage = 21,
        QCqueryResultsWidgetPage = 22,
        QCInputInformationWidgetPage = 23,
        SelfCheckResultWidgetPage = 25,
        SelfCheckingWidgetPage = 26,
        SelfCheckFaultWidgetPage = 27,
        AdvancedMaintenanceWidgetPage = 28,
        CloudServerTestCloudServerWidgetPage = 29,
        HospitalInformationWidgetPage = 30,
        SystemSettingWidgetPage = 31,
        PersonaliseWidgetPage = 32,
        AboutInformationWidgetPage = 33,
        QCTestInsertCardWidgetPage = 35,
        QCHeatingWidgetPage = 36,
        QCAddSampleWidgetPage = 37,
        QCTestingWidgetPage = 38,
        QCTestResultWidgetPage = 39,
        SelfCheckInsertCardWidgetPage = 40,
        QueryDetailsWidgetPage = 42,
        QCResultDetailWidgetPage = 43,
        VersionInformationWidgetPage = 44,
        RNDWidgetPage = 47,
        DebugWidgetPage = 48,
        SystemTimeWidgetPage = 50,
        McuParamWidgetPage = 51,
        HeatTestWidgetPage = 52,
        ScreenCaliWidgetPage = 53,
        ProductionMainPage = 54,
        QCCardInfoCheckWidgetPage = 55,
        QCTestErrorWidgetPage = 56,
        WifiConfigWigdetPage = 57,
        ListSettingWidgetPage = 58,
    };
    Q_ENUM(WidgetPage)

    explicit BaseWidget(QWidget *parent = nullptr);

    // Line edits: the page filters their presses (keyboard; the calendar for date fields) and
    // gives them the shared look. Line edits inside a widget named "...ip_widget..." or
    // "...frame_age..." keep their own sheet.
    void initKbEvent();
    void initCheckBoxSelectStyle();
    void initCheckBoxSwitchStyle();
    void initComboBoxStyle();
    void initRadioButtonStyle();
    // Shortens the label's text with a trailing ellipsis when it is wider than the label.
    void omitLabelText(QLabel *label);
    // A menu tile: picture on top, text below.
    void buttonUpIconStyle(QPushButton *button, QString image);

    // The parameter of the last page switch to this page (empty at first).
    QVariant m_param;

signals:
    void sigSwithPage(int page, QVariant param = QVariant());

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
