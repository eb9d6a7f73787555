#pragma once

#include <QString>

// Where a data import gathers everything it brings before it changes anything of the device,
// and the final step that puts it in place. The place lies in the application folder, on the
// same file system as the folders it fills, so that putting a file in place is a rename:
//   .import/csvFile/...       raw-data files, at their paths below csvFile
//   .import/Database/<name>   the checked database files, which wait in the database folder
//                             as "<name>.import" for the next start
//   .import/files/Database/<name>
//                             other database files of the export, which the program never
//                             opens: they go into the database folder as they came
//   .import/manifest          what the final step moves, written just before it starts
namespace ImportStaging {

// The staging folder (mapped path).
QString stagingFolder();
// Removes the staging folder with everything in it.
void clearStaging();
// Puts a wholly staged and checked import in place. True only when the device is wholly new:
// every raw-data file, every database waiting for the next start and the import flag. When the
// storage refuses a step, the steps already made are undone, so that the device is wholly the
// old one again, and the staging is removed (as far as the storage lets it): false.
bool install();
// Whether something of an earlier import is still there that neither a start nor clearing the
// staging could finish, undo or remove; a new import must not begin then.
bool hasLeftover();
// At start, before the database is opened: removes what a run cut off before its deciding step
// left, completes a run cut off after it (undoing it when the storage refuses a step), finishes
// an undo that was cut off, and removes what a finished run left.
void finishAtStart();

} // namespace ImportStaging
