#include "panels/logic/info_lists.h"

#include <iterator>

#include "core/exchange_sort.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/target_damage.h"
#include "core/text.h"
#include "core/utilities.h"

namespace panels {

namespace {

constexpr char kListTab = '\t';
constexpr std::size_t kNameColumn = 18;

constexpr Sort_Column kSortColumns[] = {
    {kSortUnitName, core::kInfoUnits, "Unit Name", 6, 0, 1140},
    {1, core::kInfoUnits, " Effectiveness", 70, 1141, 2175},
    {2, core::kInfoUnits, " F/NF ", 150, 2176, 2805},
    {3, core::kInfoUnits, " A/C Type", 190, 2806, 4065},
    {4, core::kInfoUnits, " Morale", 288, 4066, 5265},
    {5, core::kInfoUnits, " Experience", 356, 5266, 6450},
    {6, core::kInfoUnits, " # Aces", 422, 6451, 7125},
    {kSortUnitAirfield, core::kInfoUnits, " Airfield", 478, 7126, 8325},
    {8, core::kInfoUnits, " Status", 573, 8326, 9555},
    {kSortCityName, core::kInfoCities, "City", 3, 0, 1100},
    {11, core::kInfoCities, "Size (acres)", 84, 1101, 2430},
    {12, core::kInfoCities, "Damage (%)", 172, 2431, 3810},
    {13, core::kInfoCities, "Flak Pts", 285, 3811, 5146},
    {kSortAirfieldName, core::kInfoAirfields, "Airfield", 3, 0, 1244},
    {15, core::kInfoAirfields, "Status (%)", 87, 1245, 2265},
    {16, core::kInfoAirfields, "Occupied", 189, 2431, 4000},
};

// A click at or right of these (in twips) picks its column without the click sound.
int Silent_From(int kind) {
    switch (kind) {
        case core::kInfoAirfields:
            return 4000;
        case core::kInfoCities:
            return 5146;
        default:
            return 9556;
    }
}

// The sort key of a unit or location by column, and whether the column sorts descending; a
// column without a key keeps the record order.
struct Sort_Key {
    int (*key)(const core::GameState&, int);
    bool descending;
};

std::optional<Sort_Key> Sort_Key_Of(int code) {
    using S = const core::GameState&;
    switch (code) {
        case 1:
            return Sort_Key{[](S s, int u) { return int(s.Units[u].Readiness); }, true};
        case 2:
            return Sort_Key{[](S s, int u) {
                                int in_repair = 0;
                                for (int g : core::kGroups) in_repair += s.Units[u].AC_In_Repair[g];
                                return in_repair;
                            },
                            true};
        case 3:
            return Sort_Key{[](S s, int u) { return int(s.Units[u].AC_Type[1]); }, true};
        case 4:
            return Sort_Key{[](S s, int u) { return int(s.Units[u].Morale); }, true};
        case 5:
            return Sort_Key{[](S s, int u) { return int(s.Units[u].Experience); }, true};
        case 6:
            return Sort_Key{[](S s, int u) { return int(s.Units[u].Aces); }, true};
        case kSortUnitAirfield:
            return Sort_Key{[](S s, int u) { return int(s.Units[u].Airfield); }, false};
        case 8:
            return Sort_Key{[](S s, int u) { return int(s.Units[u].Status); }, true};
        case 11:
            return Sort_Key{[](S s, int t) { return int(s.Targets[t].Size_Acres); }, true};
        case 12:
            return Sort_Key{[](S s, int t) { return core::Target_Damage(s.Targets[t]); }, true};
        case 13:
            return Sort_Key{[](S s, int t) { return int(s.Targets[t].Flak_Strength); }, true};
        case 15:
            return Sort_Key{[](S s, int t) { return int(s.Targets[t].Status); }, false};
        case 16:
            return Sort_Key{[](S s, int t) { return int(s.Targets[t].Based_Unit); }, true};
        default:
            return std::nullopt;
    }
}

template <class Table>
void Order_Rows(const core::GameState& state, Table& table, int count, int column) {
    const std::optional<Sort_Key> key = Sort_Key_Of(column);
    if (!key) return;
    core::Exchange_Sort(
        table, 1, count, [&state, &key](int16_t id) { return key->key(state, id); },
        key->descending);
}

void Build_Locations(core::Game& game, int kind) {
    int count = 0;
    for (int t : core::kLocations) {
        if (game.Targets[t].Kind == kind) game.Info_Target_Ids[++count] = core::narrow<int16_t>(t);
    }
    game.Target_List_Count = core::narrow<int16_t>(count);
    Order_Rows(game, game.Info_Target_Ids, count, game.Info_Sort_Column);
}

std::string Name_Column(const core::Target& target) {
    return std::string(target.Name.view().substr(0, kNameColumn));
}

}  // namespace

std::optional<Sort_Column> Sort_Column_Of(int code) {
    for (const Sort_Column& c : kSortColumns) {
        if (c.Code == code) return c;
    }
    return std::nullopt;
}

Header_Click Header_Click_Of(int kind, int side, int current, double x_twips) {
    Header_Click click{current, std::nullopt, x_twips < Silent_From(kind)};
    const Sort_Column* hit = nullptr;
    for (const Sort_Column& c : kSortColumns) {
        if (c.Kind == kind && x_twips >= c.From_Twips && x_twips <= c.To_Twips) hit = &c;
    }
    if (hit == nullptr) {
        // Right of the unit list's last column: back to unit order, the mask left where it is.
        if (kind == core::kInfoUnits) click.Column = kSortUnitNumber;
        return click;
    }
    // The British squadrons have no airfield to sort by: that title changes nothing.
    if (hit->Code == kSortUnitAirfield && side != core::kGerman) return click;
    click.Column = hit->Code;
    click.Mask = core::Info_Mask{hit->Mask_Caption, hit->Mask_Left};
    return click;
}

void Sort_Units(core::Game& game) {
    int count = 0;
    for (int u = game.First_Side_Unit; u <= game.Last_Side_Unit; ++u) {
        if (!core::kUnits.contains(u)) continue;
        if (core::Unit_Available(game, u, game.Units[u].Side)) {
            game.Info_Unit_Ids[++count] = core::narrow<int16_t>(u);
        }
    }
    game.Unit_List_Count = core::narrow<int16_t>(count);
    Order_Rows(game, game.Info_Unit_Ids, count, game.Info_Sort_Column);
}

void Sort_Targets(core::Game& game) {
    Build_Locations(game, core::kKindCity);
}

void Sort_Airfields(core::Game& game) {
    Build_Locations(game, core::kKindAirfield);
}

std::string Airfield_Line(const core::GameState& state, int location) {
    const core::Target& target = state.Targets[location];
    std::string occupancy = " ";
    if (target.Based_Unit > 0) {
        occupancy = "Yes";
        if (state.Player_Side == core::kGerman && core::kUnits.contains(target.Based_Unit)) {
            occupancy = state.Units[target.Based_Unit].Name.trimmed();
        }
    }
    return Name_Column(target) + kListTab + core::Str(target.Status) + kListTab + kListTab +
           occupancy;
}

std::string City_Line(const core::GameState& state, int location) {
    const core::Target& target = state.Targets[location];
    return Name_Column(target) + kListTab + core::Str(target.Size_Acres) + kListTab + kListTab +
           core::Str(core::Target_Damage(target)) + kListTab + kListTab +
           core::Str(target.Flak_Strength);
}

int Selected_Row(int wanted, int count) {
    if (count < 1) return 0;
    return wanted >= 1 && wanted <= count ? wanted : count;
}

int Target_Row_Of(const core::GameState& state, int location) {
    for (int row = 1; row <= state.Target_List_Count; ++row) {
        if (state.Info_Target_Ids[row] == location) return row;
    }
    return 0;
}

core::Flak_Labels Flak_Labels_Of(const core::GameState& state, int location) {
    const int strength =
        core::kLocations.contains(location) ? state.Targets[location].Flak_Strength : 0;
    return {"City Flak Points: " + core::Str(strength),
            "Flak Reserves: " + core::Str(state.Flak_Reserves),
            "Flak In-Transit: " + core::Str(state.Flak_In_Transit)};
}

}  // namespace panels
