/*
 * Maps Version to QxOrm with id as its key; a new object starts with id 0.
 */
#include "Version.h"

QX_DEFINE_CLASS(Version)

Version::Version() : id(0) {}

Version::~Version() = default;

namespace qx {
template <> void register_class(QxClass<Version> &t)
{
    t.id(&Version::id, "id");
    t.data(&Version::version, "version");
    t.data(&Version::mTime, "mTime");
}
} // namespace qx
