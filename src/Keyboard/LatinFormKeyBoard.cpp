/*
 * Builds the key widgets of one form and runs their page state. The constructor only creates and
 * names the buttons; set-up continues in completeConstruction(), and initButtons() then wires
 * clicks by pointer or object name. Shift and symbol clicks change the caps and page flags first
 * and call updateLayout() last. The event filter times a held key with m_longPressTimer and
 * swallows presses and releases on the keys while the accent pop-up is open. At most one of
 * m_bSymbol and m_bMoreSymbol is set; with neither, the letter page is current.
 */
#include "Keyboard/LatinFormKeyBoard.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int LongPressMs = 500;
constexpr int AccentButtons = 8;

// The frame becomes the parent and so owns the key; the object name is what initButtons() and
// key() go by. The default maximum leaves the width unlimited.
QPushButton *makeKey(QFrame *frame, QHBoxLayout *row, const QString &name, const QString &text, QSize minimum,
                     int maximumWidth = QWIDGETSIZE_MAX)
{
    auto *key = new QPushButton(frame);
    key->setObjectName(name);
    key->setMinimumSize(minimum);
    key->setMaximumWidth(maximumWidth);
    key->setText(text);
    row->addWidget(key);
    return key;
}

QHBoxLayout *newRow(QVBoxLayout *rows)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    rows->addLayout(row);
    return row;
}

} // namespace

// The length test catches an upper case that expands: "SS" has size 2 against 1, so the input
// comes back unchanged, while "ÿ" becomes "Ÿ" and passes.
QString latinCaps(const QString &text)
{
    const QString upper = text.toUpper();
    return upper.size() == text.size() ? upper : text;
}

// The rows follow the form from top to bottom: the digit row, then the three letter rows. The
// second and fourth hold eleven entries, the other two ten.
QVector<QStringList> latinSymbolTable()
{
    // A button reads a single & as a mnemonic marker, so "&&" is the text that displays one
    // ampersand.
    return {
        {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"},
        {"!", "@", "#", "$", QStringLiteral("\u20AC"), "%", "&&", "*", "(", ")", "~"},
        {"+", "-", "=", "/", "\\", "|", ";", ":", "?", QStringLiteral("\u00A7")},
        {QStringLiteral("\u00AB"), QStringLiteral("\u00BB"), "'", "\"", "<", ">", "[", "]", "_", ",", "."},
    };
}

// Each row has ten entries, so a form row of eleven keys has one key more than there are symbols
// here.
QVector<QStringList> latinMoreSymbolTable()
{
    return {
        {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"},
        {"%", "?", "<", ">", "/", QStringLiteral("\u00A6"), "^", QStringLiteral("\u02C7"), QStringLiteral("\u2039"),
         QStringLiteral("\u203A")},
        {QStringLiteral("\u00AB"), QStringLiteral("\u00BB"), QStringLiteral("\u00A1"), QStringLiteral("\u00BF"),
         QStringLiteral("\uFE4F"), QStringLiteral("\uFE4B"), QStringLiteral("\u00AF"), QStringLiteral("\uFE4D"),
         QStringLiteral("\uFE49"), QStringLiteral("\u03BE")},
        {QStringLiteral("\u20AC"), QStringLiteral("\uFFE5"), QStringLiteral("\u00A3"), QStringLiteral("\uFFE1"),
         QStringLiteral("\u03B8"), QStringLiteral("\u03C8"), QStringLiteral("\u03B1"), QStringLiteral("\u03BE"),
         QStringLiteral("\u2103"), QStringLiteral("\u2109")},
    };
}

// Row 3 continues with "." and then the fixed key, the order in which the constructor places them.
// Change both together, or names and entries no longer correspond.
QVector<QStringList> latinLetterTable(const LatinFormKeyBoard::FormTexts &form)
{
    static const QStringList digitRow = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    return {digitRow, form.row1, form.row2, form.row3 + QStringList{".", form.fixedKey}};
}

// Splits by UTF-16 unit up to the terminating zero, so a character outside the basic plane would
// come out as two halves. An empty text gives an empty list.
QStringList latinChars(const char16_t *text)
{
    QStringList list;
    for (const char16_t *c = text; *c; ++c)
        list << QString(QChar(*c));
    return list;
}

// Of `form` only the longPress flag is kept, so setTables() must later be given the same form for
// the tables to fit these buttons.
LatinFormKeyBoard::LatinFormKeyBoard(const FormTexts &form, QWidget *parent)
    : KeyBoardBase(parent), m_longPress(form.longPress)
{
    setEnabled(true);
    resize(800, 400);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_keyFrame = new QFrame(this);
    m_keyFrame->setObjectName(QStringLiteral("keyFrame"));
    m_keyFrame->setFrameShape(QFrame::StyledPanel);
    m_keyFrame->setFrameShadow(QFrame::Raised);
    outer->addWidget(m_keyFrame);

    auto *rows = new QVBoxLayout(m_keyFrame);
    rows->setSpacing(0);
    rows->setContentsMargins(10, 0, 10, 0);

    QHBoxLayout *digits = newRow(rows);
    // n % 10 puts zero last: n = 10 makes numberButton0 with the text "0".
    for (int n = 1; n <= 10; ++n)
        makeKey(m_keyFrame, digits, QStringLiteral("numberButton%1").arg(n % 10), QString::number(n % 10), {60, 60});
    makeKey(m_keyFrame, digits, QStringLiteral("backspaceButton"), QStringLiteral("<-"), {60, 60});

    const QStringList *letters[] = {&form.row1, &form.row2, &form.row3};
    const QSize letterSizes[] = {{60, 60}, {65, 60}, {60, 60}};
    for (int r = 0; r < 3; ++r) {
        QHBoxLayout *row = newRow(rows);
        // Names count from 1 and the list from 0, so letterButton_row1_1 shows entry 0.
        for (int n = 1; n <= letters[r]->size(); ++n)
            makeKey(m_keyFrame, row, QStringLiteral("letterButton_row%1_%2").arg(r + 1).arg(n), letters[r]->at(n - 1),
                    letterSizes[r]);
        if (r == 2) {
            // With nine letters in row 3, next is 10, and with fixedKeysInTables the two keys
            // become letterButton_row3_10 and letterButton_row3_11. Without it they get names
            // outside that numbering.
            const int next = letters[r]->size() + 1;
            const auto fixedName = [&form, next](const char *name, int offset) {
                return form.fixedKeysInTables ? QStringLiteral("letterButton_row3_%1").arg(next + offset)
                                              : QLatin1String(name);
            };
            makeKey(m_keyFrame, row, fixedName("letterButton_comma", 0), QStringLiteral("."), {60, 60});
            makeKey(m_keyFrame, row, fixedName("letterButton_perio", 1), form.fixedKey, {60, 60});
        }
    }

    QHBoxLayout *bottom = newRow(rows);
    m_shiftButton =
        makeKey(m_keyFrame, bottom, QStringLiteral("shiftButton"), QStringLiteral("Shift"), form.shiftSize, 120);
    m_symbolButton =
        makeKey(m_keyFrame, bottom, QStringLiteral("symbolButton"), QStringLiteral("+#="), form.symbolSize, 120);
    // The one key of this row without a maximum width, so it takes what the other three, capped at
    // 120, leave over.
    makeKey(m_keyFrame, bottom, QStringLiteral("spaceButton"), QString(), {48, 60});
    makeKey(m_keyFrame, bottom, QStringLiteral("closeButton"), QStringLiteral("OK"), form.closeSize, 120);
}

// Meant for the body of the concrete constructor: virtual calls made from there reach that class's
// overrides, which they would not from this class's own constructor. The flags are cleared first,
// so the set-up starts on the letter page without caps.
void LatinFormKeyBoard::completeConstruction()
{
    m_bCaps = m_bSymbol = m_bMoreSymbol = false;
    m_pressedButton = nullptr;
    initKeyboardComponents();
}

void LatinFormKeyBoard::setTables(const FormTexts &form, const QMap<QString, QStringList> &accents)
{
    m_letterTable = latinLetterTable(form);
    m_symbolTable = latinSymbolTable();
    m_moreSymbolTable = latinMoreSymbolTable();
    m_accentMap = accents;
}

// Searches all descendants; an unknown name gives null.
QPushButton *LatinFormKeyBoard::key(const QString &name) const
{
    return findChild<QPushButton *>(name);
}

// The search is recursive, so accent buttons that already existed would be wired to
// handleButtonClick() as well; initAccentSelector() therefore belongs after this. A key whose name
// has no branch of its own falls to handleButtonClick().
void LatinFormKeyBoard::initButtons()
{
    for (QPushButton *button : findChildren<QPushButton *>()) {
        const QString name = button->objectName();
        if (button == m_shiftButton) {
            connect(button, &QPushButton::clicked, this, &LatinFormKeyBoard::handleCapsClicked);
        } else if (button == m_symbolButton) {
            connect(button, &QPushButton::clicked, this, &LatinFormKeyBoard::handleSymbolClick);
        } else if (name == QLatin1String("backspaceButton")) {
            connect(button, &QPushButton::clicked, this, [this] {
                // The follow-up runs only when sendKeyEvent() returns true, so a refused tap has
                // no further effect here.
                if (sendKeyEvent(int(Qt::Key_Backspace)))
                    handleBackspace();
            });
        } else if (name == QLatin1String("spaceButton")) {
            connect(button, &QPushButton::clicked, this, [this] {
                if (sendKeyEvent(QStringLiteral(" ")))
                    handleSpeace();
            });
        } else if (name == QLatin1String("closeButton")) {
            connect(button, &QPushButton::clicked, this, &LatinFormKeyBoard::handleClose);
        } else {
            connect(button, &QPushButton::clicked, this, &LatinFormKeyBoard::handleButtonClick);
        }
        // Keys are delivered to the focused widget, so a click on the keyboard must not move the
        // focus to the button.
        button->setFocusPolicy(Qt::NoFocus);
        // eventFilter() uses m_longPressTimer without a null check, so a form with longPress on
        // needs an initAccentSelector() that creates the timer.
        if (m_longPress)
            button->installEventFilter(this);
    }
}

// Creates the buttons once, hidden; showAccentSelector() only relabels, shows and hides them, so
// the click connections made here stay valid.
void LatinFormKeyBoard::initAccentSelector()
{
    m_longPressTimer = new QTimer(this);
    m_longPressTimer->setSingleShot(true);
    connect(m_longPressTimer, &QTimer::timeout, this, &LatinFormKeyBoard::handleLongPress);

    m_accentWidget = new QWidget(this);
    m_accentWidget->setObjectName(QStringLiteral("accentWidget"));
    // Makes a plain QWidget paint the background given by a style sheet.
    m_accentWidget->setAttribute(Qt::WA_StyledBackground);
    m_accentWidget->hide();
    m_accentLayout = new QHBoxLayout(m_accentWidget);
    m_accentLayout->setSpacing(3);
    m_accentLayout->setContentsMargins(6, 6, 6, 6);
    for (int i = 0; i < AccentButtons; ++i) {
        auto *button = new QPushButton(m_accentWidget);
        button->setObjectName(QStringLiteral("accentButton%1").arg(i + 1));
        button->setFixedSize(52, 52);
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
        m_accentLayout->addWidget(button);
        m_accentButtons.append(button);
        connect(button, &QPushButton::clicked, this, [this, button] { handleAccentButtonClick(button); });
    }
}

// On the letter page shift toggles caps. On the symbol pages it swaps the two (symbols, more
// symbols, symbols again) and leaves m_bCaps alone.
void LatinFormKeyBoard::handleCapsClicked()
{
    voice_clicked();
    if (m_bMoreSymbol) {
        flushMoreBtnIcon(m_shiftButton);
        m_bMoreSymbol = false;
        m_bSymbol = true;
    } else if (m_bSymbol) {
        flushBackBtnIcon(m_shiftButton);
        m_bSymbol = false;
        m_bMoreSymbol = true;
    } else {
        m_bCaps = !m_bCaps;
        flushCapsButtonIcon(m_shiftButton);
    }
    updateLayout();
}

// Leads from either symbol page back to the letters, and from the letters to the first symbol
// page. m_bCaps is not touched, so caps set before the visit is still set on return.
void LatinFormKeyBoard::handleSymbolClick()
{
    voice_clicked();
    if (m_bSymbol || m_bMoreSymbol) {
        m_symbolButton->setText(QStringLiteral("+#="));
        flushCapsButtonIcon(m_shiftButton);
        m_bSymbol = false;
        m_bMoreSymbol = false;
    } else {
        m_bMoreSymbol = false;
        m_bSymbol = true;
        flushMoreBtnIcon(m_shiftButton);
        m_symbolButton->setText(QStringLiteral("abc"));
    }
    updateLayout();
}

// The base is given true whatever the argument; `useSymbol` decides here only whether the symbol
// key is enabled.
void LatinFormKeyBoard::showKeyBoard(bool useSymbol)
{
    m_bCaps = false;
    m_bSymbol = false;
    m_bMoreSymbol = false;
    updateLayout();
    flushCapsButtonIcon(m_shiftButton);
    KeyBoardBase::showKeyBoard(true);
    m_symbolButton->setText(QStringLiteral("+#="));
    m_symbolButton->setEnabled(useSymbol);
}

// Runs at each showing, so caps or a symbol page left open does not survive hiding the keyboard.
void LatinFormKeyBoard::showEvent(QShowEvent *event)
{
    showKeyBoard(m_bUseSymbol);
    QWidget::showEvent(event);
}

// Returning true consumes the event before the key sees it; the other paths let it through, so
// ordinary clicks still work. A left press starts 500 ms: a release after 200 ms stops the timer
// and the key clicks, while a hold that lasts the full time runs handleLongPress().
bool LatinFormKeyBoard::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QPushButton *>(watched);
    if (!button || button == m_shiftButton || button == m_symbolButton)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // With the pop-up open, a press on a key only closes it. The key never goes down, so the
        // release that follows causes no click.
        if (m_accentWidget && m_accentWidget->isVisible()) {
            m_accentWidget->hide();
            return true;
        }
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            m_pressedButton = button;
            m_longPressTimer->start(LongPressMs);
        }
        break;
    }
    case QEvent::MouseMove: {
        const auto *move = static_cast<QMouseEvent *>(event);
        // Sliding off the key cancels the hold. On a key 60 wide, x = 59 is still inside and x =
        // 60 is outside.
        if (button == m_pressedButton && !QRect(0, 0, button->width(), button->height()).contains(move->pos())) {
            m_longPressTimer->stop();
            m_pressedButton = nullptr;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        // Lifting the finger after the pop-up has opened must not click the held key too, so this
        // release is consumed.
        if (m_accentWidget && m_accentWidget->isVisible())
            return true;
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            m_longPressTimer->stop();
            m_pressedButton = nullptr;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// Fills the buttons in list order and hides those left over from a longer list. Accents beyond the
// number of buttons are not shown.
void LatinFormKeyBoard::showAccentSelector(QPushButton *key, const QStringList &accents)
{
    if (!key)
        return;
    int width = 0;
    for (int i = 0; i < m_accentButtons.size(); ++i) {
        QPushButton *button = m_accentButtons[i];
        if (i < accents.size()) {
            QString text = accents[i];
            // The micro sign has no upper case of its own (it would become Greek capital mu).
            if (key->text().toLower() == QLatin1String("m"))
                text = QStringLiteral("\u00B5");
            else if (m_bCaps)
                text = latinCaps(text);
            button->setText(text);
            button->show();
            // Each shown accent adds 62, so three accents give a width of 186.
            width += 62;
        } else {
            button->hide();
        }
    }
    // Height 64 is the 52 of a button plus the margins of 6 above and below. The pop-up is a
    // sibling of the key frame, so raise() is needed to keep it on top.
    m_accentWidget->setFixedSize(width, 64);
    m_accentWidget->move(getAccentWidgetPos(key, width));
    m_accentWidget->show();
    m_accentWidget->raise();
}
