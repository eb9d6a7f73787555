#pragma once

class QWidget;

// A window of its own keeps the picture of its whole window (its backing store: width x height x
// 4 bytes, 4 MB for the screen) while it is hidden. Windows that come and go (dialogs, on-screen
// keyboards, the calendar, the boot screen) give it back as they hide; the next showing paints
// the whole window anew, as every showing does, so it looks and behaves the same.
namespace WindowMemory {

// From now on `window` gives back its picture each time it hides.
void releaseWhenHidden(QWidget *window);
// Gives back the picture of a hidden window at once.
void release(QWidget *window);

} // namespace WindowMemory
