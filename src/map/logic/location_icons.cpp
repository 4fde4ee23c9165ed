#include "map/logic/location_icons.h"

#include "core/state.h"
#include "core/target_damage.h"
#include "core/utilities.h"

namespace map {

namespace {

// The city pictures: plain, the four damage steps, and the directive's.
const Location_Icons kCityPlain{"\\icons\\city.bmp", "\\icons\\smallcity.bmp"};
const Location_Icons kCityDamage[] = {
    {"\\icons\\city1.bmp", "\\icons\\smallcity1.bmp"},
    {"\\icons\\city2.bmp", "\\icons\\smallcity2.bmp"},
    {"\\icons\\city3.bmp", "\\icons\\smallcity3.bmp"},
    {"\\icons\\city4.bmp", "\\icons\\smallcity4.bmp"},
};
const Location_Icons kCityDirective{"\\icons\\city6.bmp", "\\icons\\smallcity6.bmp"};

// The airfield pictures, the same on both maps.
constexpr const char* kAirfieldEmpty = "\\icons\\airfield.ico";
constexpr const char* kAirfieldBusy = "\\icons\\airfield2.ico";
constexpr const char* kAirfieldAlert = "\\icons\\airfield3.ico";
constexpr const char* kAirfieldReadying = "\\icons\\airfield6.ico";
constexpr const char* kAirfieldAlertSingleEngine = "\\icons\\airfield7.ico";
// ... and highlighted, for the German player's selection at night.
constexpr const char* kAirfieldBusySelected = "\\icons\\airfield12.ico";
constexpr const char* kAirfieldAlertSelected = "\\icons\\airfield13.ico";
constexpr const char* kAirfieldReadyingSelected = "\\icons\\airfield16.ico";
constexpr const char* kAirfieldAlertSingleEngineSelected = "\\icons\\airfield17.ico";

// The damage steps 1..4 of the raid planner's map.
int damage_step(int damage) {
    if (damage >= 11 && damage <= 40) return 2;
    if (damage >= 41 && damage <= 90) return 3;
    if (damage >= 91 && damage <= 100) return 4;
    return 1;  // 0..10, and a negative damage (more intact than the city's size)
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
        return kCityDirective;
    }
    const int damage = core::Target_Damage(target);
    if (mode == kCitiesNormal) return damage >= 91 ? kCityDamage[3] : kCityPlain;
    return kCityDamage[damage_step(damage) - 1];
}

std::string Airfield_Icon_File(const core::GameState& state, int location) {
    if (!core::kLocations.contains(location)) return {};
    const core::Target& target = state.Targets[location];
    if (target.Kind != core::kKindAirfield) return {};
    const int unit = target.Based_Unit;
    if (unit == 0) return kAirfieldEmpty;
    if (unit < 0) return {};
    if (state.Player_Side != core::kGerman) return kAirfieldBusy;
    const core::Unit& gruppe = state.Units[unit];
    if (gruppe_busy(state, unit)) {
        if (gruppe.Status == core::kStatusReadying) return kAirfieldReadying;
        return state.Game_State == core::kStatePlanning ? kAirfieldReadying : kAirfieldBusy;
    }
    if (state.Current_Week < gruppe.Arrival_Turn || state.Current_Week > gruppe.Departure_Turn) {
        return kAirfieldEmpty;
    }
    return core::Has_SingleEngine(state, unit) ? kAirfieldAlertSingleEngine : kAirfieldAlert;
}

std::string Highlighted_Airfield_Icon_File(const core::GameState& state, int location) {
    if (!core::kLocations.contains(location)) return {};
    const int unit = state.Targets[location].Based_Unit;
    if (unit <= 0) return {};
    if (gruppe_busy(state, unit)) {
        return state.Units[unit].Status == core::kStatusReadying ? kAirfieldReadyingSelected
                                                                 : kAirfieldBusySelected;
    }
    return core::Has_SingleEngine(state, unit) ? kAirfieldAlertSingleEngineSelected
                                               : kAirfieldAlertSelected;
}

Bombing_Place Bombing_Place_Of(float x, float y) {
    constexpr double kHalfAnimation = 16;
    const double px = x;
    const double py = y;
    return {px - kHalfAnimation, py - kHalfAnimation, px / 2 - kHalfAnimation,
            py / 2 - kHalfAnimation};
}

}  // namespace map
