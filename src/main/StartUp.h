#pragma once

#include <QString>

// The steps of the program start that main() runs before its first window.

// Makes the working folders under /root/MV410 and makes /root/MV410 the current directory.
void initDir();
// Applies the stored time zone; on the first run chooses one from the language, stores it
// and corrects the clocks.
void setTimeZone();
// Keeps at most the two newest core dumps, none older than a month.
void checkDump();
// Brings up the wired interface or leaves the network to the wireless side; returns its
// words for the start-up trail.
QString initNetWork();
// Starts the cloud library's network control; returns its trail words.
QString init4GNet();
// Sets the clock from the time servers; returns its trail words.
QString sync_time();
// On the wireless road with Wi-Fi switched on ([WIFI] wifi_sw): wlan0 up and the Wi-Fi worker
// scanning, as the Wi-Fi page does, so the remembered networks are rejoined without a page.
// After the database is up (the worker reads the remembered networks).
void startWifi();
