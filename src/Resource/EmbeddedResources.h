#pragma once

// The program's compiled-in resources: every .qrc file of src/Resource (fonts, ...) and the
// translations built from src/Resource/Translations/*.ts. They live in the core library, so
// they must be registered before the first use of a ":/..." path; AppFont and MultiLanguage
// do it themselves, main does it first thing. Safe to call from any thread, any number of times.
namespace EmbeddedResources {
void init();
}
