// The alias posture_names.cpp declares, in the same words.
#include "panels/logic/route_names.h"

namespace panels {

namespace {

using Kind = core::PostureKind;

}  // namespace

bool Is_Defence(core::PostureKind kind) {
    return kind == Kind::Defend;
}

}  // namespace panels
