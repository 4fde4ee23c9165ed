#include "devtools/logic/unit_building.h"

#include "campaign/units.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/record_reset.h"
#include "core/save_game_ranges.h"
#include "core/text.h"
#include "devtools/logic/target_editing.h"
#include "panels/logic/unit_orders.h"

namespace devtools {

namespace {

// A new unit's record.
constexpr int kNewUnitInUse = 3;
constexpr int kNewUnitMorale = 85;
constexpr int kNewUnitExperience = 85;
constexpr int kNewUnitReadiness = 73;

std::string unit_number_text(int value) {
    return core::Number_Text(value);
}

core::IndexRange unit_range_of(int side) {
    if (side == core::kGerman) return core::kGermanUnits;
    if (side == core::kBritish) return core::kBritishUnits;
    return {1, 0};
}

}  // namespace

std::span<const char* const> Type_Names(int side) {
    if (side == core::kBritish) return kBritishTypeNames;
    if (side == core::kGerman) return kGermanTypeNames;
    return {};
}

std::span<const char* const> Primary_Names(int side) {
    if (side == core::kBritish) return kBritishPrimaryNames;
    if (side == core::kGerman) return kGermanPrimaryNames;
    return {};
}

int Type_Code(int side, int index) {
    return side == core::kGerman && index != 0 ? index + kGermanTypeOffset : index;
}

int Primary_Code(int side, int index) {
    return side == core::kGerman && index != 0 ? index + kGermanPrimaryOffset : index;
}

int Readiness_Of(int morale, int experience) {
    const int64_t product = static_cast<int64_t>(morale) * experience;
    return static_cast<int>(core::Int(static_cast<double>(product) / 100.0));
}

Unit_Form Unit_Form_Of(const core::GameState& state, int unit) {
    Unit_Form form;
    form.caption = "Unit Number: " + unit_number_text(unit);
    if (!core::kUnits.contains(unit)) return form;
    const core::Unit& u = state.Units[unit];
    Unit_Boxes& b = form.boxes;
    b.name = u.Name.trimmed();
    b.aces = unit_number_text(u.Aces);
    for (int k : core::kGroups) {
        const auto i = static_cast<std::size_t>(k - core::kGroups.first);
        b.ready[i] = unit_number_text(u.AC_Ready[k]);
        b.repair[i] = unit_number_text(u.AC_In_Repair[k]);
        const int type = u.AC_Type[k];
        form.type_names[i] = state.Aircraft_Types.contains(type)
                                 ? state.Aircraft_Types[type].Name.str()
                                 : unit_number_text(type);
    }
    b.priority = unit_number_text(u.Priority);
    b.ai_airfield = unit_number_text(u.AI_Airfield);
    form.primary = unit_number_text(u.Primary_Type);
    b.morale = unit_number_text(u.Morale);
    b.experience = unit_number_text(u.Experience);
    form.readiness = unit_number_text(Readiness_Of(u.Morale, u.Experience));
    b.arrival = unit_number_text(u.Arrival_Turn);
    b.departure = unit_number_text(u.Departure_Turn);
    return form;
}

Unit_Boxes Cleared_Boxes(const Unit_Boxes& before) {
    Unit_Boxes b = before;
    b.name = "None";
    b.ready.fill("0");
    b.repair.fill("0");
    b.morale = "70";
    b.experience = "70";
    b.aces = "0";
    return b;
}

bool Can_Edit_Unit(const core::GameState& state, int unit, int side) {
    return core::kUnits.contains(unit) && First_Unit_Of_Side(state, side) != 0;
}

std::string Store_Unit(core::Game& game, int unit, const Unit_Boxes& boxes) {
    if (!core::kUnits.contains(unit)) return {};
    using core::Ranged_Field;
    // A box's number held to the saved game's range of its field.
    const auto held = [](Ranged_Field field, const std::string& text) {
        return static_cast<int16_t>(core::Held_In_Range(field, Box_Number(text)));
    };
    core::Unit& u = game.Units[unit];
    u.Name = core::Trim(boxes.name);
    u.Aces = Box_Number(boxes.aces);
    int total = 0;
    for (int k : core::kGroups) {
        const auto i = static_cast<std::size_t>(k - core::kGroups.first);
        u.AC_Ready[k] = held(Ranged_Field::Unit_AC_Ready, boxes.ready[i]);
        u.AC_In_Repair[k] = held(Ranged_Field::Unit_AC_In_Repair, boxes.repair[i]);
        total += u.AC_Ready[k] + u.AC_In_Repair[k];
    }
    u.Priority = Box_Number(boxes.priority);
    u.AI_Airfield = held(Ranged_Field::Unit_AI_Airfield, boxes.ai_airfield);
    u.Morale = held(Ranged_Field::Unit_Morale, boxes.morale);
    u.Experience = held(Ranged_Field::Unit_Experience, boxes.experience);
    u.Arrival_Turn = Box_Number(boxes.arrival);
    u.Departure_Turn = Box_Number(boxes.departure);
    const int readiness = Readiness_Of(u.Morale, u.Experience);
    u.Readiness =
        static_cast<int16_t>(core::Held_In_Range(Ranged_Field::Unit_Readiness, readiness));
    u.Total_Aircraft =
        static_cast<int16_t>(core::Held_In_Range(Ranged_Field::Unit_Total_Aircraft, total));
    core::Run_Step(game, "Update_Unit",
                   [&game, unit] { campaign::Check_Unit_Strength(game, unit); });
    return unit_number_text(readiness);
}

void Set_Unit_Type(core::Game& game, int unit, int group, int index) {
    if (!core::kUnits.contains(unit) || !core::kGroups.contains(group) || index < 0) return;
    core::Unit& u = game.Units[unit];
    u.AC_Type[group] = core::narrow<int16_t>(Type_Code(u.Side, index));
}

void Set_Primary_Type(core::Game& game, int unit, int index) {
    if (!core::kUnits.contains(unit) || index < 0) return;
    core::Unit& u = game.Units[unit];
    u.Primary_Type = core::narrow<int16_t>(Primary_Code(u.Side, index));
}

int Free_Unit_Slot(const core::GameState& state, int side) {
    for (int unit : unit_range_of(side)) {
        if (state.Units[unit].In_Use == 0) return unit;
    }
    return 0;
}

int New_Unit(core::Game& game, int side) {
    const int slot = Free_Unit_Slot(game, side);
    if (slot == 0) return 0;
    core::Zero_Unit(game, slot);
    core::Unit& u = game.Units[slot];
    u.Name = "None";
    u.In_Use = kNewUnitInUse;
    u.Morale = kNewUnitMorale;
    u.Experience = kNewUnitExperience;
    u.Readiness = kNewUnitReadiness;
    u.Side = core::narrow<int16_t>(side);
    // Unbased, as the scenario's squadrons and unplaced Gruppen are.
    u.Airfield = 0;
    return slot;
}

void Delete_Unit(core::Game& game, int unit) {
    if (!core::kUnits.contains(unit)) return;
    core::Unit& u = game.Units[unit];
    if (core::kLocations.contains(u.Airfield) && game.Targets[u.Airfield].Based_Unit == unit) {
        game.Targets[u.Airfield].Based_Unit = 0;
    }
    const int slot = u.Assigned_Mission;
    if (core::kBritishRaids.contains(slot)) {
        panels::Leave_Raid(game, unit);
    } else if (core::kGermanSorties.contains(slot) && game.Missions[slot].Gruppe == unit) {
        // A Gruppe flies its sortie in a slot of its own: the sortie goes with it, so that the
        // slot's next owner does not take over an aircraft count and a place on the map.
        core::Zero_Raid(game, slot);
    }
    core::Zero_Unit(game, unit);
}

int First_Unit_Of_Side(const core::GameState& state, int side) {
    for (int unit : core::kUnits) {
        const core::Unit& u = state.Units[unit];
        if (u.In_Use > 0 && u.Side == side) return unit;
    }
    return 0;
}

}  // namespace devtools
