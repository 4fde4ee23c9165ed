// The unit builder's rules: the type and primary-type lists of each side and their codes, the
// boxes read into a unit and shown from it, a new unit in a free slot of the side and a unit
// deleted with its links.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "devtools/logic/target_editing.h"

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace devtools {

// The aircraft lists of cboACType: a British entry's code is its index, a German entry's its
// index + 9 ("None" is 0 on both sides).
inline constexpr std::array<const char*, 10> kBritishTypeNames{
    "None",        "Wellington X",   "Stirling III",    "Halifax II",         "Lancaster III",
    "Mosquito IX", "Mosquito II NF", "Mosquito XIX NF", "Beaufighter VIF NF", "Fortress III"};
inline constexpr std::array<const char*, 42> kGermanTypeNames{
    "None",        "Do215B-5",     "Do217J-2",     "Do217N-1/U1",  "Do217N-2/R22", "Do217N-2",
    "Bf110C",      "Bf110D",       "Bf110D-1/U1",  "Bf110E",       "Bf110E-1/U1",  "Bf110F-4",
    "Bf110F-4/U1", "Bf110F-4a",    "Bf110G-4",     "Bf110G-4/U1",  "Bf110G-4/U5",  "Bf110G-4/U6",
    "Bf110G-4a",   "Bf110G-4a/R1", "Bf110G-4a/R3", "Bf110G-4b/R3", "Bf110G-4c/R3", "Ju88C-2",
    "Ju88C-4",     "Ju88C-6b",     "Ju88R-1",      "Ju88C-6c",     "Ju66G-1",      "He219A-0",
    "He219A-2",    "He219A-5",     "He219A-6",     "He219A-7",     "Ta154A-1",     "Bf109E",
    "Bf109F",      "Bf109G-5",     "Bf109G-6",     "Bf109-G10",    "Fw190A-5",     "Fw190A-6"};
// The primary-type lists of cboPType: British code = index, German code = index + 7.
inline constexpr std::array<const char*, 8> kBritishPrimaryNames{
    "None",         "1 - Wellington X", "2 - Stirling III", "3 - Halifax II", "4 - Lancaster III",
    "5 - Mosquito", "6 - Beaufighter",  "7 - Fortress III"};
inline constexpr std::array<const char*, 9> kGermanPrimaryNames{
    "None",        "8 - Do 215",  "9 - Do 217",  "10 - Bf 110", "11 - Ju 88",
    "12 - He 219", "13 - Ta 154", "14 - Bf 109", "15 - Fw 190"};

inline constexpr int kGermanTypeOffset = 9;
inline constexpr int kGermanPrimaryOffset = 7;

// The lists of a side (1 British, 2 German); empty for any other value.
std::span<const char* const> Type_Names(int side);
std::span<const char* const> Primary_Names(int side);
// The code an entry of a side's list stands for.
int Type_Code(int side, int index);
int Primary_Code(int side, int index);

// The editable boxes of the builder, as texts.
struct Unit_Boxes {
    std::string name, morale, experience, arrival, departure, aces, priority, ai_airfield;
    std::array<std::string, 4> ready{}, repair{};
};

// What the builder shows of a unit.
struct Unit_Form {
    std::string caption;  // "Unit Number: 31"
    Unit_Boxes boxes;
    std::string readiness;
    // The 20-character names of the four groups' types; a code outside 0..75 by its number.
    std::array<std::string, 4> type_names{};
    std::string primary;  // the bare code
};
Unit_Form Unit_Form_Of(const core::GameState& state, int unit);

// The box values of an empty form ("Clear_Form"): name "None", counts and aces "0", morale and
// experience "70". The other boxes are not part of it.
Unit_Boxes Cleared_Boxes(const Unit_Boxes& before);

// Int(Morale x Experience / 100) of a unit, formed in int.
int Readiness_Of(int morale, int experience);

// True when unit `unit` is one the builder may read and write: 1..200, with at least one unit of
// `side` in use.
bool Can_Edit_Unit(const core::GameState& state, int unit, int side);

// "Update_Unit": the boxes stored into unit `unit` by the number rule, the readiness computed,
// then the unit's limits applied. The fields a saved game keeps in a range (morale, experience,
// readiness, the aircraft counts and their total, the computer's airfield) are held to it
// (core::Range_Of), so that a unit built here can be saved and loaded again. Returns the
// readiness as the box shows it (before the unit's limits).
std::string Store_Unit(core::Game& game, int unit, const Unit_Boxes& boxes);

// A type or primary type chosen for the unit: stored at once by the unit's own side.
void Set_Unit_Type(core::Game& game, int unit, int group, int index);
void Set_Primary_Type(core::Game& game, int unit, int index);

// The first free slot of a side's range (German 1..30, British 31..200); 0 when it is full or the
// side is neither.
int Free_Unit_Slot(const core::GameState& state, int side);
// "New Unit": the first free slot of the side's range cleared and made a new unit of that side
// ("None", in use 3, morale and experience 85, readiness 73, airfield 0). Returns the slot, or 0
// when the range is full and nothing changed.
int New_Unit(core::Game& game, int side);

// The unit cleared after its links are undone: its airfield freed, a squadron taken off its raid
// as the unit panel takes one off (an emptied raid cleared), a Gruppe's sortie cleared with it.
void Delete_Unit(core::Game& game, int unit);

// The lowest unit of `side` in use; 0 when there is none.
int First_Unit_Of_Side(const core::GameState& state, int side);

}  // namespace devtools
