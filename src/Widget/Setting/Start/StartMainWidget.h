#pragma once

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QStackedWidget;
class TimeWidget;
class WifiPanel;

// The first-start wizard: language, wireless network (when the region allows it), date and
// time. Its last step writes the choices, clears [DeviceOption] Reset and restarts the program.
// It builds the keyboard service's keyboard for its window before any language is installed,
// so its line edits get the pinyin keyboard whatever language is chosen.
class StartMainWidget : public QWidget
{
    Q_OBJECT

public:
    explicit StartMainWidget(QWidget *parent = nullptr);
    ~StartMainWidget() override;

    enum Page
    {
        LanguagePage = 0,
        NetworkPage = 1,
        TimePage = 2
    };
    int currentPage() const;

    // The last step: saves the choices in their order and restarts the program.
    void finish();

signals:
    void sigFinished();

protected:
    // A press on a line edit shows the keyboard for it, as on the pages.
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onLanguageChosen(int id);
    void onNext();
    void onBack();

private:
    QWidget *buildLanguagePage();
    QWidget *buildNetworkPage();
    QWidget *buildTimePage();
    void enterTimePage();
    void enterNetworkPage();
    void retranslate();
    // Sets the widget's text from the translation of `source` and keeps it for a language change.
    template <typename W> W *translated(W *widget, const char *source);

    QStackedWidget *m_stack = nullptr;
    QButtonGroup *m_languageButtons = nullptr;
    WifiPanel *m_wifi = nullptr;
    QCheckBox *m_timeSync = nullptr;
    QComboBox *m_zone = nullptr;
    QComboBox *m_dateFmt = nullptr;
    TimeWidget *m_time = nullptr;
    QLabel *m_message = nullptr;
    bool m_wifiEnabled = true;
    QList<QPair<QWidget *, const char *>> m_texts;
};
