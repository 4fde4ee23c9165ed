#include "map/logic/location_icons.h"

#include "core/state.h"
#include "core/target_damage.h"
#include "core/utilities.h"

namespace map {

namespace {

// The city pictures by their number: 0 plain, 1..4 the damage steps, 6 the directive.
Location_Icons city_pair(int number) {
    const std::string n = number == 0 ? "" : std::to_string(number);
    return {"\\icons\\city" + n + ".bmp", "\\icons\\smallcity" + n + ".bmp"};
}

int damage_step(int damage) {
    if (damage >= 11 && damage <= 40) return 2;
    if (damage >= 41 && damage <= 90) return 3;
    if (damage >= 91 && damage <= 100) return 4;
    return 1;  // 0..10, and a negative damage (more intact than the city's size)
}

std::string airfield_icon(int number) {
    return "\\icons\\airfield" + (number == 1 ? std::string() : std::to_string(number)) + ".ico";
}

// Whether Gruppe `unit` is doing anything: its sortie off the ground or a status other than
// Alert. Only the Gruppen 1..30 have a sortie (in the slot of their number).
bool gruppe_busy(const core::GameState& state, int unit) {
    const bool sortie_active =
        core::kGermanSorties.contains(unit) && state.Missions[unit].Activity != core::kActivityFree;
    return sortie_active || state.Units[unit].Status != core::kStatusAlert;
}

}  // namespace

Location_Icons City_Icon_Files(const core::GameState& state, int location, int mode) {
    if (!core::kLocations.contains(location)) return {};
    const core::Target& target = state.Targets[location];
    if (target.Kind != core::kKindCity) return {};
    if (mode != kCitiesNormal && mode != kCitiesDamage) return {};
    if (location == state.Directive_Target && state.Player_Side == core::kBritish) {
        return city_pair(6);
    }
    const int damage = core::Target_Damage(target);
    if (mode == kCitiesNormal) return city_pair(damage >= 91 ? 4 : 0);
    return city_pair(damage_step(damage));
}

std::string Airfield_Icon_File(const core::GameState& state, int location) {
    if (!core::kLocations.contains(location)) return {};
    const core::Target& target = state.Targets[location];
    if (target.Kind != core::kKindAirfield) return {};
    const int unit = target.Based_Unit;
    if (unit == 0) return airfield_icon(1);
    if (unit < 0) return {};
    if (state.Player_Side != core::kGerman) return airfield_icon(2);
    const core::Unit& gruppe = state.Units[unit];
    if (gruppe_busy(state, unit)) {
        if (gruppe.Status == core::kStatusReadying) return airfield_icon(6);
        return airfield_icon(state.Game_State == core::kStatePlanning ? 6 : 2);
    }
    if (state.Current_Week < gruppe.Arrival_Turn || state.Current_Week > gruppe.Departure_Turn) {
        return airfield_icon(1);
    }
    return airfield_icon(core::Has_SingleEngine(state, unit) ? 7 : 3);
}

std::string Highlighted_Airfield_Icon_File(const core::GameState& state, int location) {
    if (!core::kLocations.contains(location)) return {};
    const int unit = state.Targets[location].Based_Unit;
    if (unit <= 0) return {};
    if (gruppe_busy(state, unit)) {
        return airfield_icon(state.Units[unit].Status == core::kStatusReadying ? 16 : 12);
    }
    return airfield_icon(core::Has_SingleEngine(state, unit) ? 17 : 13);
}

Bombing_Place Bombing_Place_Of(float x, float y) {
    constexpr double kHalfPicture = 16;
    const double px = x;
    const double py = y;
    return {px - kHalfPicture, py - kHalfPicture, px / 2 - kHalfPicture, py / 2 - kHalfPicture};
}

}  // namespace map
