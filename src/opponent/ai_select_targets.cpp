#include "opponent/ai_select_targets.h"

#include <string>

#include "core/ai_log.h"
#include "core/game.h"
#include "core/numbers.h"
#include "map/logic/map_regions.h"
#include "opponent/ai_target_choice.h"

namespace opponent {

namespace {

// The British night-fighter types: Mosquito II NF, Mosquito XIX NF, Beaufighter VIF NF.
constexpr int kFirstNightFighterType = 6;
constexpr int kLastNightFighterType = 8;
constexpr int kTargetsSquadronGroup = 1;

// A unit in service this week, of either side.
bool target_unit_in_service(const core::Game& game, const core::Unit& u) {
    return u.In_Use > 0 && u.Arrival_Turn <= game.Current_Week &&
           game.Current_Week <= u.Departure_Turn;
}

// The first area 1..7 that holds the unit's home airfield; 0 when it has no airfield among the
// locations or the airfield lies in no area.
int area_of_airfield(const core::Game& game, const core::Unit& u) {
    if (!core::kLocations.contains(u.Airfield)) return 0;
    const core::Target& field = game.Targets[u.Airfield];
    const int x = core::to_whole(core::Round_Half_Even(field.X));
    const int y = core::to_whole(core::Round_Half_Even(field.Y));
    for (int area : core::kMapAreas) {
        if (map::Point_In_Region(game.Map_Regions[area], x, y)) return area;
    }
    return 0;
}

// One side's totals of the force pass.
struct Side_Forces {
    int serviceable = 0;
    int count = 0;
    int effect_sum = 0;

    double share(int establishment) const {
        return static_cast<double>(serviceable) / (count * establishment);
    }
    double average_effect() const { return static_cast<double>(effect_sum) / count; }
    // The side's force level; 0 for a side with no unit in service.
    int16_t level(int establishment) const {
        if (count == 0) return 0;
        return core::CInt(share(establishment) * average_effect());
    }
};

void log_side(core::Log& log, const Side_Forces& side, int establishment, bool british) {
    const std::string planes = british ? "RAF" : "NJG";
    log.write_line("  Serviceable " + planes + " Planes: " + core::Str(side.serviceable));
    log.write_line("  Total Potential Serviceable " + planes +
                   " Planes: " + core::Str(side.count * establishment));
    const int rate = side.count == 0 ? 0 : core::CInt(side.share(establishment) * 100);
    const int effect = side.count == 0 ? 0 : core::CInt(side.average_effect());
    log.write_line("  Current " + planes + " OR Rate: " + core::Str(rate) + "%");
    log.write_line(std::string(british ? "  Average RAF Effectiveness: "
                                       : "  Average Luftwaffe Effectiveness: ") +
                   core::Str(effect) + "%");
}

void log_forces(core::Game& game, const Side_Forces& british, const Side_Forces& german) {
    core::Log& log = game.ai_log();
    log.write_line("FORCE LEVELS... ");
    log.blank_line();
    log_side(log, british, kSquadronEstablishment, true);
    log.write_line("  BForces: " + core::Str(game.BForces));
    log.blank_line();
    log_side(log, german, kGruppeEstablishment, false);
    log.write_line("  GForces: " + core::Str(game.GForces));
    log.write_line(" ");
    log.write_line("WEATHER...");
    log.write_line("  Illumination: " + core::Str(game.Illumination));
    log.write_line("  Bombing Weather: " + core::Str(game.Bombing_Weather));
    log.write_line(" ");
}

}  // namespace

void AI_Select_Targets(core::Game& game) {
    // Area pass: the German units in service placed in their home airfield's area.
    for (int unit : core::kUnits) {
        core::Unit& u = game.Units[unit];
        if (!target_unit_in_service(game, u) || u.Side != core::kGerman) continue;
        const int area = area_of_airfield(game, u);
        if (area != 0) u.Area = static_cast<int16_t>(area);
    }

    // Force pass.
    Side_Forces british;
    Side_Forces german;
    int night_fighter_units = 0;
    for (int unit : core::kUnits) {
        const core::Unit& u = game.Units[unit];
        if (!target_unit_in_service(game, u)) continue;
        if (u.Side == core::kGerman) {
            for (int group : core::kGroups) german.serviceable += u.AC_Ready[group];
            german.effect_sum += u.Readiness;
            ++german.count;
        } else {
            british.serviceable += u.AC_Ready[kTargetsSquadronGroup];
            british.effect_sum += u.Readiness;
            ++british.count;
            const int type = u.AC_Type[kTargetsSquadronGroup];
            if (type >= kFirstNightFighterType && type <= kLastNightFighterType) {
                ++night_fighter_units;
            }
        }
    }
    game.British_Effect_Sum = core::narrow<int16_t>(british.effect_sum);
    game.German_Effect_Sum = core::narrow<int16_t>(german.effect_sum);
    game.AI_RAF_NF_Units = core::narrow<int16_t>(night_fighter_units);
    game.BForces = british.level(kSquadronEstablishment);
    game.GForces = german.level(kGruppeEstablishment);

    if (AI_Logging(game)) log_forces(game, british, german);

    AI_Choose_Targets(game);
}

}  // namespace opponent
