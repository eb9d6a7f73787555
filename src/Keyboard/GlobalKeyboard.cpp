/*
 * Sends each request to show or hide a keyboard to the first target present, in a fixed order: a
 * window set from outside, the pinyin keyboard, then the current keyboard of MultiKeyBoard.
 * initKeyBoard fills the second or the third according to the language. Positions are computed by
 * static functions from the stored screen geometry and the edit's corner in global coordinates, so
 * the edit must already be laid out when a keyboard is shown.
 */
#include "Keyboard/GlobalKeyboard.h"

#include "Keyboard/ChnKeyboard.h"
#include "Keyboard/KeyBoardBase.h"
#include "Keyboard/MultiKeyBoard.h"
#include "Util/Language/MultiLanguage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QValidator>
#include <QRegularExpressionValidator>
#include <QScreen>

GlobalKeyboard *GlobalKeyboard::GetInstance()
{
    static GlobalKeyboard instance;
    return &instance;
}

GlobalKeyboard::GlobalKeyboard()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (!screens.isEmpty())
        m_screenGeometry = screens.first()->geometry();
    // The pinyin keyboard is a window: it goes while the application object still exists.
    qAddPostRoutine(&GlobalKeyboard::releaseKeyboard);
}

void GlobalKeyboard::releaseKeyboard()
{
    // A function-local static is destroyed only after main returns, too late for a widget. Qt runs
    // this routine from the application object's destructor instead.
    GetInstance()->m_chnKeyboard.reset();
}

void GlobalKeyboard::initKeyBoard()
{
    MultiLanguage *language = MultiLanguage::getInstance();
    if (language->isChnLanguage()) {
        // Dropping the old keyboard first keeps two from existing at once; assignment alone would
        // build the new one before releasing the old.
        m_chnKeyboard.reset();
        m_chnKeyboard = QSharedPointer<Vkbd::ChnKeyboard>::create(nullptr);
        m_chnKeyboard->hide();
    } else {
        MultiKeyBoard::getInstance()->initKeyBoard(language->m_curLan);
    }
}

void GlobalKeyboard::setKeyboard(QWidget *keyboard)
{
    // Held by a QPointer, so not owned: if the window is destroyed elsewhere, the pointer turns
    // null and the built keyboards serve again.
    m_keyboard = keyboard;
}

QWidget *GlobalKeyboard::keyboard() const
{
    if (m_keyboard)
        return m_keyboard;
    if (m_chnKeyboard)
        return m_chnKeyboard.data();
    return MultiKeyBoard::getInstance()->getCurKb();
}

QRect GlobalKeyboard::placement(const QRect &screen, int keyboardHeight, const QRect &editRect)
{
    // With a screen 800 high and a keyboard of 300, top is 500: an edit at 449 leaves the keyboard
    // at 500, one at 450 sends it to 0.
    const int top = screen.height() - keyboardHeight;
    const int y = editRect.top() < top - 50 ? top : 0;
    return QRect(0, y, screen.width(), keyboardHeight);
}

QRect GlobalKeyboard::chnPlacement(const QRect &screen, int editTop)
{
    // For a height of 800 the band is 250 high and starts at 550, or at 0 for an edit at 500. The
    // two fractions add up to 1, so the lower band ends at the screen's bottom, less a pixel at
    // most from truncation.
    const int height = int(0.3125 * screen.height());
    const int y = editTop >= 0.6 * screen.height() ? 0 : int(0.6875 * screen.height());
    return QRect(0, y, screen.width(), height);
}

bool GlobalKeyboard::isNumericEdit(const QLineEdit *edit)
{
    const QValidator *validator = edit ? edit->validator() : nullptr;
    // A validator of numbers (a port, a count) takes digits only.
    if (qobject_cast<const QIntValidator *>(validator) || qobject_cast<const QDoubleValidator *>(validator))
        return true;
    // Stays empty without an edit or a regular-expression validator, which gives false. The search
    // is on the pattern's text: "[0-9]{1,4}" counts as numeric, "\d+" does not.
    QString pattern;
    if (const auto *regExp = qobject_cast<const QRegExpValidator *>(validator))
        pattern = regExp->regExp().pattern();
    else if (const auto *regular = qobject_cast<const QRegularExpressionValidator *>(validator))
        pattern = regular->regularExpression().pattern();
    return pattern.contains(QLatin1String("0-9")) || pattern.contains(QLatin1String("1-9"));
}

bool GlobalKeyboard::showkb(QLineEdit *edit)
{
    if (!edit)
        return false;
    if (m_keyboard) {
        const QRect editRect(edit->mapToGlobal(QPoint(0, 0)), edit->size());
        m_keyboard->setGeometry(placement(m_screenGeometry, m_keyboard->height(), editRect));
        m_keyboard->show();
        m_keyboard->raise();
        return true;
    }
    if (m_chnKeyboard) {
        showChnkb(edit);
        return true;
    }
    // Checked here because showMultikb returns nothing and would leave silently.
    if (!MultiKeyBoard::getInstance()->getCurKb())
        return false;
    showMultikb(edit);
    return true;
}

void GlobalKeyboard::hidekb()
{
    if (m_keyboard)
        m_keyboard->hide();
    else if (m_chnKeyboard)
        m_chnKeyboard->hide();
    else
        MultiKeyBoard::getInstance()->hideKb();
}

void GlobalKeyboard::showChnkb(QLineEdit *edit)
{
    if (!m_chnKeyboard) {
        qDebug() << "m_chnKeyboard == null";
        return;
    }
    if (!edit)
        return;
    m_chnKeyboard->setGeometry(chnPlacement(m_screenGeometry, edit->mapToGlobal(QPoint(0, 0)).y()));
    // switchSpecialChar only toggles, so it may run only on a mismatch: a numeric edit with the
    // letter page showing (both true), or a text edit with the digit page showing (both false).
    if (isNumericEdit(edit) == m_chnKeyboard->isLetterPage())
        m_chnKeyboard->switchSpecialChar();
    m_chnKeyboard->show();
    m_chnKeyboard->raise();
}

void GlobalKeyboard::showMultikb(QLineEdit *edit)
{
    MultiKeyBoard *multi = MultiKeyBoard::getInstance();
    KeyBoardBase *keyboard = multi->getCurKb();
    if (!keyboard || !edit)
        return;
    const QRect editRect(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    // Only the corner is used; the full width in the rectangle is dropped.
    const QPoint at = placement(m_screenGeometry, keyboard->height(), editRect).topLeft();
    multi->showKb(at.x(), at.y());
}
