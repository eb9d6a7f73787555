/*
 * Builds the pinyin keyboard and turns its taps into text for the focused widget. Key taps and
 * candidate taps meet in onKeyPressed(), which changes a mode, extends the composition or delivers
 * a key. Composed letters stay in the keyboard, matched against the pinyin table, until a
 * candidate, the space key or a step that ends the composition sends them out. The mode flags for
 * shift, Latin and further symbols decide the key faces, so showFaces() has to follow each change
 * of them.
 */
#include "Keyboard/ChnKeyboard.h"

#include "Keyboard/LatinFormKeyBoard.h"
#include "Keyboard/NumberKeyboard.h"
#include "Resource/EmbeddedResources.h"
#include "Widget/WidgetStyle.h"
#include "Widget/WindowMemory.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using Vkbd::CandidateList;
using Vkbd::ChnKeyboard;
using Vkbd::KeyButton;

namespace {

// Without a size constraint and margins a layout does not force its children's minimum sizes on
// the keyboard; the stretch factors alone share out the space.
QBoxLayout *bare(QBoxLayout *layout, int spacing = 0)
{
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

constexpr int SymbolColumns = 8;

// Takes lower-case a to z only, as the key code is counted from 'a': 'c' gives Qt::Key_A + 2,
// which is Qt::Key_C. `upper` changes the text, not the code.
KeyButton::Mode letter(char c, bool upper = false)
{
    const QString text = QString(QLatin1Char(c));
    return KeyButton::Mode(Qt::Key_A + (c - 'a'), upper ? text.toUpper() : text);
}

// A symbol key; a face shows "&" written "&&" (a single one marks a shortcut), an empty one
// offers nothing.
KeyButton::Mode symbol(const QString &text)
{
    if (text.isEmpty())
        return KeyButton::Mode(Qt::Key_unknown, QString(), QString(), KeyButton::Symbol);
    // Either spelling ends with the face "&&" and the value "&"; any other text serves as both
    // face and value.
    const QString face = text == QLatin1String("&") || text == QLatin1String("&&") ? QStringLiteral("&&") : text;
    return KeyButton::Mode(Qt::Key_unknown, face == QLatin1String("&&") ? QStringLiteral("&") : text, face);
}

} // namespace

CandidateList::CandidateList(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("candidateList"));
    auto *row = bare(new QHBoxLayout(this), 2);
    auto makeKey = [this, row](const QString &name, const QString &text) {
        auto *key = new QPushButton(text, this);
        key->setObjectName(name);
        // A tap must leave the focus in the edited field, since text is delivered to the widget
        // that has it.
        key->setFocusPolicy(Qt::NoFocus);
        key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        row->addWidget(key, 1);
        return key;
    };
    m_previous = makeKey(QStringLiteral("candidatePrevious"), QStringLiteral("<"));
    for (int i = 0; i < PageSize; ++i) {
        QPushButton *key = makeKey(QStringLiteral("candidate%1").arg(i + 1), QString());
        connect(key, &QPushButton::clicked, this, [this, key] {
            if (!key->text().isEmpty())
                emit pressed(Qt::Key_unknown, key->text());
        });
        m_keys << key;
    }
    m_next = makeKey(QStringLiteral("candidateNext"), QStringLiteral(">"));
    connect(m_previous, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    // Comes last because showPage() touches both arrows and every candidate key; with no
    // candidates yet it disables them all.
    showPage(0);
}

void CandidateList::setCandidates(const QStringList &candidates)
{
    m_candidates = candidates;
    showPage(0);
}

void CandidateList::showPage(int page)
{
    // Rounds up, so one candidate more than PageSize makes a second page, and an empty list still
    // counts as one page. The page asked for is then held between 0 and the last one.
    const int pages = qMax(1, (m_candidates.size() + PageSize - 1) / PageSize);
    m_page = qBound(0, page, pages - 1);
    for (int i = 0; i < PageSize; ++i) {
        const int index = m_page * PageSize + i;
        m_keys[i]->setText(index < m_candidates.size() ? m_candidates.at(index) : QString());
        // A place past the end of the list is emptied and disabled, so a short last page shows no
        // leftovers of the page before.
        m_keys[i]->setEnabled(index < m_candidates.size());
    }
    m_previous->setEnabled(m_page > 0);
    m_next->setEnabled(m_page < pages - 1);
}

ChnKeyboard::ChnKeyboard(QWidget *parent) : AbstractKeyboard(parent)
{
    EmbeddedResources::init();
    WidgetStyle::setFamilyStyleSheet(this, QStringLiteral("ChnKeyBoard"));
    // The window floats above the others but refuses the focus, which has to stay with the field
    // being typed into.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    // The callback destroys the native window only; the widget, its keys and its mode flags stay.
    // destroy() is protected in QWidget, so it has to be called from within this class.
    WindowMemory::releaseWhenHidden(this, [this] { destroy(true, false); });
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("ChnKeyBoard"));

    auto *column = bare(new QVBoxLayout(this), 4);
    column->setContentsMargins(6, 4, 6, 6);
    auto *top = bare(new QHBoxLayout, 4);
    m_compositionLabel = new QLabel(this);
    m_compositionLabel->setObjectName(QStringLiteral("compositionLabel"));
    m_compositionLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_candidates = new CandidateList(this);
    m_candidates->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Qt normalises the slot's const references, so this matches onKeyPressed(int, QString). That
    // slot recognises candidates by their sender, the list itself.
    connect(m_candidates, SIGNAL(pressed(int, QString)), this, SLOT(onKeyPressed(const int &, const QString &)));
    top->addWidget(m_compositionLabel, 2);
    top->addWidget(m_candidates, 10);
    column->addLayout(top, 1);

    m_pages = new QStackedWidget(this);
    m_pages->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_letterPage = buildLetterPage();
    m_digitPage = buildDigitPage();
    m_pages->addWidget(m_letterPage);
    m_pages->addWidget(m_digitPage);
    m_pages->setCurrentWidget(m_letterPage);
    column->addWidget(m_pages, 4);
    // Needs both pages built, as it sets the faces of keys from each of them.
    showFaces();
    resize(800, 400);
    // A password field takes the Latin punctuation: the marks follow the field that has focus.
    connect(qApp, &QApplication::focusChanged, this, [this] { showFaces(); });
}

ChnKeyboard::~ChnKeyboard() = default;

// The order of `modes` matters: showFaces() picks index 0 for the plain state and index 1 for the
// alternate one. The key reports its taps to onKeyPressed().
KeyButton *ChnKeyboard::addKey(QList<KeyButton::Mode> modes, const QString &name)
{
    auto *key = new KeyButton(std::move(modes), this);
    key->onReponse(this, QStringLiteral(SLOT(onKeyPressed(int, QString))));
    key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    if (!name.isEmpty())
        key->setObjectName(name);
    return key;
}

QWidget *ChnKeyboard::buildLetterPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("letterPage"));
    auto *rows = bare(new QVBoxLayout(page), 4);
    auto addLetters = [this](QBoxLayout *row, const char *letters) {
        for (const char *c = letters; *c; ++c) {
            KeyButton *key = addKey({letter(*c), letter(*c, true)});
            m_letterKeys << key;
            row->addWidget(key, 2);
        }
    };
    auto *first = bare(new QHBoxLayout, 4);
    addLetters(first, "qwertyuiop");
    rows->addLayout(first, 1);
    auto *second = bare(new QHBoxLayout, 4);
    // Nine keys of weight 2 and a stretch of 1 at each end add up to 20, like the ten keys of the
    // row above, so the letters keep about the same width and sit half a key further in.
    second->addStretch(1);
    addLetters(second, "asdfghjkl");
    second->addStretch(1);
    rows->addLayout(second, 1);
    auto *third = bare(new QHBoxLayout, 4);
    third->addWidget(addKey({KeyButton::Mode(ShiftKey, QString(), QIcon(Vkbd::KeyIcon::Shift), KeyButton::Function)},
                            QStringLiteral("key_shift")),
                     3);
    addLetters(third, "zxcvbnm");
    // The Chinese mark comes first and the Latin one second, the order that latinPunctuation()
    // selects by, both for the face and for the text typed.
    for (const auto &marks : {qMakePair(QStringLiteral("\uFF0C"), QStringLiteral(",")),
                              qMakePair(QStringLiteral("\u3002"), QStringLiteral("."))}) {
        KeyButton *key = addKey({symbol(marks.first), symbol(marks.second)});
        m_punctuationKeys << key;
        third->addWidget(key, 2);
    }
    third->addWidget(addKey({KeyButton::Mode(Qt::Key_Backspace, QString(), QIcon(Vkbd::KeyIcon::Backspace))},
                            QStringLiteral("key_backspace")),
                     3);
    rows->addLayout(third, 1);
    auto *bottom = bare(new QHBoxLayout, 4);
    bottom->addWidget(addKey({KeyButton::Mode(SwitchKey, QStringLiteral("123"), QVariant(), KeyButton::Function)},
                             QStringLiteral("key_page")),
                      3);
    m_latinKey = addKey({KeyButton::Mode(LatinKey, QString(), QStringLiteral("\u4E2D"), KeyButton::Function),
                         KeyButton::Mode(LatinKey, QString(), QStringLiteral("\u82F1"), KeyButton::Function)},
                        QStringLiteral("key_latin"));
    bottom->addWidget(m_latinKey, 3);
    bottom->addWidget(addKey({symbol(QStringLiteral("?"))}), 2);
    bottom->addWidget(addKey({KeyButton::Mode(Qt::Key_Space, QStringLiteral(" "), QIcon(Vkbd::KeyIcon::Space))},
                             QStringLiteral("key_space")),
                      8);
    bottom->addWidget(addKey({symbol(QStringLiteral("@"))}), 2);
    bottom->addWidget(addKey({KeyButton::Mode(Qt::Key_Escape, QString(), QIcon(Vkbd::KeyIcon::PackUp))},
                             QStringLiteral("key_packUp")),
                      3);
    rows->addLayout(bottom, 1);
    return page;
}

QWidget *ChnKeyboard::buildDigitPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("digitPage"));
    auto *row = bare(new QHBoxLayout(page), 4);
    m_numbers = new NumberKeyboard(page);
    m_numbers->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Only the keypad's hide key is acted on through this connection; onNumberKey() ignores the
    // others.
    connect(m_numbers, &NumberKeyboard::keyPressed, this, &ChnKeyboard::onNumberKey);
    for (KeyButton *key : m_numbers->findChildren<KeyButton *>())
        if (key->mode().key == Qt::Key_Escape)
            key->setObjectName(QStringLiteral("key_packUp"));
    row->addWidget(m_numbers, 8);

    // The symbols of the Latin keyboards' two symbol pages (their digit rows are the keypad's).
    const auto symbolsOf = [](const QVector<QStringList> &table) {
        QStringList all;
        for (int r = 1; r < table.size(); ++r)
            all += table.at(r);
        return all;
    };
    const QStringList symbols = symbolsOf(latinSymbolTable());
    const QStringList more = symbolsOf(latinMoreSymbolTable());
    // The two tables may differ in length. The longer one sets the number of keys, and value(i)
    // gives an empty text past the end of the shorter, which becomes a blank key.
    const int count = qMax(symbols.size(), more.size());
    auto *grid = new QGridLayout;
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    grid->setSpacing(4);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < count; ++i) {
        KeyButton *key = addKey({symbol(symbols.value(i)), symbol(more.value(i))});
        m_symbolKeys << key;
        // Filled row by row: with 8 columns, key 10 lands in row 1, column 2.
        grid->addWidget(key, i / SymbolColumns, i % SymbolColumns);
    }
    row->addLayout(grid, 14);

    auto *side = bare(new QVBoxLayout, 4);
    m_moreKey = addKey({KeyButton::Mode(MoreKey, QString(), QStringLiteral("#+="), KeyButton::Function),
                        KeyButton::Mode(MoreKey, QString(), QStringLiteral("!@#"), KeyButton::Function)},
                       QStringLiteral("key_more"));
    side->addWidget(m_moreKey, 1);
    side->addWidget(addKey({KeyButton::Mode(SwitchKey, QStringLiteral("ABC"), QVariant(), KeyButton::Function)},
                           QStringLiteral("key_page")),
                    1);
    row->addLayout(side, 3);
    return page;
}

// The one place that turns the mode flags and the kind of focused field into key faces. It sets
// every face anew, so calling it once too often does no harm.
void ChnKeyboard::showFaces()
{
    for (KeyButton *key : qAsConst(m_letterKeys))
        key->setMode(m_shift ? 1 : 0);
    for (KeyButton *key : qAsConst(m_punctuationKeys))
        key->setMode(latinPunctuation() ? 1 : 0);
    m_latinKey->setMode(m_latin ? 1 : 0);
    for (KeyButton *key : qAsConst(m_symbolKeys)) {
        key->setMode(m_moreSymbols ? 1 : 0);
        // Depends on the mode set just above: a key can be blank on one symbol page and usable on
        // the other.
        key->setEnabled(!key->mode().value.isEmpty());
    }
    m_moreKey->setMode(m_moreSymbols ? 1 : 0);
}

// Changes between the letter and the digit page. Pending letters go out first, as the digit page
// has no way to continue them; shift is dropped, while the Latin and symbol modes are kept.
void ChnKeyboard::switchSpecialChar()
{
    deliverComposition();
    m_shift = false;
    m_isLetterPage = !m_isLetterPage;
    m_pages->setCurrentWidget(m_isLetterPage ? m_letterPage : m_digitPage);
    showFaces();
}

// Covers every way the keyboard gets hidden, not just its own hide key: letters still composed are
// typed and do not wait for the next field.
void ChnKeyboard::hideEvent(QHideEvent *event)
{
    deliverComposition();
    AbstractKeyboard::hideEvent(event);
}

// Keeps the letters, their match, the label and the candidates in step. Changing m_composition
// elsewhere would leave m_match.consumed counting letters of an older text.
void ChnKeyboard::setComposition(const QString &letters)
{
    m_composition = letters;
    m_match = PinyinTable::builtIn().match(letters);
    m_compositionLabel->setText(letters);
    m_candidates->setCandidates(m_match.candidates);
}

// Types `text` in place of the first `consumed` letters and matches the rest anew: with "nihao"
// and 2 consumed, "hao" stays composed. When the delivery fails, for instance under the double-tap
// guard, the composition is left whole for another tap.
void ChnKeyboard::commit(const QString &text, int consumed)
{
    if (!deliverKey(Qt::Key_unknown, text))
        return;
    setComposition(m_composition.mid(consumed));
}

// Types the letters as they stand, without a candidate. It goes past the double-tap guard and does
// not arm it, so the key that caused it can still be delivered in the same tap.
void ChnKeyboard::deliverComposition()
{
    if (m_composition.isEmpty())
        return;
    const QString letters = m_composition;
    // Cleared before the delivery, so that a hide event set off by the delivery finds nothing to
    // type a second time.
    setComposition(QString());
    deliverText(letters);
}

namespace {

// A password: its text never shows, and it is typed in Latin characters.
bool focusHidesText()
{
    const auto *edit = qobject_cast<const QLineEdit *>(QApplication::focusWidget());
    // Every echo mode other than Normal counts, including the one that shows nothing at all.
    // Without a line edit in focus the answer is false.
    return edit && edit->echoMode() != QLineEdit::Normal;
}

} // namespace

// Shift turns composing off as well, so a capital is typed directly.
bool ChnKeyboard::composesPinyin() const
{
    return !m_latin && !m_shift && !focusHidesText();
}

// Unlike composesPinyin() this leaves shift out: a capital in Chinese mode does not change the
// marks.
bool ChnKeyboard::latinPunctuation() const
{
    return m_latin || focusHidesText();
}

// Sorts a tap in stages: candidates first, then mode keys, which type nothing of their own, then
// letters, and last the keys whose effect depends on whether letters are composed.
void ChnKeyboard::onKeyPressed(int key, QString value)
{
    if (sender() == m_candidates) {
        // A candidate replaces the letters it was matched from; with nothing composed there is
        // nothing to cut, and its text goes out as a plain key.
        if (!m_composition.isEmpty())
            commit(value, m_match.consumed);
        else
            deliverKey(key, value);
        return;
    }
    switch (key) {
    case SwitchKey:
        switchSpecialChar();
        return;
    case LatinKey:
        // Letters composed so far are typed as they are before the mode changes, since later
        // letters no longer join them.
        deliverComposition();
        m_latin = !m_latin;
        showFaces();
        return;
    case ShiftKey:
        // The composition stays open here; a capital that follows delivers it first.
        m_shift = !m_shift;
        showFaces();
        return;
    case MoreKey:
        m_moreSymbols = !m_moreSymbols;
        showFaces();
        return;
    case Qt::Key_Escape:
        // Pending letters are not lost: hideEvent() delivers them.
        hide();
        return;
    default:
        break;
    }
    if (m_isLetterPage && key >= Qt::Key_A && key <= Qt::Key_Z) {
        if (composesPinyin()) {
            setComposition(m_composition + value);
            return;
        }
        // A letter as it is, after the letters composed before it; shift holds for one letter.
        deliverComposition();
        // Shift ends only when the capital was delivered. A tap dropped by the guard leaves it on,
        // so the repeated tap still gives a capital.
        if (deliverKey(key, value) && m_shift) {
            m_shift = false;
            showFaces();
        }
        return;
    }
    // A comma or full stop as the moment wants it, whatever face the key showed.
    if (auto *mark = qobject_cast<KeyButton *>(sender()); mark && m_punctuationKeys.contains(mark))
        value = mark->modes().at(latinPunctuation() ? 1 : 0).value;
    // With nothing composed, backspace and space are ordinary keys for the field.
    if (m_composition.isEmpty()) {
        deliverKey(key, value);
        return;
    }
    if (key == Qt::Key_Backspace) {
        // Backspace shortens the composition, "ni" to "n", and leaves the field's own text alone.
        setComposition(m_composition.left(m_composition.size() - 1));
    } else if (key == Qt::Key_Space) {
        // The first candidate; letters that offer none are typed as they are.
        if (m_match.candidates.isEmpty())
            commit(m_composition, m_composition.size());
        else
            commit(m_match.candidates.first(), m_match.consumed);
    } else {
        // A symbol ends the composition: the letters go as typed, then the symbol.
        deliverComposition();
        deliverKey(key, value);
    }
}

// Its text parameter is unused, and any key but hide is passed over.
void ChnKeyboard::onNumberKey(int key, QString)
{
    if (key == Qt::Key_Escape)
        hide();
}
