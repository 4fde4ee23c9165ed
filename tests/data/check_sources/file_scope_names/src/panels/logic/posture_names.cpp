// The same alias, spelt the same, may stand in two files of one unit.
#include "panels/logic/posture_names.h"

namespace panels {

namespace {

using Kind = core::PostureKind;

const char* posture_word(Kind kind) {
    return kind == Kind::Defend ? "Defend" : "Attack";
}

}  // namespace

const char* Posture_Name(core::PostureKind kind) {
    return posture_word(kind);
}

}  // namespace panels
