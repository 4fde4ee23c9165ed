#include "opponent/ai_posture.h"

#include "core/game.h"
#include "core/numbers.h"
#include "core/random.h"

namespace opponent {

namespace {

constexpr int kForceFloor = 0;
constexpr int kForceCeiling = 100;
constexpr int kBritishCarefulTop = 30;
constexpr int kBritishModerateTop = 45;
constexpr int kGermanCarefulTop = 30;
constexpr int kGermanModerateTop = 40;

}  // namespace

std::string_view Posture_Word(int posture) {
    switch (posture) {
        case kCareful:
            return "CAREFUL";
        case kModerate:
            return "MODERATE";
        case kAggressive:
            return "AGGRESSIVE";
        default:
            return {};
    }
}

std::optional<int> British_Posture(int bforces) {
    if (bforces < kForceFloor || bforces > kForceCeiling) return std::nullopt;
    if (bforces <= kBritishCarefulTop) return kCareful;
    if (bforces <= kBritishModerateTop) return kModerate;
    return kAggressive;
}

std::optional<int> German_Posture(int gforces) {
    if (gforces < kForceFloor || gforces > kForceCeiling) return std::nullopt;
    if (gforces <= kGermanCarefulTop) return kCareful;
    if (gforces <= kGermanModerateTop) return kModerate;
    return kAggressive;
}

int Raid_Points_Of(int posture, int d8) {
    switch (posture) {
        case kCareful:
            return d8 <= 2 ? 4 : 6;
        case kModerate:
            return d8 <= 1 ? 4 : d8 <= 5 ? 6 : 8;
        default:
            return d8 <= 1 ? 4 : d8 <= 3 ? 6 : 8;
    }
}

void Choose_Posture(core::Game& game) {
    if (game.AI_Side == core::kBritish) {
        const int d8 = core::Roll(game, 8);
        if (const std::optional<int> posture = British_Posture(game.BForces)) {
            game.AI_Posture = static_cast<int16_t>(*posture);
            game.AI_Raid_Points = static_cast<int16_t>(Raid_Points_Of(*posture, d8));
        }
        const int held = game.British_Command_Points;
        const int left = held - game.AI_Raid_Points;
        if (left < 0) {
            game.AI_Raid_Points = core::narrow<int16_t>(held);
            game.British_Command_Points = 0;
        } else {
            game.British_Command_Points = core::narrow<int16_t>(left);
        }
    } else if (game.AI_Side == core::kGerman) {
        if (const std::optional<int> posture = German_Posture(game.GForces)) {
            game.AI_Posture = static_cast<int16_t>(*posture);
        }
        game.AI_Raid_Points = 0;
    }
}

}  // namespace opponent
