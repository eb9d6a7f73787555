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

// The pinyin keyboard of the Chinese user interface (and of the first-start wizard): a frameless
// tool window that never takes focus, named "ChnKeyBoard". Its letter page composes pinyin and
// offers the characters of the typed syllable; choosing one types it into the focused widget and
// leaves the letters that follow the syllable for the next character (so "nihao" gives 你 and
// then 好). Space types the first candidate; backspace takes back a letter, or deletes in the
// widget when nothing is composed. The 中/英 key turns the letter page to Latin letters typed as
// they are; shift types the next letter in upper case (in either mode). A password field always
// gets its letters as they are: its letters never show in the composition line, and its comma
// and full stop are the Latin ones, as in the Latin mode.
// The digit-and-symbol page is the numeric keypad beside the symbols of the Latin keyboards (two
// sets, the second behind the more key) and the key back to the letters.
// Letters composed and not yet chosen are never lost: they are typed as they are when the page
// turns, the 中/英 key is pressed, a symbol follows or the keyboard hides (a press elsewhere, a
// page change). The layout follows whatever size the keyboard is given.
class ChnKeyboard : public AbstractKeyboard
{
    Q_OBJECT

public:
    // The keys that change the keyboard (they are its own, never delivered): the page key (123 /
    // ABC), the 中/英 key, shift, and the more key of the symbols.
    static constexpr int SwitchKey = Qt::Key_Mode_switch;
    static constexpr int LatinKey = Qt::Key_Eisu_toggle;
    static constexpr int ShiftKey = Qt::Key_Shift;
    static constexpr int MoreKey = Qt::Key_Multi_key;

    explicit ChnKeyboard(QWidget *parent = nullptr);
    ~ChnKeyboard() override;

    // Toggles between the letter page and the digit-and-symbol page.
    void switchSpecialChar();
    // True while the letter page shows (so after construction).
    bool isLetterPage() const { return m_isLetterPage; }
    // True while the letter page types Latin letters as they are (the 中/英 key).
    bool isLatin() const { return m_latin; }
    bool isShifted() const { return m_shift; }

    // The letters typed and not yet turned into a character.
    const QString &composition() const { return m_composition; }
    CandidateList *candidateList() const { return m_candidates; }
    NumberKeyboard *numberKeyboard() const { return m_numbers; }

public slots:
    // A key of the keyboard or a chosen candidate (the candidate row is wired here by name).
    void onKeyPressed(int key, QString value) override;

protected:
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *buildLetterPage();
    QWidget *buildDigitPage();
    KeyButton *addKey(QList<KeyButton::Mode> modes, const QString &name = QString());
    void setComposition(const QString &letters);
    void commit(const QString &text, int consumed);
    // Types the composed letters as they are and empties the composition.
    void deliverComposition();
    // Letters typed now compose pinyin (not on the Latin page, not shifted, not into a password).
    bool composesPinyin() const;
    // The comma and full stop are the Latin ones (in the Latin mode and into a password), else
    // the Chinese ones.
    bool latinPunctuation() const;
    // The faces of the keys for the mode, shift and symbol set.
    void showFaces();
    void onNumberKey(int key, QString value);

    QString m_composition;
    PinyinTable::Match m_match;
    bool m_isLetterPage = true;
    bool m_latin = false;
    bool m_shift = false;
    bool m_moreSymbols = false;
    QLabel *m_compositionLabel = nullptr;
    CandidateList *m_candidates = nullptr;
    QStackedWidget *m_pages = nullptr;
    QWidget *m_letterPage = nullptr;
    QWidget *m_digitPage = nullptr;
    NumberKeyboard *m_numbers = nullptr;
    // Keys whose face follows a state: their mode 0 and mode 1.
    QList<KeyButton *> m_letterKeys;      // lower case, upper case
    QList<KeyButton *> m_punctuationKeys; // Chinese, Latin
    QList<KeyButton *> m_symbolKeys;      // symbols, more symbols
    KeyButton *m_latinKey = nullptr;      // 中, 英
    KeyButton *m_moreKey = nullptr;       // to more symbols, back
};

} // namespace Vkbd
