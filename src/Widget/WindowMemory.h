#pragma once

#include <functional>

class QWidget;

// A window of its own keeps its native window and the picture of its whole window (its backing
// store: width x height x 4 bytes, 4 MB for the screen) while it is hidden. Windows that come and
// go (dialogs, on-screen keyboards, the calendar, the boot screen) give both back once they are
// hidden, through QWidget::destroy(); the next showing creates the native window again (with the
// widget's flags, modality and geometry) and paints it whole, as every showing does.
namespace WindowMemory {

// From now on `window`, a moment after each hide that leaves it hidden, runs `destroyNative`:
// the window's own QWidget::destroy() (a protected member, so its class hands it in as
// [this] { destroy(true, false); }: its own native window only, so that a window it owns, as the
// boot screen owns the main window, keeps its own). A window shown again before that moment
// keeps its native window.
void releaseWhenHidden(QWidget *window, std::function<void()> destroyNative);

} // namespace WindowMemory
