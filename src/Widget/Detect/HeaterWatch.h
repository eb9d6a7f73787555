#pragma once

#include "ElecBox/ElecFrame.h"
#include "ElecBox/WidgetParam.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

// A heating page's side of the controller board's heater reports. The constructor registers a
// callback in the page's slot of ElecFrame; the board link calls it on its own thread for every
// report, and it hands the report to the page's handler. The handler must touch no widget: it
// reads the page's shown flag (set from showEvent and hideEvent on the GUI thread), logs and
// emits signals. disarm (also run by the destructor) waits for a handler still running and makes
// every later report a no-op, so the link never calls into a page that is gone; the link keeps
// the registration until another page takes the slot.
class HeaterWatch
{
public:
    using Handler = std::function<void(const WidgetParam &)>;

    HeaterWatch(ElecFrame::WidgetOPType slot, Handler handler);
    ~HeaterWatch();
    HeaterWatch(const HeaterWatch &) = delete;
    HeaterWatch &operator=(const HeaterWatch &) = delete;

    void setShown(bool shown) { m_gate->shown = shown; }
    bool isShown() const { return m_gate->shown.load(); }
    void disarm();

    // The heating time-out message: "E017:" and its translated text (shared context).
    static QString timeoutMessage();
    // The heater status of a report: 1 heating, 2 target reached; -1 when it is not a number.
    static int status(const WidgetParam &param);

private:
    struct Gate
    {
        std::mutex mutex;
        Handler handler;
        std::atomic<bool> shown{false};
    };
    std::shared_ptr<Gate> m_gate;
};
