#pragma once

// The controller board's supply switch: sysfs GPIO 271 of the main board.
class IoControl
{
public:
    // Switches the controller board's supply on or off. Returns when the sysfs writes are
    // done; callers make their own pauses. A missing or unopenable file ends the sequence
    // quietly (switching off before the line was ever exported changes nothing).
    static void switchMcuPower(bool on);

private:
    IoControl() = default;
};
