#pragma once

#include <QString>

// Where a data import gathers everything it brings before it changes anything of the device,
// and the final step that puts it in place. The place lies in the application folder, on the
// same file system as the folders it fills, so that putting a file in place is a rename:
//   .import/csvFile/...       raw-data files, at their paths below csvFile
//   .import/Database/<name>   the checked database files, which wait in the database folder
//                             as "<name>.import" for the next start
namespace ImportStaging {

// The staging folder (mapped path).
QString stagingFolder();
// Removes the staging folder with everything in it.
void clearStaging();
// Puts a wholly staged and checked import in place. False, with nothing of the device changed,
// only when its deciding first step fails; from that step on the import holds, and what is not
// yet in place is put there at the next start.
bool install();
// At start, before the database is opened: removes what a run cut off before its deciding step
// left, and completes a run cut off after it.
void finishAtStart();

} // namespace ImportStaging
