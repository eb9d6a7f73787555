#pragma once

#include "DemoOperator.h"

// The whole analyser in one unattended road (MV410_DEMO_ROAD=all), cut into stretches that each
// start and end where a person would stand: the first-start wizard, or the insert-card page of
// the main window. MV410_DEMO_STRETCHES="patient,qc" runs only those, in the road's order.
namespace DemoRoads {

struct Stretch
{
    const char *name;
    void (*run)(DemoOperator &op);
    // True when the stretch ends with the program restarting itself: the road goes on in the
    // started program.
    bool restarts;
    // True for a stretch that runs only when MV410_DEMO_STRETCHES names it.
    bool onlyWhenNamed = false;
};

// The road's stretches, in order.
const QList<Stretch> &stretches();

// The stretches (one file each).
void firstStart(DemoOperator &op);  // wizard: language, Wi-Fi, date and zone; then the restart
void boot(DemoOperator &op);        // the boot screen to the insert-card page
void patientTest(DemoOperator &op); // card, sample input, test, result, card out, Finish
void review(DemoOperator &op);      // review list, details, a query
void qcRun(DemoOperator &op);       // a QC run and its record
void selfCheck(DemoOperator &op);   // self-check card, result, fault page
void settings(DemoOperator &op);    // system, personalisation, ranges, maintenance, export, version
void service(DemoOperator &op);     // access code, advanced maintenance, regional configuration, about
void keyboards(DemoOperator &op);   // pinyin and a Latin keyboard
void production(DemoOperator &op);  // production page, pressure calibration
void shutdown(DemoOperator &op);    // the shutdown question
void importData(DemoOperator &op);  // a data import from the stick, its message; then the restart
void imported(DemoOperator &op);    // after the restart: the imported reports in the review

// Shared steps of the stretches.
// From any page of the main window back to the insert-card page by the navigation bar.
void home(DemoOperator &op);
// The settings menu (page 4) through the navigation bar.
void openSettings(DemoOperator &op);
// Settings, the advanced maintenance tile, `code` typed into the access-code page, OK; a picture
// of the page when `pagePicture`, of the typed code when `typedPicture` names one.
void enterAccessCode(DemoOperator &op, const QString &code, const QString &typedPicture, bool pagePicture);

} // namespace DemoRoads
