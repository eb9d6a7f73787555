#pragma once

#include <QString>

// Delivering one key of an on-screen keyboard: a synthetic key press and key release, sent at
// once to QApplication::focusWidget(), guarded against double taps.
namespace KeyDelivery {

// `canClickCnt` is the double-tap guard of one keyboard operation: while it is above 0 the
// key is dropped and the guard lowered by one, so of three keys within 100 ms the first and
// the third go through. A delivered key raises it; the caller then starts the 100 ms timer
// that lowers it again. A key that finds no focused widget delivers nothing and leaves the
// guard as it was, so the next key (however soon) is not lost.
// True when the key was delivered.
bool deliver(int &canClickCnt, int key, const QString &text);

} // namespace KeyDelivery
