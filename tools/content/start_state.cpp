#include "start_state.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <set>
#include <string_view>

#include "core/numbers.h"

namespace content {
namespace {

using core::GameState;

// Scenario values kept as 16-bit game numbers, by the game's variable names. Pointers to members
// of GameState's parts convert to pointers to members of GameState itself.
struct IntegerValue {
    std::string_view name;
    int16_t GameState::*field;
};

struct TextValue {
    std::string_view name;
    std::string GameState::*field;
};

// The replacement pools, by base type code.
struct PoolValue {
    std::string_view name;
    int base_type;
};

const std::array<IntegerValue, 39> kIntegerValues{{
    {"Current_Week", &GameState::Current_Week},
    {"Events_CP", &GameState::Events_CP},
    {"British_CP_Base", &GameState::British_CP_Base},
    {"German_CP_Base", &GameState::German_CP_Base},
    {"Game_Minute", &GameState::Game_Minute},
    {"Game_Hour", &GameState::Game_Hour},
    {"Game_Day", &GameState::Game_Day},
    {"Moon_Phase", &GameState::Moon_Phase},
    {"High_Clouds", &GameState::High_Clouds},
    {"Low_Clouds", &GameState::Low_Clouds},
    {"Illumination", &GameState::Illumination},
    {"Flak_Replacements", &GameState::Flak_Replacements},
    {"British_RD_Investment", &GameState::British_RD_Investment},
    {"German_RD_Investment", &GameState::German_RD_Investment},
    {"British_Command_Points", &GameState::British_Command_Points},
    {"German_Command_Points", &GameState::German_Command_Points},
    {"AI_Gruppe_Strategy", &GameState::AI_Gruppe_Strategy},
    {"German_Attack_Bonus", &GameState::German_Attack_Bonus},
    {"RAF_NF_Attack_Base", &GameState::RAF_NF_Attack_Base},
    {"Main_Force_Bombing_Modifier", &GameState::Main_Force_Bombing_Modifier},
    {"British_Difficulty", &GameState::British_Difficulty},
    {"German_Difficulty", &GameState::German_Difficulty},
    {"German_Intercept_Modifier", &GameState::German_Intercept_Modifier},
    {"British_Bombing_Modifier", &GameState::British_Bombing_Modifier},
    {"German_Setup", &GameState::German_Setup},
    {"He219_Availability", &GameState::He219_Availability},
    {"British_NF_Availability", &GameState::British_NF_Availability},
    {"Gruppe_Composition", &GameState::Gruppe_Composition},
    {"Key_Target_Bonus", &GameState::Key_Target_Bonus},
    {"Flak_In_Transit", &GameState::Flak_In_Transit},
    {"Flak_Reserves", &GameState::Flak_Reserves},
    {"Flak_Transit_Limit", &GameState::Flak_Transit_Limit},
    {"Directive_Target", &GameState::Directive_Target},
    {"Required_Bombers", &GameState::Required_Bombers},
    {"AI_Fighter_Factor", &GameState::AI_Fighter_Factor},
    {"Morale_Check_Result", &GameState::Morale_Check_Result},
    {"Directive_Failed", &GameState::Directive_Failed},
    {"Intel_Coup", &GameState::Intel_Coup},
    {"NF_Ammo", &GameState::NF_Ammo},
}};

const std::array<TextValue, 5> kTextValues{{
    {"Game_Time", &GameState::Game_Time},
    {"Game_Month", &GameState::Game_Month},
    {"Sunrise_Time", &GameState::Sunrise_Time},
    {"Sunset_Time", &GameState::Sunset_Time},
    {"Landing_Conditions", &GameState::Landing_Conditions},
}};

const std::array<PoolValue, 12> kPools{{
    {"Pool_Wellington", 1},
    {"Pool_Stirling", 2},
    {"Pool_Halifax", 3},
    {"Pool_Lancaster", 4},
    {"Pool_Mosquito", 5},
    {"Pool_Fortress", 7},
    {"Pool_Do217", 9},
    {"Pool_Bf110", 10},
    {"Pool_Ju88", 11},
    {"Pool_He219", 12},
    {"Pool_Bf109", 14},
    {"Pool_Fw190", 15},
}};

// Scenario names the game knows but the saved game does not hold: the path goes into block 1
// apart, and the week-1 models are set by every new campaign itself.
constexpr std::array<std::string_view, 2> kOtherNames{"Game_File_Path", "Current_Models"};

// Aircraft codes above this one are single-engine types: a German sortie of a unit flying one
// is a single-engine sortie.
constexpr int kLastTwinEngineCode = 42;
constexpr int16_t kNightFighterSortie = 15;
constexpr int16_t kSingleEngineSortie = 16;

// Narrows table numbers into their 16-bit fields; a value that does not fit is a problem and
// stores 0.
class Narrower {
public:
    explicit Narrower(std::vector<Problem>& problems) : m_problems(problems) {}

    int16_t operator()(long long value, const std::string& where) const {
        if (value < INT16_MIN || value > INT16_MAX) {
            m_problems.push_back({where, std::to_string(value) + " does not fit a 16-bit field"});
            return 0;
        }
        return static_cast<int16_t>(value);
    }

    void report(const std::string& where, const std::string& what) const {
        m_problems.push_back({where, what});
    }

private:
    std::vector<Problem>& m_problems;
};

std::string place(const char* table, std::size_t number, const char* field) {
    return std::string(table) + " " + std::to_string(number) + " " + field;
}

void fill_aircraft(const GameData& data, GameState& s, const Narrower& n) {
    for (std::size_t code = 1; code <= kAircraftCodes; ++code) {
        const AircraftType& t = data.aircraft[code];
        if (!t.defined) continue;
        core::Aircraft_Type& r = s.Aircraft_Types[static_cast<int>(code)];
        const auto at = [&](const char* field) { return place("aircraft", code, field); };
        r.Name = t.name;
        r.Image = t.image;
        r.Category = n(t.category, at("category"));
        r.Max_Range = n(t.max_range, at("max_range"));
        r.Full_Load_Range = n(t.full_load_range, at("full_load_range"));
        r.Side = n(t.side, at("side"));
        r.Speed = n(t.speed, at("speed"));
        r.Max_Bomb_Load = t.max_bomb_load;
        r.Min_Bomb_Load = t.min_bomb_load;
        r.Main_Guns = n(t.main_guns, at("main_guns"));
        r.Oblique_Guns = n(t.oblique_guns, at("oblique_guns"));
        r.Defensive_Guns = n(t.defensive_guns, at("defensive_guns"));
        r.EW = n(t.ew, at("ew"));
        r.Available_Turn = n(t.available_turn, at("available_turn"));
        r.Base_Type = n(t.base_type, at("base_type"));
    }
}

void fill_events(const GameData& data, GameState& s, const Narrower& n) {
    for (std::size_t number = 1; number <= kEventCount; ++number) {
        const WeekEvent& e = data.events[number];
        if (!e.defined) continue;
        core::Week_Event& r = s.Week_Events[static_cast<int>(number)];
        r.Side = n(e.side, place("event", number, "side"));
        r.Value = n(e.value, place("event", number, "value"));
        r.Message = e.message;
        r.Kind = n(e.kind, place("event", number, "kind"));
    }
}

void fill_units(const GameData& data, GameState& s, const Narrower& n) {
    for (std::size_t number = 1; number <= kUnitCount; ++number) {
        const Unit& u = data.units[number];
        if (!u.defined) continue;
        core::Unit& r = s.Units[static_cast<int>(number)];
        const auto at = [&](const char* field) { return place("unit", number, field); };
        r.Name = u.name;
        r.Side = n(u.side, at("side"));
        r.In_Use = 1;
        r.Morale = n(u.morale, at("morale"));
        r.Experience = n(u.experience, at("experience"));
        // What the game computes whenever it refreshes a unit, so the file shows it already.
        r.Readiness =
            n(static_cast<long long>(core::Int(u.morale * u.experience / 100.0)), at("readiness"));
        for (std::size_t g = 0; g < 4; ++g) {
            const int k = static_cast<int>(g) + 1;
            r.AC_Type[k] = n(u.ac_type[g], at("ac"));
            r.AC_Ready[k] = n(u.ready[g], at("ready"));
            r.AC_In_Repair[k] = n(u.repair[g], at("repair"));
        }
        r.Total_Aircraft = n(u.total_aircraft(), at("total aircraft"));
        r.Airfield = n(u.airfield, at("airfield"));
        r.Status = n(u.status, at("status"));
        r.Arrival_Turn = n(u.arrival, at("arrival"));
        r.Departure_Turn = n(u.departure, at("departure"));
        r.AI_Airfield = n(u.ai_airfield, at("ai_airfield"));
        r.Priority = n(u.priority, at("priority"));
        r.Primary_Type = n(u.primary_type, at("primary_type"));
        r.Aces = n(u.aces, at("aces"));
        r.Insignia = n(u.insignia, at("insignia"));
    }
}

void fill_locations(const GameData& data, GameState& s, const Narrower& n) {
    for (std::size_t number = 1; number <= kLocationCount; ++number) {
        const Location& l = data.locations[number];
        if (!l.defined) continue;
        core::Target& r = s.Targets[static_cast<int>(number)];
        const auto at = [&](const char* field) { return place("location", number, field); };
        r.Name = l.name;
        r.Kind = n(l.kind, at("kind"));
        const core::Map_Point point = stored_map_point(l.place);
        r.X = core::narrow<float>(point.X);
        r.Y = core::narrow<float>(point.Y);
        if (l.industries.size() > 8) n.report(at("industries"), "more than eight industries");
        for (std::size_t i = 0; i < l.industries.size() && i < 8; ++i) {
            core::Industry_Slot& slot = r.Industries[static_cast<int>(i) + 1];
            slot.Industry_Type = n(l.industries[i].type, at("industry type"));
            slot.Initial_Value = n(l.industries[i].value, at("industry value"));
            slot.Current_Value = slot.Initial_Value;
        }
        r.Size_Acres = n(l.size_acres, at("size_acres"));
        r.Intact_Acres = n(l.intact_acres, at("intact_acres"));
        r.Radar_Range = n(l.radar_range, at("radar_range"));
        // A load takes an airfield's flak away and gives a city its flak as its level.
        r.Flak_Strength = r.Kind == core::kKindAirfield ? 0 : n(l.flak, at("flak"));
        r.Flak_Max = r.Kind == core::kKindCity ? r.Flak_Strength : 0;
        r.Status = n(l.status, at("status"));
        r.Radar_Effectiveness = n(l.radar_effectiveness, at("radar_effectiveness"));
        r.Based_Unit = n(l.based_unit, at("based_unit"));
    }
}

// The mission slots of German units carry the sortie type a load gives them.
void derive_sortie_types(GameState& s) {
    int german_units = 0;
    for (int u = 1; u <= 200; ++u) {
        if (s.Units[u].Side == core::kGerman) ++german_units;
    }
    for (int slot = 1; slot <= german_units && slot <= 45; ++slot) {
        s.Missions[slot].Mission_Type = kNightFighterSortie;
        for (int k = 1; k <= 4; ++k) {
            if (s.Units[slot].AC_Type[k] > kLastTwinEngineCode) {
                s.Missions[slot].Mission_Type = kSingleEngineSortie;
            }
        }
    }
}

std::optional<long long> whole_number(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

void fill_scenario(const Scenario& scenario, GameState& s, const Narrower& n) {
    std::set<std::string_view> known(kOtherNames.begin(), kOtherNames.end());
    const auto integer = [&](std::string_view name) -> int16_t {
        known.insert(name);
        const std::string key(name);
        const std::string where = "scenario " + key;
        if (!scenario.has(key)) {
            n.report(where, "is missing");
            return 0;
        }
        const std::optional<long long> value = whole_number(scenario.text(key));
        if (!value) {
            n.report(where, "'" + scenario.text(key) + "' is not a whole number");
            return 0;
        }
        return n(*value, where);
    };

    for (const IntegerValue& value : kIntegerValues) s.*value.field = integer(value.name);
    for (const PoolValue& pool : kPools) s.Replacement_Pool[pool.base_type] = integer(pool.name);
    for (const TextValue& text : kTextValues) {
        known.insert(text.name);
        const std::string key(text.name);
        if (!scenario.has(key)) n.report("scenario " + key, "is missing");
        s.*text.field = scenario.text(key);
    }
    if (!scenario.has("Game_File_Path")) n.report("scenario Game_File_Path", "is missing");
    s.Game_File_Path = scenario.text("Game_File_Path");

    for (const auto& [name, value] : scenario.values) {
        if (known.count(name) == 0) {
            n.report("scenario " + name, "is not a value the starting scenario holds");
        }
    }
}

}  // namespace

core::Map_Point stored_map_point(core::GeoPoint place) {
    const core::Map_Point exact = core::project(place);
    return {core::Round_Half_Even(exact.X), core::Round_Half_Even(exact.Y)};
}

std::string stored_scenario_path(const GameData& data) {
    return data.scenario.text("Game_File_Path");
}

core::GameState build_start_state(const GameData& data, std::vector<Problem>& problems) {
    GameState s;
    const Narrower narrow(problems);
    fill_aircraft(data, s, narrow);
    fill_events(data, s, narrow);
    fill_units(data, s, narrow);
    fill_locations(data, s, narrow);
    derive_sortie_types(s);
    fill_scenario(data.scenario, s, narrow);
    return s;
}

}  // namespace content
