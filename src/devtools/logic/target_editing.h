// The target editor's rules: the boxes' numbers, the texts a location shows in the editor, its
// name, kind and fields stored, a location cleared, and the stepping to the next one in use.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/names.h"

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace devtools {

// The number a box holds: the leading number of its text (0 when there is none), rounded half
// to even and held within the 16-bit range. "12a" is 12, "2.5" is 2, "3.5" is 4, "99999" 32767.
int16_t Box_Number(std::string_view text);

// The sound of a button that has nothing to act on, or may not act.
inline constexpr int kRefusedSound = 101;

// The kind list, indexed by Target.Kind.
inline constexpr std::array<const char*, 5> kTargetKindNames{"None", "Airfield", "City",
                                                             "Flak Site", "Radar Site"};
// The industry list, indexed by Industry_Type.
using core::kIndustryNames;

// The number fields of a location the editor's boxes edit.
enum class Target_Field {
    Flak_Strength,
    Flak_Max,
    Status,
    Radar_Range,
    Radar_Effectiveness,
    Size_Acres,
    Intact_Acres,
    Initial_Value,  // of an industry slot
    Current_Value,  // of an industry slot
};

// Stores a box's number into a field of location `location` (1..100); `slot` names the
// industry (1..8) of the industry fields. A location or slot outside its range is left alone.
// The status and the acres are held to the saved game's ranges (core::Range_Of), so that what
// is typed can be saved and loaded again: "500" damage stores 100, "-20" acres 0.
void Store_Target_Number(core::Game& game, int location, Target_Field field, std::string_view text,
                         int slot = 0);

// What the editor shows of a location: its caption, name and box texts, the kind and industry
// entries and whether the city block takes input.
struct Target_Form {
    std::string caption;  // "Target #7"
    std::string name;     // trimmed
    std::string acres, acres_current, flak_strength, status, flak_max, radar, range;
    int kind = 0;
    std::array<int, 8> industry{};
    std::array<std::string, 8> initial{}, current{};
    bool city_block = false;
};
Target_Form Target_Form_Of(const core::GameState& state, int location);

// The name box left: the trimmed text stored in the location's 20 characters, the map labels
// captioned with the trimmed name and the icons' tooltip the whole 20 characters.
void Store_Target_Name(core::Game& game, int location, std::string_view text);
// A kind chosen: stored; an airfield or a city takes its icons on both maps, a radar site gets
// its two red circles drawn (radius 600, and 300 round the halved point); a location of no kind
// or a flak site keeps its icons.
void Set_Target_Kind(core::Game& game, int location, int kind);
// An industry chosen for slot `slot` (1..8).
void Set_Industry_Type(core::Game& game, int location, int slot, int type);

// Location `location` (1..100) cleared: every field the editor shows, its kind and its place;
// Based_Unit, Area, Outbound_Pulses, Route_Group and Pulses_To_Target stay. Its icons and labels
// are parked at (-300, -300) of both maps.
void Zero_Target(core::Game& game, int location);

// "Delete": while a planned British raid is aimed at the location, nothing changes, the player
// hears sound 101 and false comes back. Otherwise its links are undone first (every unit based
// there, or that the computer means to base there, is unbased, and the location bases no unit),
// then it is cleared by Zero_Target; true.
bool Delete_Target(core::Game& game, int location);

// The nearest location in use (kind above 0) before or after `from`, wrapping past the ends;
// `from` itself when it is the only one. 0 when `from` lies outside 1..100 or none is in use.
int Previous_Target(const core::GameState& state, int from);
int Next_Target(const core::GameState& state, int from);

}  // namespace devtools
