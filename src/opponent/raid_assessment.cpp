#include "opponent/raid_assessment.h"

namespace opponent {

std::optional<int> Perceived_Raid_Size(core::Game& /*game*/, int /*raid*/) {
    return std::nullopt;
}

bool Check_Fake_Raid(core::Game& /*game*/, int /*raid*/) {
    return false;
}

void AI_Predict_Target(core::Game& /*game*/, int /*raid*/) {}

}  // namespace opponent
