#pragma once

#include <QString>

class QAbstractButton;
class QWidget;

// Typing on the program's on-screen keyboards as a person does: by looking at the faces of the
// keys that show and tapping them through the window system (Screen::tap), turning the page, the
// case or the pinyin keyboard's 中/英 mode where the character is not in sight. It knows the
// keyboards only by what shows: their windows ("MultiKeyBoard" for the Latin keyboards,
// "ChnKeyBoard" for the pinyin keyboard), the names of their turning keys and the key faces.
namespace ScreenKeyboard {

// The on-screen keyboard that shows: a window whose object name contains "KeyBoard"; null when
// none shows.
QWidget *shown();

// What one tap towards a character did.
enum Tap
{
    Typed,      // the key showing the character
    Turned,     // a key that turns the page, the case or the mode
    Missing,    // the keyboard offers the character nowhere
    NoKeyboard, // no keyboard shows
};
// The next tap towards typing `c` on the keyboard that shows, the `turns`-th for this character
// (0 first). GUI thread.
Tap tapTowards(QChar c, int turns);

// Taps `field` through the window system and waits up to `ms` for a keyboard. The offscreen
// platform of the tests activates every window it shows, a keyboard too (the device never gives a
// window that takes no focus the activation), so the field's window is made active again and the
// keys reach the field. False when no keyboard came up.
bool tapField(QWidget *field, int ms = 2000);

// Types `text` on the keyboard that shows, key by key, waiting out the keyboards' 100 ms guard
// against double taps after each typed key. GUI thread. False, with the reason in `why`, when a
// character is nowhere on the keyboard or no keyboard shows.
bool type(const QString &text, QString *why = nullptr);

// Closes the keyboard that shows with its own key (the Latin keyboards' OK, the pinyin keyboard's
// pack-up key). False when no keyboard shows or it stays.
bool close();

// The pause after a typed key: the keyboards drop a key that follows a typed one within 100 ms.
constexpr int TypedKeyPauseMs = 150;

} // namespace ScreenKeyboard
