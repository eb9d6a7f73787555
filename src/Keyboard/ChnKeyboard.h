#pragma once

#include "Keyboard/AbstractKeyboard.h"
#include "Keyboard/KeyButton.h"
#include "Keyboard/PinyinTable.h"

class QLabel;
class QPushButton;
class QStackedWidget;

namespace Vkbd {

class NumberKeyboard;

// The candidate row of the pinyin keyboard: one page of characters at a time, with keys to the
// page before and after. Choosing a character emits pressed(Qt::Key_unknown, character).
class CandidateList : public QWidget
{
    Q_OBJECT

public:
    static constexpr int PageSize = 8;

    explicit CandidateList(QWidget *parent = nullptr);

    void setCandidates(const QStringList &candidates);
    const QStringList &candidates() const { return m_candidates; }
    int page() const { return m_page; }
    // The keys of the shown page (hidden keys stand for no candidate).
    const QList<QPushButton *> &keys() const { return m_keys; }

signals:
    void pressed(int key, QString value);

private:
    void showPage(int page);

    QStringList m_candidates;
    int m_page = 0;
    QList<QPushButton *> m_keys;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
};

// The pinyin keyboard of the Chinese user interface: a frameless tool window that never takes
// focus, named "ChnKeyBoard". Its letter page composes pinyin and offers the characters of the
// typed syllable; choosing one types it into the focused widget and leaves the letters that
// follow the syllable for the next character (so "nihao" gives 你 and then 好). Space types the
// first candidate; backspace takes back a letter, or deletes in the widget when nothing is
// composed. Its digit-and-symbol page is the numeric keypad with a few symbols and the key back
// to the letters. The layout follows whatever size the keyboard is given.
class ChnKeyboard : public AbstractKeyboard
{
    Q_OBJECT

public:
    // The key that turns the page (it is the holder's, never delivered).
    static constexpr int SwitchKey = Qt::Key_Mode_switch;

    explicit ChnKeyboard(QWidget *parent = nullptr);
    ~ChnKeyboard() override;

    // Toggles between the letter page and the digit-and-symbol page.
    void switchSpecialChar();
    // True while the letter page shows (so after construction).
    bool isLetterPage() const { return m_isLetterPage; }

    // The letters typed and not yet turned into a character.
    const QString &composition() const { return m_composition; }
    CandidateList *candidateList() const { return m_candidates; }
    NumberKeyboard *numberKeyboard() const { return m_numbers; }

public slots:
    // A key of the keyboard or a chosen candidate (the candidate row is wired here by name).
    void onKeyPressed(int key, QString value) override;

private:
    QWidget *buildLetterPage();
    QWidget *buildDigitPage();
    KeyButton *addKey(QList<KeyButton::Mode> modes);
    void setComposition(const QString &letters);
    void commit(const QString &text, int consumed);
    void onNumberKey(int key, QString value);

    QString m_composition;
    PinyinTable::Match m_match;
    bool m_isLetterPage = true;
    QLabel *m_compositionLabel = nullptr;
    CandidateList *m_candidates = nullptr;
    QStackedWidget *m_pages = nullptr;
    QWidget *m_letterPage = nullptr;
    QWidget *m_digitPage = nullptr;
    NumberKeyboard *m_numbers = nullptr;
};

} // namespace Vkbd
