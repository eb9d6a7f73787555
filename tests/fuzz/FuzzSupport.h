#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What the fuzz targets share. Every target defines
//     extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
// and may rely on a device sandbox (MV410_SYSROOT) and a QCoreApplication being in place
// before its first input: FuzzInit.cpp makes them for the libFuzzer programs, ReplayMain.cpp
// (through the test support) for the replay of the corpus in the normal test run.
namespace fuzz {

// Aborts unless MV410_SYSROOT names a sandbox: no input may reach program code without one.
// bytes(), stickFolder() and writeFile() check it themselves.
void requireSandbox();
// The input as bytes (a deep copy: the parsers may keep what they are given).
QByteArray bytes(const uint8_t *data, size_t size);

// A folder on the sandbox's USB stick for the files of target `name`, created and emptied.
// The mapped path (ready to be opened) is returned.
QString stickFolder(const QString &name);
// Writes `size` bytes to the mapped path `path`, replacing it; false when it cannot.
bool writeFile(const QString &path, const uint8_t *data, size_t size);
// Removes what the objects of an input left behind them once they are destroyed (single-shot
// timers still waiting, deferred deletions), so that nothing piles up from input to input.
void settle();
// Aborts the program (a crash for the fuzzer) with `what` when `ok` is false: the targets
// check the parsers' own promises this way.
void check(bool ok, const char *what);

} // namespace fuzz
