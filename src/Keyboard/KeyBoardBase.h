#pragma once

#include <QMap>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTimer;

// The key click of the on-screen keyboards (the sound service's keyboard click at the
// configured level).
void voice_clicked();

// Base of the Latin-script keyboards: the letter, symbol and more-symbol tables that a subclass
// fills, the page flags and laying the current table onto the form's keys
// ("letterButton_row<r>_<n>"), delivering keys to the focused widget as synthetic key press and
// release with a 100 ms double-tap guard, and the long-press step that opens the accent pop-up.
// The keyboard is its own frameless tool window that never takes focus, named "MultiKeyBoard".
class KeyBoardBase : public QWidget
{
    Q_OBJECT

public:
    explicit KeyBoardBase(QWidget *parent = nullptr);
    ~KeyBoardBase() override;

    void initKeyboardComponents();
    void updateLayout();
    void flushCapsButtonIcon(QPushButton *button);

    void setBUseSymbol(bool useSymbol) { m_bUseSymbol = useSymbol; }
    void setTargetWidget(QWidget *widget) { m_targetWidget = widget; }
    void setTargetLineEdit(QLineEdit *edit);
    void setIsInputThreshold(bool) {}
    void setIsInputPassWord(bool) {}
    static void setSelectText(const QString &text) { selectText = text; }
    static void setWidgetLogicCnt(std::function<bool(bool, QString)> callback) { widgetLogiccnt = std::move(callback); }
    static void setIsNeedDoWidgetLogicCnt(bool need) { isNeedDoWidgetLogicCnt = need; }

    // Where the accent pop-up of `width` goes for `key`, in the keyboard's coordinates.
    static QPoint getAccentWidgetPos(const QPushButton *key, int width);

    // Delivers a text (with the key code of its first character) or a key code (no text) to
    // QApplication::focusWidget(). A second key of the same kind within 100 ms of a delivered
    // one is dropped. True when the key was delivered.
    bool sendKeyEvent(const QString &text);
    bool sendKeyEvent(int key);

protected slots:
    virtual void handleButtonClick();
    void handleShiftClick();
    void handleSymbolClick();
    virtual void handleBackspace();
    virtual void handleClear();
    virtual void handleSpeace();
    virtual void handleClose();
    void handleLongPress();

protected:
    virtual void showAccentSelector(QPushButton *key, const QStringList &accents) = 0;
    virtual void showKeyBoard(bool useSymbol);
    virtual void flushBackBtnIcon(QPushButton *button);
    virtual void flushMoreBtnIcon(QPushButton *button);
    virtual void initButtons() = 0;
    virtual void initAccentSelector() = 0;
    virtual void initKeyBoardString() = 0;

    void handleAccentButtonClick(QPushButton *button);
    void mousePressEvent(QMouseEvent *event) override;

    QVector<QStringList> m_letterTable;
    QVector<QStringList> m_symbolTable;
    QVector<QStringList> m_moreSymbolTable;
    QMap<QString, QStringList> m_accentMap;
    QWidget *m_targetWidget = nullptr;
    bool m_bCaps = false;
    bool m_bSymbol = false;
    bool m_bMoreSymbol = false;
    QTimer *m_longPressTimer = nullptr;
    QPushButton *m_pressedButton = nullptr;
    QWidget *m_accentWidget = nullptr;
    QHBoxLayout *m_accentLayout = nullptr;
    QVector<QPushButton *> m_accentButtons;
    bool m_bUseSymbol = true;

    static QString selectText;
    static bool isNeedDoWidgetLogicCnt;
    static std::function<bool(bool, QString)> widgetLogiccnt;

private:
    void lowerLater(int &canClickCnt);

    // The double-tap guards of text keys and of key-code keys (they never block each other).
    int m_textClickCnt = 0;
    int m_keyClickCnt = 0;
};

inline void KeyBoardBase::showAccentSelector(QPushButton *, const QStringList &) {}
