#include "core/target_damage.h"

#include "core/numbers.h"
#include "core/records.h"

namespace core {

int Target_Damage(const Target& target) {
    if (target.Size_Acres < 1) return 0;
    // Divided first, then scaled, in double: the order decides where the truncation falls.
    const double intact = static_cast<double>(target.Intact_Acres) / target.Size_Acres;
    const double damage = 100 - Int(intact * 100);
    return damage > 100 ? 100 : to_whole<int>(damage);
}

}  // namespace core
