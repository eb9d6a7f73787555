#pragma once

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QStackedWidget;

// The first-start wizard: language, wireless network (when the region allows it), date and
// time. Its last step writes the choices, clears [DeviceOption] Reset and restarts the program.
class StartMainWidget : public QWidget
{
    Q_OBJECT

public:
    explicit StartMainWidget(QWidget *parent = nullptr);
    ~StartMainWidget() override;

    enum Page { LanguagePage = 0, NetworkPage = 1, TimePage = 2 };
    int currentPage() const;

    // The last step: saves the choices in their order and restarts the program.
    void finish();

signals:
    void sigFinished();

private slots:
    void onLanguageChosen(int id);
    void onNext();
    void onBack();

private:
    QWidget *buildLanguagePage();
    QWidget *buildNetworkPage();
    QWidget *buildTimePage();
    void enterTimePage();
    void retranslate();
    // Sets the widget's text from the translation of `source` and keeps it for a language change.
    template <typename W>
    W *translated(W *widget, const char *source);

    QStackedWidget *m_stack = nullptr;
    QButtonGroup *m_languageButtons = nullptr;
    QCheckBox *m_wifiSwitch = nullptr;
    QCheckBox *m_wifiAuto = nullptr;
    QCheckBox *m_timeSync = nullptr;
    QComboBox *m_zone = nullptr;
    QComboBox *m_dateFmt = nullptr;
    QDateTimeEdit *m_dateTime = nullptr;
    QLabel *m_message = nullptr;
    bool m_wifiEnabled = true;
    QList<QPair<QWidget *, const char *>> m_texts;
};
