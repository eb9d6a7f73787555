/*
 * Turns presses on the form's buttons into text or key codes for KeyDelivery and redraws the key
 * faces from the caps and page flags. The faces are also the input: handleButtonClick sends what
 * the pressed button shows, so a flag change must be followed by updateLayout. A long press passes
 * the key's accents to the subclass's pop-up, and the chosen accent leaves through the same
 * sendKeyEvent as an ordinary letter.
 */
#include "Keyboard/KeyBoardBase.h"

#include "Config/Config.h"
#include "Keyboard/KeyDelivery.h"
#include "Keyboard/LatinFormKeyBoard.h"
#include "Resource/EmbeddedResources.h"
#include "SingletonThreads/sound/SpeakerVoiceSingleton.h"
#include "Widget/WidgetStyle.h"
#include "Widget/WindowMemory.h"

#include <QIcon>
#include <QKeySequence>
#include <QPushButton>
#include <QTimer>

QString KeyBoardBase::selectText;
bool KeyBoardBase::isNeedDoWidgetLogicCnt = false;
std::function<bool(bool, QString)> KeyBoardBase::widgetLogiccnt;

void voice_clicked()
{
    SpeakerVoiceSingleton::getInstance()->playSound(SpeakerVoiceThread::SoundType(5), 0);
}

KeyBoardBase::KeyBoardBase(QWidget *parent) : QWidget(parent)
{
    EmbeddedResources::init();
    WidgetStyle::setFamilyStyleSheet(this, QStringLiteral("MultiKeyBoard"));
    setFocusPolicy(Qt::NoFocus);
    // A tap must not activate this window, since keys go to whichever widget holds the focus.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    // destroy is protected in QWidget, hence the lambda. Its arguments free the native window but
    // not child windows; the widget object itself lives on.
    WindowMemory::releaseWhenHidden(this, [this] { destroy(true, false); });
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setObjectName(QStringLiteral("MultiKeyBoard"));
}

KeyBoardBase::~KeyBoardBase() = default;

void KeyBoardBase::initKeyboardComponents()
{
    // The tables come first and updateLayout last, as it needs both the tables and the named
    // buttons. These hooks are virtual, so this cannot run from the base constructor, where the
    // subclass's overrides are not yet in effect.
    initKeyBoardString();
    initButtons();
    initAccentSelector();
    updateLayout();
}

void KeyBoardBase::updateLayout()
{
    // More symbols win over symbols, and symbols over letters.
    const QVector<QStringList> &table = m_bMoreSymbol ? m_moreSymbolTable : m_bSymbol ? m_symbolTable : m_letterTable;
    const bool upper = m_bCaps && !m_bSymbol;
    for (int row = 0; row < table.size(); ++row) {
        for (int n = 1; n <= table[row].size(); ++n) {
            // Rows count from 0 and keys from 1, so table[0][0] goes to letterButton_row0_1. An
            // entry without a button is skipped; a button without an entry keeps its old text.
            auto *key = findChild<QPushButton *>(QStringLiteral("letterButton_row%1_%2").arg(row).arg(n));
            if (!key)
                continue;
            const QString &text = table[row][n - 1];
            key->setText(upper ? latinCaps(text) : text);
        }
    }
}

void KeyBoardBase::handleShiftClick()
{
    voice_clicked();
    m_bCaps = !m_bCaps;
    // Outside a signal sender() is null, and the icon step then does nothing.
    flushCapsButtonIcon(qobject_cast<QPushButton *>(sender()));
    updateLayout();
}

void KeyBoardBase::handleSymbolClick()
{
    voice_clicked();
    m_bSymbol = !m_bSymbol;
    updateLayout();
}

void KeyBoardBase::showKeyBoard(bool)
{
    m_bCaps = false;
    m_bSymbol = false;
    // Forgets a press from the last showing, so that handleLongPress finds no stale key.
    m_pressedButton = nullptr;
    updateLayout();
    show();
}

void KeyBoardBase::flushCapsButtonIcon(QPushButton *button)
{
    if (!button)
        return;
    // One picture for both caps states: the state shows in the key texts.
    static const QIcon lowIcon(QStringLiteral(":/Image/caplock.png"));
    static const QIcon capIcon(QStringLiteral(":/Image/caplock.png"));
    button->setIconSize(QSize(45, 45));
    button->setText(QString());
    button->setIcon(m_bCaps ? capIcon : lowIcon);
}

void KeyBoardBase::flushBackBtnIcon(QPushButton *button)
{
    static const QIcon icon(QStringLiteral(":/Image/back.png"));
    if (!button)
        return;
    button->setIconSize(QSize(45, 45));
    button->setIcon(icon);
}

void KeyBoardBase::flushMoreBtnIcon(QPushButton *button)
{
    static const QIcon icon(QStringLiteral(":/Image/more.png"));
    if (!button)
        return;
    button->setIconSize(QSize(45, 45));
    button->setIcon(icon);
}

void KeyBoardBase::setTargetLineEdit(QLineEdit *)
{
    selectText.clear();
}

void KeyBoardBase::handleButtonClick()
{
    auto *key = qobject_cast<QPushButton *>(sender());
    if (!key)
        return;
    QString text = key->text();
    if (m_bCaps)
        text = latinCaps(text);
    // A button draws "&&" as one ampersand, because a single one marks a shortcut letter; the
    // doubled form must not reach the edit.
    if (text == QLatin1String("&&"))
        text = QStringLiteral("&");
    // The click sounds for a key that reaches the focused widget, not for a dropped one.
    if (sendKeyEvent(text))
        voice_clicked();
}

// This handler, handleClear and handleSpeace only sound the click here; sending a key is left to
// overrides.
void KeyBoardBase::handleBackspace()
{
    voice_clicked();
}

void KeyBoardBase::handleClear()
{
    voice_clicked();
}

void KeyBoardBase::handleSpeace()
{
    voice_clicked();
}

void KeyBoardBase::handleClose()
{
    voice_clicked();
    hide();
}

void KeyBoardBase::lowerLater(int &canClickCnt)
{
    int *guard = &canClickCnt;
    // With this as context the timer dies with the keyboard, so the pointer to its member counter
    // cannot dangle. The check inside keeps the counter from going below zero.
    QTimer::singleShot(100, this, [guard] {
        if (*guard > 0)
            --*guard;
    });
}

bool KeyBoardBase::sendKeyEvent(const QString &text)
{
    // Both "a" and "A" parse to Qt::Key_A, so the case travels in the text alone. Text that parses
    // to nothing gets Key_unknown.
    const QKeySequence sequence(text, QKeySequence::NativeText);
    const int key = sequence.isEmpty() ? int(Qt::Key_unknown) : int(sequence[0]);
    // Only a delivered key starts the timer, so a dropped one neither lowers the guard nor
    // prolongs it.
    if (!KeyDelivery::deliver(m_textClickCnt, key, text))
        return false;
    lowerLater(m_textClickCnt);
    return true;
}

bool KeyBoardBase::sendKeyEvent(int key)
{
    if (!KeyDelivery::deliver(m_keyClickCnt, key, QString()))
        return false;
    lowerLater(m_keyClickCnt);
    return true;
}

void KeyBoardBase::handleLongPress()
{
    QPushButton *key = m_pressedButton;
    if (!key)
        return;
    // Accents are looked up by the lower-case letter, so a key finds its entry with caps on as
    // well.
    const QString text = key->text().toLower();
    // Only a key with accents turns into a long press; any other key held a little long still
    // types its character when it is let go.
    if (!m_accentMap.contains(text))
        return;
    // A button emits clicked on release only while it is down; lifting it here keeps the plain
    // letter from being typed beside the accent.
    key->setDown(false);
    Config::msSleep(10);
    showAccentSelector(key, QStringList(m_accentMap.value(text)));
}

QPoint KeyBoardBase::getAccentWidgetPos(const QPushButton *key, int width)
{
    const QPoint at = key->pos();
    const int y = at.y() - key->height() - 10;
    int x;
    // Left-aligned with the key if the pop-up fits, else centred on it, else ending at 780. For a
    // width of 300 and a key 60 wide: a key at 100 gives 100, at 600 gives 480 (600 + 30 - 150),
    // at 700 gives 480 (780 - 300).
    if (width < 791 - at.x())
        x = at.x();
    else if (width / 2 < 791 - at.x() - key->width() / 2)
        x = at.x() + key->width() / 2 - width / 2;
    else
        x = 780 - width;
    return QPoint(x, y);
}

void KeyBoardBase::handleAccentButtonClick(QPushButton *button)
{
    if (button && sendKeyEvent(button->text()))
        voice_clicked();
    // The pop-up closes even when the guard dropped the accent.
    if (m_accentWidget)
        m_accentWidget->hide();
}

// Taps between the keys end here; QWidget's own handler would mark the event as ignored.
void KeyBoardBase::mousePressEvent(QMouseEvent *) {}
