#include "devtools/logic/target_editing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/flight_marks.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/save_game_ranges.h"
#include "core/sound_effects.h"
#include "core/text.h"
#include "map/logic/map_display.h"

namespace devtools {

namespace {

// A radar site's circles: red, 600 map units on the full map and half that on the half map.
constexpr int kRadarCircleRadius = 600;
constexpr int32_t kTargetRed = 255;

bool is_location(int location) {
    return core::kLocations.contains(location);
}

int16_t* field_of(core::Target& target, Target_Field field, int slot) {
    const bool industry =
        field == Target_Field::Initial_Value || field == Target_Field::Current_Value;
    if (industry && !core::kIndustrySlots.contains(slot)) return nullptr;
    switch (field) {
        case Target_Field::Flak_Strength:
            return &target.Flak_Strength;
        case Target_Field::Flak_Max:
            return &target.Flak_Max;
        case Target_Field::Status:
            return &target.Status;
        case Target_Field::Radar_Range:
            return &target.Radar_Range;
        case Target_Field::Radar_Effectiveness:
            return &target.Radar_Effectiveness;
        case Target_Field::Size_Acres:
            return &target.Size_Acres;
        case Target_Field::Intact_Acres:
            return &target.Intact_Acres;
        case Target_Field::Initial_Value:
            return &target.Industries[slot].Initial_Value;
        case Target_Field::Current_Value:
            return &target.Industries[slot].Current_Value;
    }
    return nullptr;
}

std::string target_number_text(int value) {
    return core::Number_Text(value);
}

int wrap(int location) {
    const int count = core::kLocations.last - core::kLocations.first + 1;
    return ((location - core::kLocations.first) % count + count) % count + core::kLocations.first;
}

int step_to_used(const core::GameState& state, int from, int direction) {
    if (!is_location(from)) return 0;
    const int count = core::kLocations.last - core::kLocations.first + 1;
    for (int step = 1; step <= count; ++step) {
        const int location = wrap(from + direction * step);
        if (state.Targets[location].Kind > 0) return location;
    }
    return 0;
}

// The saved game's range a field keeps; none for a field any 16-bit number suits.
std::optional<core::Ranged_Field> target_range_of(Target_Field field) {
    switch (field) {
        case Target_Field::Status:
            return core::Ranged_Field::Target_Status;
        case Target_Field::Size_Acres:
            return core::Ranged_Field::Target_Size_Acres;
        case Target_Field::Intact_Acres:
            return core::Ranged_Field::Target_Intact_Acres;
        default:
            return std::nullopt;
    }
}

}  // namespace

int16_t Box_Number(std::string_view text) {
    const double value = core::Round_Half_Even(core::Val(text));
    constexpr double kLow = std::numeric_limits<int16_t>::min();
    constexpr double kHigh = std::numeric_limits<int16_t>::max();
    if (std::isnan(value)) return 0;
    return static_cast<int16_t>(std::clamp(value, kLow, kHigh));
}

void Store_Target_Number(core::Game& game, int location, Target_Field field, std::string_view text,
                         int slot) {
    if (!is_location(location)) return;
    int16_t* stored = field_of(game.Targets[location], field, slot);
    if (stored == nullptr) return;
    int value = Box_Number(text);
    if (const auto range = target_range_of(field)) value = core::Held_In_Range(*range, value);
    *stored = static_cast<int16_t>(value);
}

Target_Form Target_Form_Of(const core::GameState& state, int location) {
    Target_Form form;
    form.caption = "Target #" + target_number_text(location);
    if (!is_location(location)) return form;
    const core::Target& t = state.Targets[location];
    form.name = t.Name.trimmed();
    form.acres = target_number_text(t.Size_Acres);
    form.acres_current = target_number_text(t.Intact_Acres);
    form.flak_strength = target_number_text(t.Flak_Strength);
    form.status = target_number_text(t.Status);
    form.flak_max = target_number_text(t.Flak_Max);
    form.radar = target_number_text(t.Radar_Effectiveness);
    form.range = target_number_text(t.Radar_Range);
    form.kind = t.Kind;
    for (int slot : core::kIndustrySlots) {
        const auto i = static_cast<std::size_t>(slot - core::kIndustrySlots.first);
        form.industry[i] = t.Industries[slot].Industry_Type;
        form.initial[i] = target_number_text(t.Industries[slot].Initial_Value);
        form.current[i] = target_number_text(t.Industries[slot].Current_Value);
    }
    form.city_block = t.Kind == core::kKindCity;
    return form;
}

void Store_Target_Name(core::Game& game, int location, std::string_view text) {
    if (!is_location(location)) return;
    core::Target& t = game.Targets[location];
    t.Name = core::Trim(text);
    game.views().main_window().name_location_marks(location, t.Name.trimmed(), t.Name.str());
}

void Set_Target_Kind(core::Game& game, int location, int kind) {
    if (!is_location(location)) return;
    core::Target& t = game.Targets[location];
    t.Kind = core::narrow<int16_t>(kind);
    core::MainWindowView& view = game.views().main_window();
    switch (kind) {
        case core::kKindAirfield:
            view.set_location_icons(location, "\\icons\\airfield.ico", "\\icons\\airfield.ico");
            break;
        case core::kKindCity:
            view.set_location_icons(location, "\\icons\\city.bmp", "\\icons\\smallcity.bmp");
            break;
        case core::kKindRadarSite: {
            core::Range_Ring circles;
            circles.x = t.X;
            circles.y = t.Y;
            circles.radius = kRadarCircleRadius;
            circles.half_x = map::Half_Size(t.X);
            circles.half_y = map::Half_Size(t.Y);
            circles.half_radius = kRadarCircleRadius / 2;
            circles.colour = kTargetRed;
            view.draw_radar_circles(circles);
            break;
        }
        default:
            break;
    }
}

void Set_Industry_Type(core::Game& game, int location, int slot, int type) {
    if (!is_location(location) || !core::kIndustrySlots.contains(slot)) return;
    game.Targets[location].Industries[slot].Industry_Type = core::narrow<int16_t>(type);
}

void Zero_Target(core::Game& game, int location) {
    if (!is_location(location)) return;
    core::Target& t = game.Targets[location];
    core::Target cleared;
    cleared.Based_Unit = t.Based_Unit;
    cleared.Area = t.Area;
    cleared.Outbound_Pulses = t.Outbound_Pulses;
    cleared.Route_Group = t.Route_Group;
    cleared.Pulses_To_Target = t.Pulses_To_Target;
    t = cleared;
    game.views().main_window().park_location_marks(location);
}

bool Delete_Target(core::Game& game, int location) {
    if (!is_location(location)) return false;
    for (int slot : core::kBritishRaids) {
        const core::Mission& m = game.Missions[slot];
        const bool planned = m.Activity > core::kActivityFree || m.Mission_Type > 0;
        if (planned && m.Target == location) {
            core::Play_SFX(game, kRefusedSound);
            return false;
        }
    }
    // A unit left pointing at a cleared location would fly from, and be drawn at, (0, 0).
    for (int unit : core::kUnits) {
        core::Unit& u = game.Units[unit];
        if (u.Airfield == location) u.Airfield = 0;
        if (u.AI_Airfield == location) u.AI_Airfield = 0;
    }
    Zero_Target(game, location);
    game.Targets[location].Based_Unit = 0;
    return true;
}

int Previous_Target(const core::GameState& state, int from) {
    return step_to_used(state, from, -1);
}

int Next_Target(const core::GameState& state, int from) {
    return step_to_used(state, from, +1);
}

}  // namespace devtools
