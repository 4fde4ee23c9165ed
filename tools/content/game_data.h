// The game's content as typed records, read from the text tables of content/.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/projection.h"
#include "table.h"

namespace content {

inline constexpr int kAircraftCodes = 75;
inline constexpr int kEventCount = 15;
inline constexpr int kLocationCount = 100;
inline constexpr int kUnitCount = 200;

// Field widths of the game's fixed texts.
inline constexpr std::size_t kNameWidth = 20;
inline constexpr std::size_t kImageWidth = 40;
inline constexpr std::size_t kMessageWidth = 150;

struct AircraftType {
    bool defined = false;
    std::string name;
    std::string image;
    int category = 0;
    int max_range = 0;
    int full_load_range = 0;
    int side = 0;
    int speed = 0;
    float max_bomb_load = 0.0f;
    float min_bomb_load = 0.0f;
    int main_guns = 0;
    int oblique_guns = 0;
    int defensive_guns = 0;
    int ew = 0;
    int available_turn = 0;
    int base_type = 0;
};

struct WeekEvent {
    bool defined = false;
    int side = 0;
    int value = 0;
    std::string message;
    int kind = 0;
};

struct IndustrySlot {
    int type = 0;
    int value = 0;
};

struct Location {
    bool defined = false;
    std::string name;
    int kind = 0;  // 0 free slot, 1 airfield, 2 city, 3 flak site, 4 radar site
    core::GeoPoint place;
    core::Map_Point point;  // projected from place
    int size_acres = 0;
    int intact_acres = 0;
    int flak = 0;
    int status = 0;
    int radar_range = 0;
    int radar_effectiveness = 0;
    int based_unit = 0;
    std::vector<IndustrySlot> industries;
};

struct Unit {
    bool defined = false;
    std::string name;
    int side = 0;
    int arrival = 0;
    int departure = 0;
    std::array<int, 4> ac_type{};
    std::array<int, 4> ready{};
    std::array<int, 4> repair{};
    int airfield = 0;
    int ai_airfield = 0;
    int priority = 0;
    int primary_type = 0;
    int morale = 0;
    int experience = 0;
    int aces = 0;
    int status = 0;
    int insignia = 0;

    int total_aircraft() const;
};

// Everything the starting scenario needs besides units and locations, by the game's own
// variable names ("Flak_Reserves", "Pool_Bf110", "Current_Models", ...).
struct Scenario {
    std::map<std::string, std::string> values;

    bool has(const std::string& name) const { return values.count(name) != 0; }
    std::string text(const std::string& name) const;
    int integer(const std::string& name) const;                // 0 when missing or not a number
    std::vector<int> integers(const std::string& name) const;  // comma-separated list
};

struct GameData {
    std::array<AircraftType, kAircraftCodes + 1> aircraft{};  // 0 stays empty
    std::array<WeekEvent, kEventCount + 1> events{};          // 0 stays empty
    std::array<Location, kLocationCount + 1> locations{};     // 0 stays empty
    std::array<Unit, kUnitCount + 1> units{};                 // 0 stays empty
    Scenario scenario;
};

// Reads aircraft.txt, events.txt, locations.txt, units.txt and scenario.txt of a folder.
// Malformed cells and rows are reported; the rest of the data is still returned.
GameData read_game_data(const std::string& folder, std::vector<Problem>& problems);

// The same from tables already parsed (tests build them from strings).
GameData build_game_data(const Table& aircraft, const Table& events, const Table& locations,
                         const Table& units, const Table& scenario, std::vector<Problem>& problems);

}  // namespace content
