/*
 * Maps User to QxOrm, with id as its key; new objects start with id 0 and power_user.
 */
#include "User.h"

QX_DEFINE_CLASS(User)

User::User() : id(0), power(power_user) {}

User::~User() = default;

namespace qx {
template <> void register_class(QxClass<User> &t)
{
    t.id(&User::id, "id");
    t.data(&User::name, "name");
    t.data(&User::password, "password");
    t.data(&User::power, "power");
}
} // namespace qx
