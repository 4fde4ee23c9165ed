// Two computers of one network game in step: every field of every record and every variable of
// the game either player can see, compared between the two computers' states, and the first
// difference told by its record, field and both values. For the network tests, which compare the
// host and the client before every pulse and after every roll-over.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/fixed_string.h"
#include "core/game.h"
#include "core/indexed_array.h"
#include "core/numbers.h"
#include "core/records.h"
#include "core/state.h"

namespace test_support {

// The first field in which two computers' games differ.
struct In_Step_Difference {
    std::string record;  // "Missions[31]", "the clock", ...
    std::string field;   // "Aircraft", "AC_Ready[2]", ...
    std::string first_value, second_value;
};

namespace in_step_detail {

// When two computers are compared: between two pulses of a night, after the weekly turn, or
// after both sides have planned and before the night starts.
enum class In_Step_Moment { Between_Pulses, After_Roll_Over, After_Planning };

// What two computers of one game keep apart by design comes in two kinds, and nothing else is
// left out.
//
// Each computer's own groups, never compared: this computer's and this player's, not the game's.
// The two computers' saves of one game differ in nothing else, and of these only in the file's
// own name (block 1), the journal (block 9 and its count) and the dice (block 12) (the test in
// network/two_saves_test.cpp):
// - ProgramState: this program's folders, version and window placement;
// - FlowState: the kind of game this computer plays (host or client), its player's side, its
//   phase, its speed and its pending mouse mode;
// - ScratchState: the shared scratch values and loop counters, whatever the last user left;
// - NetworkState: this computer's journal (the client journals all it receives, the host what
//   it sends), its handshake, where it stands in the week and what it awaits of the other
//   computer's turn, the message being built and the positions it last sent;
// - MultiplayerState: this computer's session, nick and radio;
// - SelectionState, MapViewState, QuestionState: what this player has selected and how this
//   player's map and question box stand;
// - PreferenceState: this player's preferences and this computer's film;
// - ReportState: this computer's combat reports, each worded for its own player's side and
//   stamped with its own clock as it arrives;
// - of FileState all but the side passwords: Game_File_Path, Aircraft_File_Path, Last_Folder,
//   Last_Drive, Password_Buffer, this computer's files and the password its player typed.
//
// Values of the game's groups kept apart (Kept_Apart_Values below): each must be something no
// screen shows and no save keeps, and says why it is apart; the test in
// network/two_saves_test.cpp fails when a save holds one. A value either player sees or a save
// keeps is compared: when the two computers do not agree on it, the game must send it.
//
// Compared from the night's start on, not after planning: the research gaps (Ground_Radar_Gap,
// Airborne_Radar_Gap, Doctrine_Gap, Total_Tech_Gap). A research result changes the levels on
// both computers at once but the gaps only where they are next worked out: as a research window
// opens on the computer of the side that researches, and on both as the night starts and after
// the roll-over. Every reader works them out first (the research window, the night, the
// computer opponent's research), and no screen shows them, so they may differ in planning
// without a player seeing it.
//
// Compared after the roll-over only, the night's accounting: what the computer running the night
// counts as it goes and sends whole with the week's results (105, 160, 165) when the night ends,
// and what it works with for its own rolls and reports and no screen shows, cleared with the
// mission slots at the roll-over:
// - of each mission, its radar quality and alert, its contact checks and pulses, its contacts,
//   and its losses and damage by cause with their totals;
// - of each raid, Perceived_Type: what the German side makes of it from the night fighters it
//   meets, written by the interceptions on the computer running the night for that computer's
//   own fighter control; no screen shows it and a saved game does not keep it;
// - of each raid result, the bomb damage and the losses and damage of both sides that the raid's
//   report writes as it lands (the record itself is opened on both at take-off);
// - the campaign's sorties, losses of both sides (of the night, too), area destroyed, the acres
//   of the key targets and the bombing die totals.
// The pulses each flight has flown are compared at every pulse: the German player's range ring
// is drawn from them.
//
// Positions of flights (Mission X, Y, Dest_X, Dest_Y) travel in whole map units: the computer
// that runs the night keeps its fractions, and the other holds the same point rounded. They
// compare as whole map units.

// `to` given `from`'s night accounting, so that it compares equal between pulses.
inline void take_night_accounting(const core::GameState& from, core::GameState& to) {
    for (int slot : core::kMissionSlots) {
        const core::Mission& f = from.Missions[slot];
        core::Mission& t = to.Missions[slot];
        t.Radar_Quality = f.Radar_Quality;
        t.Perceived_Type = f.Perceived_Type;
        t.Radar_Alerted = f.Radar_Alerted;
        t.Intercept_Checks = f.Intercept_Checks;
        t.Intercept_Pulses = f.Intercept_Pulses;
        t.Contact_Count = f.Contact_Count;
        t.British_Destroyed_Total = f.British_Destroyed_Total;
        t.British_Destroyed = f.British_Destroyed;
        t.British_Damaged_Total = f.British_Damaged_Total;
        t.British_Damaged = f.British_Damaged;
        t.German_Destroyed = f.German_Destroyed;
        t.German_Damaged = f.German_Damaged;
    }
    const std::size_t results = std::min(from.Raid_Results.size(), to.Raid_Results.size());
    for (std::size_t r = 0; r < results; ++r) {
        const core::Raid_Result& f = from.Raid_Results[r];
        core::Raid_Result& t = to.Raid_Results[r];
        t.Bomb_Damage = f.Bomb_Damage;
        t.British_Destroyed = f.British_Destroyed;
        t.British_Damaged = f.British_Damaged;
        t.German_Destroyed = f.German_Destroyed;
        t.German_Damaged = f.German_Damaged;
    }
    to.British_Sorties = from.British_Sorties;
    to.British_Losses = from.British_Losses;
    to.German_Losses = from.German_Losses;
    to.German_Losses_Today = from.German_Losses_Today;
    to.British_Losses_Today = from.British_Losses_Today;
    to.Area_Destroyed = from.Area_Destroyed;
    to.Target3_Acres = from.Target3_Acres;
    to.Target31_Acres = from.Target31_Acres;
    to.AcresF = from.AcresF;
    to.Main_Force_Roll_Total = from.Main_Force_Roll_Total;
    to.Main_Force_Roll_Count = from.Main_Force_Roll_Count;
    to.Other_Raid_Roll_Total = from.Other_Raid_Roll_Total;
    to.Other_Raid_Roll_Count = from.Other_Raid_Roll_Count;
}

// A value changed to another of its type, for the test that no save keeps it.
template <class T>
requires std::is_arithmetic_v<T>
void touch(T& value) {
    value = static_cast<T>(value == T{} ? 7 : value * 3 + 5);
}
inline void touch(bool& value) {
    value = !value;
}
template <class Group>
void touch_whole(Group& group) {
    static_assert(std::is_trivially_copyable_v<Group>, "a group of plain values");
    std::array<unsigned char, sizeof(Group)> bytes;
    std::memcpy(bytes.data(), &group, sizeof(Group));
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(byte ^ 0x35);
    std::memcpy(&group, bytes.data(), sizeof(Group));
}

// One value of the game's groups that each computer keeps apart, with why.
struct Kept_Apart_Value {
    const char* name;
    const char* reason;
    // `to` given `from`'s value, so that it compares equal.
    void (*copy)(const core::GameState& from, core::GameState& to);
    // The value changed on `state`.
    void (*touch)(core::GameState& state);
};

#define VARNMOOR_KEPT_APART(name, reason)                                                        \
    Kept_Apart_Value {                                                                           \
#name, reason,                                                                           \
            [](const core::GameState& f,                                                         \
               core::GameState& t) { t.name = f.name; },                                         \
                                                      [](core::GameState & s) { touch(s.name); } \
    }

inline const std::vector<Kept_Apart_Value>& Kept_Apart_Values() {
    static const std::vector<Kept_Apart_Value> values = {
        VARNMOOR_KEPT_APART(Execution_Seconds, "real seconds this computer's night has run"),
        VARNMOOR_KEPT_APART(Night_Starting, "this computer's own flag of its night's start"),
        {"Timers_On", "which of this computer's night timers run",
         [](const core::GameState& f, core::GameState& t) { t.Timers_On = f.Timers_On; },
         [](core::GameState& s) {
             for (bool& on : s.Timers_On) touch(on);
         }},
        VARNMOOR_KEPT_APART(Paused_Press_Refused,
                            "this player's press refused in a paused night, until it resumes"),
        VARNMOOR_KEPT_APART(AI_Patrol_Pulse, "the computer opponent's patrol pulse"),
        VARNMOOR_KEPT_APART(RD_Investment,
                            "the working count of the research window open on this computer, "
                            "taken from its side's count (compared) each time it opens"),
        {"Units[].AC_Type_Sum",
         "the computer opponent's sort key for its upgrades, written where the player asks the "
         "computer for help with upgrades and read by the computer alone",
         [](const core::GameState& f, core::GameState& t) {
             for (int unit : core::kUnits) t.Units[unit].AC_Type_Sum = f.Units[unit].AC_Type_Sum;
         },
         [](core::GameState& s) {
             for (int unit : core::kUnits) touch(s.Units[unit].AC_Type_Sum);
         }},
        {"OpponentState but AI_Gruppe_Strategy",
         "the computer opponent's working values; no computer plays in a network game",
         [](const core::GameState& f, core::GameState& t) {
             const int16_t strategy = t.AI_Gruppe_Strategy;
             static_cast<core::OpponentState&>(t) = f;
             t.AI_Gruppe_Strategy = strategy;
         },
         [](core::GameState& s) {
             const int16_t strategy = s.AI_Gruppe_Strategy;
             touch_whole(static_cast<core::OpponentState&>(s));
             s.AI_Gruppe_Strategy = strategy;
         }},
        {"TallyState",
         "the tallies by cause the computer running the night keeps for its war-diary summary, "
         "which reaches the other computer as diary lines",
         [](const core::GameState& f, core::GameState& t) {
             static_cast<core::TallyState&>(t) = f;
         },
         [](core::GameState& s) { touch_whole(static_cast<core::TallyState&>(s)); }},
    };
    return values;
}

#undef VARNMOOR_KEPT_APART

// `to` given `from`'s values that each computer keeps apart among the compared groups.
inline void take_own_values(const core::GameState& from, core::GameState& to) {
    for (const Kept_Apart_Value& value : Kept_Apart_Values()) value.copy(from, to);
}

inline std::string text_of(const std::string& value) {
    return "\"" + value + "\"";
}
template <std::size_t N>
std::string text_of(const core::FixedString<N>& value) {
    return "\"" + value.str() + "\"";
}
inline std::string text_of(double value) {
    std::ostringstream out;
    out.precision(9);
    out << value;
    return out.str();
}
inline std::string text_of(bool value) {
    return value ? "true" : "false";
}
template <class T>
requires std::is_integral_v<T> std::string text_of(T value) {
    return std::to_string(static_cast<long long>(value));
}
inline std::string text_of(const core::Map_Point& value) {
    return "(" + text_of(value.X) + ", " + text_of(value.Y) + ")";
}

// Walks the fields of two states in one order, stopping at the first that differs.
class Comparison {
public:
    std::optional<In_Step_Difference> found;
    std::vector<In_Step_Difference>* survey = nullptr;

    bool done() const { return survey == nullptr && found.has_value(); }
    void note(In_Step_Difference d) {
        if (survey) survey->push_back(d);
        if (!found) found = std::move(d);
    }

    template <class T>
    void field(std::string_view record, std::string_view name, const T& a, const T& b) {
        if (done() || a == b) return;
        note(In_Step_Difference{std::string(record), std::string(name), text_of(a), text_of(b)});
    }

    // A flight's position, compared in the whole map units a message carries.
    void position(std::string_view record, std::string_view name, float a, float b) {
        if (done() || core::CInt(a) == core::CInt(b)) return;
        note(In_Step_Difference{std::string(record), std::string(name), text_of(a), text_of(b)});
    }

    template <class T, int First, int Last>
    void array(std::string_view record, std::string_view name,
               const core::IndexedArray<T, First, Last>& a,
               const core::IndexedArray<T, First, Last>& b) {
        if (done() || a == b) return;
        for (int i = First; i <= Last && !done(); ++i) {
            field(record, std::string(name) + "[" + std::to_string(i) + "]", a[i], b[i]);
        }
    }

    // Records equal as wholes, or the first named field that differs; a difference in no named
    // field is a field this comparison forgot, and is told as one.
    template <class Record, class Fields>
    void record(const std::string& name, const Record& a, const Record& b, Fields&& fields) {
        if (done() || a == b) return;
        const std::size_t before = survey ? survey->size() : 0;
        const bool had = found.has_value();
        fields(*this, name, a, b);
        if (survey ? survey->size() == before : (!had && !found)) {
            note(In_Step_Difference{name, "a field the comparison does not name", "", ""});
        }
    }
};

#define VARNMOOR_IN_STEP_FIELD(name) c.field(record, #name, a.name, b.name)
#define VARNMOOR_IN_STEP_ARRAY(name) c.array(record, #name, a.name, b.name)

// A mission with its position and destination in the whole map units a message carries.
inline core::Mission whole_positions(core::Mission m) {
    for (float* value : {&m.X, &m.Y, &m.Dest_X, &m.Dest_Y}) {
        *value = static_cast<float>(core::CInt(*value));
    }
    return m;
}

inline void mission_fields(Comparison& c, const std::string& record, const core::Mission& a,
                           const core::Mission& b) {
    VARNMOOR_IN_STEP_FIELD(Activity);
    c.position(record, "X", a.X, b.X);
    c.position(record, "Y", a.Y, b.Y);
    VARNMOOR_IN_STEP_FIELD(Order);
    VARNMOOR_IN_STEP_FIELD(Mission_Type);
    VARNMOOR_IN_STEP_FIELD(Spare_1);
    VARNMOOR_IN_STEP_FIELD(Takeoff_Pulse);
    VARNMOOR_IN_STEP_FIELD(Base_X);
    VARNMOOR_IN_STEP_FIELD(Base_Y);
    VARNMOOR_IN_STEP_FIELD(Target);
    VARNMOOR_IN_STEP_FIELD(Target_X);
    VARNMOOR_IN_STEP_FIELD(Target_Y);
    VARNMOOR_IN_STEP_FIELD(Waypoint1_X);
    VARNMOOR_IN_STEP_FIELD(Waypoint1_Y);
    VARNMOOR_IN_STEP_FIELD(Waypoint2_X);
    VARNMOOR_IN_STEP_FIELD(Waypoint2_Y);
    VARNMOOR_IN_STEP_FIELD(Waypoint3_X);
    VARNMOOR_IN_STEP_FIELD(Waypoint3_Y);
    VARNMOOR_IN_STEP_FIELD(Waypoint4_X);
    VARNMOOR_IN_STEP_FIELD(Waypoint4_Y);
    VARNMOOR_IN_STEP_FIELD(Waypoint5_X);
    VARNMOOR_IN_STEP_FIELD(Waypoint5_Y);
    VARNMOOR_IN_STEP_FIELD(Waypoint6_X);
    VARNMOOR_IN_STEP_FIELD(Waypoint6_Y);
    VARNMOOR_IN_STEP_FIELD(Speed);
    c.position(record, "Dest_X", a.Dest_X, b.Dest_X);
    c.position(record, "Dest_Y", a.Dest_Y, b.Dest_Y);
    VARNMOOR_IN_STEP_FIELD(Route_Leg);
    VARNMOOR_IN_STEP_FIELD(Aircraft);
    VARNMOOR_IN_STEP_FIELD(Spare_2);
    VARNMOOR_IN_STEP_FIELD(Name);
    VARNMOOR_IN_STEP_FIELD(Side);
    VARNMOOR_IN_STEP_FIELD(Target_Mission);
    VARNMOOR_IN_STEP_FIELD(Spare_3);
    VARNMOOR_IN_STEP_FIELD(Gruppe);
    VARNMOOR_IN_STEP_FIELD(Fuel);
    VARNMOOR_IN_STEP_FIELD(Unit_Count);
    VARNMOOR_IN_STEP_FIELD(Spare_4);
    VARNMOOR_IN_STEP_FIELD(Attackers);
    VARNMOOR_IN_STEP_FIELD(Bomb_Damage);
    VARNMOOR_IN_STEP_FIELD(Heading);
    VARNMOOR_IN_STEP_FIELD(Plotted);
    VARNMOOR_IN_STEP_FIELD(Identified);
    VARNMOOR_IN_STEP_FIELD(Pulses_Flown);
    VARNMOOR_IN_STEP_FIELD(British_Destroyed_Total);
    VARNMOOR_IN_STEP_ARRAY(British_Destroyed);
    VARNMOOR_IN_STEP_FIELD(British_Damaged_Total);
    VARNMOOR_IN_STEP_ARRAY(British_Damaged);
    VARNMOOR_IN_STEP_ARRAY(German_Destroyed);
    VARNMOOR_IN_STEP_ARRAY(German_Damaged);
    VARNMOOR_IN_STEP_FIELD(Result_Index);
    VARNMOOR_IN_STEP_FIELD(Time_Over_Target);
    VARNMOOR_IN_STEP_FIELD(Has_Bombed);
    VARNMOOR_IN_STEP_FIELD(Patrol_Time);
    VARNMOOR_IN_STEP_FIELD(Radar_Quality);
    VARNMOOR_IN_STEP_FIELD(Radar_Alerted);
    VARNMOOR_IN_STEP_FIELD(Confidence);
    VARNMOOR_IN_STEP_FIELD(Intercepting_Units);
    VARNMOOR_IN_STEP_FIELD(Perceived_Target);
    VARNMOOR_IN_STEP_FIELD(Threat);
    VARNMOOR_IN_STEP_FIELD(Perceived_Type);
    VARNMOOR_IN_STEP_FIELD(Intercept_Checks);
    VARNMOOR_IN_STEP_FIELD(Intercept_Pulses);
    VARNMOOR_IN_STEP_FIELD(Contact_Count);
    VARNMOOR_IN_STEP_FIELD(Turnaround);
}

inline void unit_fields(Comparison& c, const std::string& record, const core::Unit& a,
                        const core::Unit& b) {
    VARNMOOR_IN_STEP_FIELD(Spare_Text);
    VARNMOOR_IN_STEP_FIELD(Name);
    VARNMOOR_IN_STEP_FIELD(Side);
    VARNMOOR_IN_STEP_FIELD(Spare_A);
    VARNMOOR_IN_STEP_FIELD(In_Use);
    VARNMOOR_IN_STEP_FIELD(Spare_B);
    VARNMOOR_IN_STEP_ARRAY(AC_Type);
    VARNMOOR_IN_STEP_ARRAY(AC_Ready);
    VARNMOOR_IN_STEP_ARRAY(AC_In_Repair);
    VARNMOOR_IN_STEP_ARRAY(AC_Damaged);
    VARNMOOR_IN_STEP_FIELD(Morale);
    VARNMOOR_IN_STEP_FIELD(Experience);
    VARNMOOR_IN_STEP_FIELD(Airfield);
    VARNMOOR_IN_STEP_FIELD(Readiness);
    VARNMOOR_IN_STEP_FIELD(Assigned_Mission);
    VARNMOOR_IN_STEP_FIELD(Total_Aircraft);
    VARNMOOR_IN_STEP_FIELD(Status);
    VARNMOOR_IN_STEP_FIELD(Arrival_Turn);
    VARNMOOR_IN_STEP_FIELD(Departure_Turn);
    VARNMOOR_IN_STEP_FIELD(Ace_Choice_1);
    VARNMOOR_IN_STEP_FIELD(Ace_Choice_2);
    VARNMOOR_IN_STEP_FIELD(AI_Airfield);
    VARNMOOR_IN_STEP_FIELD(Priority);
    VARNMOOR_IN_STEP_FIELD(Primary_Type);
    VARNMOOR_IN_STEP_FIELD(Aces);
    VARNMOOR_IN_STEP_FIELD(Total_Kills);
    VARNMOOR_IN_STEP_FIELD(Total_Losses);
    VARNMOOR_IN_STEP_FIELD(Total_Sorties);
    VARNMOOR_IN_STEP_FIELD(Insignia);
    VARNMOOR_IN_STEP_FIELD(Night_Losses);
    VARNMOOR_IN_STEP_FIELD(Night_Kills);
    VARNMOOR_IN_STEP_FIELD(Area);
    VARNMOOR_IN_STEP_FIELD(Attacks_Made);
}

inline void industry_fields(Comparison& c, const std::string& record, const core::Industry_Slot& a,
                            const core::Industry_Slot& b) {
    VARNMOOR_IN_STEP_FIELD(Industry_Type);
    VARNMOOR_IN_STEP_FIELD(Initial_Value);
    VARNMOOR_IN_STEP_FIELD(Current_Value);
}

inline void target_fields(Comparison& c, const std::string& record, const core::Target& a,
                          const core::Target& b) {
    VARNMOOR_IN_STEP_FIELD(Name);
    VARNMOOR_IN_STEP_FIELD(X);
    VARNMOOR_IN_STEP_FIELD(Y);
    VARNMOOR_IN_STEP_FIELD(Kind);
    VARNMOOR_IN_STEP_FIELD(Size_Acres);
    VARNMOOR_IN_STEP_FIELD(Intact_Acres);
    for (int slot : core::kIndustrySlots) {
        c.record(record + ".Industries[" + std::to_string(slot) + "]", a.Industries[slot],
                 b.Industries[slot], industry_fields);
    }
    VARNMOOR_IN_STEP_FIELD(Radar_Range);
    VARNMOOR_IN_STEP_FIELD(Flak_Strength);
    VARNMOOR_IN_STEP_FIELD(Flak_Max);
    VARNMOOR_IN_STEP_FIELD(Status);
    VARNMOOR_IN_STEP_FIELD(Radar_Effectiveness);
    VARNMOOR_IN_STEP_FIELD(Based_Unit);
    VARNMOOR_IN_STEP_FIELD(Area);
    VARNMOOR_IN_STEP_FIELD(Outbound_Pulses);
    VARNMOOR_IN_STEP_FIELD(Route_Group);
    VARNMOOR_IN_STEP_FIELD(Pulses_To_Target);
}

inline void week_fields(Comparison& c, const std::string& record, const core::Week_Stats& a,
                        const core::Week_Stats& b) {
    VARNMOOR_IN_STEP_FIELD(British_Loss_Rate);
    VARNMOOR_IN_STEP_FIELD(Area_Destroyed);
    VARNMOOR_IN_STEP_FIELD(Sorties);
    VARNMOOR_IN_STEP_FIELD(Illumination);
    VARNMOOR_IN_STEP_FIELD(Victory_Points);
    VARNMOOR_IN_STEP_FIELD(Night_Loss_Rate);
    VARNMOOR_IN_STEP_ARRAY(Raid_Targets);
}

inline void raid_result_fields(Comparison& c, const std::string& record, const core::Raid_Result& a,
                               const core::Raid_Result& b) {
    VARNMOOR_IN_STEP_FIELD(Mission);
    VARNMOOR_IN_STEP_FIELD(Week);
    VARNMOOR_IN_STEP_FIELD(Mission_Type);
    VARNMOOR_IN_STEP_FIELD(Target);
    VARNMOOR_IN_STEP_FIELD(Bomb_Damage);
    VARNMOOR_IN_STEP_FIELD(British_Destroyed);
    VARNMOOR_IN_STEP_FIELD(British_Damaged);
    VARNMOOR_IN_STEP_FIELD(German_Destroyed);
    VARNMOOR_IN_STEP_FIELD(German_Damaged);
    VARNMOOR_IN_STEP_FIELD(Aircraft);
}

inline void aircraft_type_fields(Comparison& c, const std::string& record,
                                 const core::Aircraft_Type& a, const core::Aircraft_Type& b) {
    VARNMOOR_IN_STEP_FIELD(Name);
    VARNMOOR_IN_STEP_FIELD(Image);
    VARNMOOR_IN_STEP_FIELD(Category);
    VARNMOOR_IN_STEP_FIELD(Max_Range);
    VARNMOOR_IN_STEP_FIELD(Full_Load_Range);
    VARNMOOR_IN_STEP_FIELD(Side);
    VARNMOOR_IN_STEP_FIELD(Speed);
    VARNMOOR_IN_STEP_FIELD(Max_Bomb_Load);
    VARNMOOR_IN_STEP_FIELD(Min_Bomb_Load);
    VARNMOOR_IN_STEP_FIELD(Main_Guns);
    VARNMOOR_IN_STEP_FIELD(Oblique_Guns);
    VARNMOOR_IN_STEP_FIELD(Defensive_Guns);
    VARNMOOR_IN_STEP_FIELD(EW);
    VARNMOOR_IN_STEP_FIELD(Available_Turn);
    VARNMOOR_IN_STEP_FIELD(Base_Type);
}

inline void event_fields(Comparison& c, const std::string& record, const core::Week_Event& a,
                         const core::Week_Event& b) {
    VARNMOOR_IN_STEP_FIELD(Side);
    VARNMOOR_IN_STEP_FIELD(Value);
    VARNMOOR_IN_STEP_FIELD(Message);
    VARNMOOR_IN_STEP_FIELD(Kind);
}

template <class T, int First, int Last, class Fields>
void records(Comparison& c, const char* name, const core::IndexedArray<T, First, Last>& a,
             const core::IndexedArray<T, First, Last>& b, Fields fields) {
    if (c.done() || a == b) return;
    for (int i = First; i <= Last && !c.done(); ++i) {
        c.record(std::string(name) + "[" + std::to_string(i) + "]", a[i], b[i], fields);
    }
}

// The variables of the game, group by group, each group compared whole first so that a field
// this list does not name is still seen.
inline void clock_fields(Comparison& c, const std::string& record, const core::ClockState& a,
                         const core::ClockState& b) {
    VARNMOOR_IN_STEP_FIELD(Current_Week);
    VARNMOOR_IN_STEP_FIELD(Game_Day);
    VARNMOOR_IN_STEP_FIELD(Game_Month);
    VARNMOOR_IN_STEP_FIELD(Game_Hour);
    VARNMOOR_IN_STEP_FIELD(Game_Minute);
    VARNMOOR_IN_STEP_FIELD(Game_Time);
    VARNMOOR_IN_STEP_FIELD(Sunrise_Time);
    VARNMOOR_IN_STEP_FIELD(Sunset_Time);
}

inline void weather_fields(Comparison& c, const std::string& record, const core::WeatherState& a,
                           const core::WeatherState& b) {
    VARNMOOR_IN_STEP_FIELD(Moon_Phase);
    VARNMOOR_IN_STEP_FIELD(High_Clouds);
    VARNMOOR_IN_STEP_FIELD(Low_Clouds);
    VARNMOOR_IN_STEP_FIELD(Illumination);
    VARNMOOR_IN_STEP_FIELD(Landing_Conditions);
}

// The night's variables but those kept apart (Kept_Apart_Values).
inline void night_fields(Comparison& c, const std::string& record, const core::NightState& a,
                         const core::NightState& b) {
    VARNMOOR_IN_STEP_FIELD(Day_Night);
    VARNMOOR_IN_STEP_FIELD(Current_Pulse);
    VARNMOOR_IN_STEP_FIELD(Pulse_Tick);
    VARNMOOR_IN_STEP_FIELD(First_Takeoff_Pulse);
    VARNMOOR_IN_STEP_FIELD(Night_Pulses);
    VARNMOOR_IN_STEP_FIELD(Sunset_Pulse);
    VARNMOOR_IN_STEP_FIELD(Bombing_Weather);
}

inline void command_fields(Comparison& c, const std::string& record, const core::CommandState& a,
                           const core::CommandState& b) {
    VARNMOOR_IN_STEP_FIELD(British_CP_Base);
    VARNMOOR_IN_STEP_FIELD(German_CP_Base);
    VARNMOOR_IN_STEP_FIELD(Events_CP);
    VARNMOOR_IN_STEP_FIELD(British_Command_Points);
    VARNMOOR_IN_STEP_FIELD(German_Command_Points);
    VARNMOOR_IN_STEP_FIELD(Directive_Target);
    VARNMOOR_IN_STEP_FIELD(Required_Bombers);
    VARNMOOR_IN_STEP_FIELD(Directive_Failed);
    VARNMOOR_IN_STEP_FIELD(Morale_Check_Result);
    VARNMOOR_IN_STEP_FIELD(Intel_Coup);
    VARNMOOR_IN_STEP_FIELD(Week_Event_Text);
}

inline void research_fields(Comparison& c, const std::string& record, const core::ResearchState& a,
                            const core::ResearchState& b) {
    VARNMOOR_IN_STEP_ARRAY(Research_Level);
    VARNMOOR_IN_STEP_FIELD(British_RD_Investment);
    VARNMOOR_IN_STEP_FIELD(German_RD_Investment);
    VARNMOOR_IN_STEP_ARRAY(Research_Points);
    VARNMOOR_IN_STEP_ARRAY(Reported_Level);
}

inline void pool_fields(Comparison& c, const std::string& record, const core::PoolState& a,
                        const core::PoolState& b) {
    VARNMOOR_IN_STEP_ARRAY(Replacement_Pool);
    VARNMOOR_IN_STEP_FIELD(Flak_Replacements);
    VARNMOOR_IN_STEP_FIELD(Flak_Reserves);
    VARNMOOR_IN_STEP_FIELD(Flak_In_Transit);
}

inline void statistics_fields(Comparison& c, const std::string& record,
                              const core::StatisticsState& a, const core::StatisticsState& b) {
    VARNMOOR_IN_STEP_FIELD(British_Sorties);
    VARNMOOR_IN_STEP_FIELD(British_Losses);
    VARNMOOR_IN_STEP_FIELD(British_Loss_Rate);
    VARNMOOR_IN_STEP_FIELD(German_Losses);
    VARNMOOR_IN_STEP_FIELD(German_Losses_Today);
    VARNMOOR_IN_STEP_FIELD(British_Losses_Today);
    VARNMOOR_IN_STEP_FIELD(Area_Destroyed);
    VARNMOOR_IN_STEP_FIELD(Target3_Acres);
    VARNMOOR_IN_STEP_FIELD(Target31_Acres);
    VARNMOOR_IN_STEP_FIELD(AcresF);
    VARNMOOR_IN_STEP_FIELD(Penalty_Points);
    VARNMOOR_IN_STEP_FIELD(Other_Raid_Roll_Total);
    VARNMOOR_IN_STEP_FIELD(Other_Raid_Roll_Count);
    VARNMOOR_IN_STEP_FIELD(German_Bonus_Points);
    VARNMOOR_IN_STEP_FIELD(Main_Force_Roll_Total);
    VARNMOOR_IN_STEP_FIELD(Main_Force_Roll_Count);
}

inline void turn_fields(Comparison& c, const std::string& record, const core::TurnState& a,
                        const core::TurnState& b) {
    VARNMOOR_IN_STEP_FIELD(Current_Event);
    VARNMOOR_IN_STEP_ARRAY(Current_Models);
    VARNMOOR_IN_STEP_FIELD(Ground_Radar_Gap);
    VARNMOOR_IN_STEP_FIELD(Airborne_Radar_Gap);
    VARNMOOR_IN_STEP_FIELD(Doctrine_Gap);
    VARNMOOR_IN_STEP_FIELD(Total_Tech_Gap);
    VARNMOOR_IN_STEP_FIELD(RD_Investment);
    VARNMOOR_IN_STEP_FIELD(Victory_Points);
    VARNMOOR_IN_STEP_FIELD(Victory_Level);
}

inline void scenario_fields(Comparison& c, const std::string& record, const core::ScenarioState& a,
                            const core::ScenarioState& b) {
    VARNMOOR_IN_STEP_FIELD(British_Difficulty);
    VARNMOOR_IN_STEP_FIELD(German_Difficulty);
    VARNMOOR_IN_STEP_FIELD(German_Setup);
    VARNMOOR_IN_STEP_FIELD(He219_Availability);
    VARNMOOR_IN_STEP_FIELD(British_NF_Availability);
    VARNMOOR_IN_STEP_FIELD(Gruppe_Composition);
    VARNMOOR_IN_STEP_FIELD(German_Intercept_Modifier);
    VARNMOOR_IN_STEP_FIELD(British_Bombing_Modifier);
    VARNMOOR_IN_STEP_FIELD(German_Attack_Bonus);
    VARNMOOR_IN_STEP_FIELD(RAF_NF_Attack_Base);
    VARNMOOR_IN_STEP_FIELD(Main_Force_Bombing_Modifier);
    VARNMOOR_IN_STEP_FIELD(Key_Target_Bonus);
    VARNMOOR_IN_STEP_FIELD(AI_Fighter_Factor);
    VARNMOOR_IN_STEP_FIELD(NF_Ammo);
    VARNMOOR_IN_STEP_FIELD(Flak_Transit_Limit);
}

#undef VARNMOOR_IN_STEP_FIELD
#undef VARNMOOR_IN_STEP_ARRAY

}  // namespace in_step_detail

using in_step_detail::In_Step_Moment;
using in_step_detail::Kept_Apart_Value;
using in_step_detail::Kept_Apart_Values;

// The first field in which `first` and `second` differ, of all the game either player sees
// (in_step_detail names what each computer keeps of its own and what waits for the week's
// results); none when they are in step. With `survey`, every difference is added to it.
inline std::optional<In_Step_Difference> First_Difference(
    const core::GameState& first, const core::GameState& given_second, In_Step_Moment moment,
    std::vector<In_Step_Difference>* survey = nullptr) {
    using namespace in_step_detail;
    core::GameState second = given_second;
    take_own_values(first, second);
    if (moment == In_Step_Moment::Between_Pulses) take_night_accounting(first, second);
    if (moment == In_Step_Moment::After_Planning) {
        second.Ground_Radar_Gap = first.Ground_Radar_Gap;
        second.Airborne_Radar_Gap = first.Airborne_Radar_Gap;
        second.Doctrine_Gap = first.Doctrine_Gap;
        second.Total_Tech_Gap = first.Total_Tech_Gap;
    }
    Comparison c;
    c.survey = survey;
    // The records the players see on the maps, the panels and the briefings; a flight's position
    // in whole map units.
    for (int slot : core::kMissionSlots) {
        if (c.done()) break;
        c.record("Missions[" + std::to_string(slot) + "]", whole_positions(first.Missions[slot]),
                 whole_positions(second.Missions[slot]), mission_fields);
    }
    records(c, "Units", first.Units, second.Units, unit_fields);
    records(c, "Targets", first.Targets, second.Targets, target_fields);
    records(c, "Campaign_Weeks", first.Campaign_Weeks, second.Campaign_Weeks, week_fields);
    c.field("the raid results", "Raid_Result_Count", first.Raid_Result_Count,
            second.Raid_Result_Count);
    c.field("the raid results", "records", first.Raid_Results.size(), second.Raid_Results.size());
    const std::size_t results = std::min(first.Raid_Results.size(), second.Raid_Results.size());
    for (std::size_t r = 0; r < results && !c.done(); ++r) {
        c.record("Raid_Results[" + std::to_string(r) + "]", first.Raid_Results[r],
                 second.Raid_Results[r], raid_result_fields);
    }
    records(c, "Aircraft_Types", first.Aircraft_Types, second.Aircraft_Types, aircraft_type_fields);
    records(c, "Week_Events", first.Week_Events, second.Week_Events, event_fields);
    for (int region : core::kMapRegions) {
        c.field("the map regions", "region " + std::to_string(region),
                first.Map_Regions[region].size(), second.Map_Regions[region].size());
        for (std::size_t p = 0; p < first.Map_Regions[region].size() && !c.done(); ++p) {
            c.field("the map regions",
                    "region " + std::to_string(region) + " point " + std::to_string(p),
                    first.Map_Regions[region][p], second.Map_Regions[region][p]);
        }
    }
    // The variables, group by group.
    c.record("the clock", static_cast<const core::ClockState&>(first),
             static_cast<const core::ClockState&>(second), clock_fields);
    c.record("the weather", static_cast<const core::WeatherState&>(first),
             static_cast<const core::WeatherState&>(second), weather_fields);
    c.record("the night", static_cast<const core::NightState&>(first),
             static_cast<const core::NightState&>(second), night_fields);
    c.record("the command points", static_cast<const core::CommandState&>(first),
             static_cast<const core::CommandState&>(second), command_fields);
    c.record("the research", static_cast<const core::ResearchState&>(first),
             static_cast<const core::ResearchState&>(second), research_fields);
    c.record("the pools", static_cast<const core::PoolState&>(first),
             static_cast<const core::PoolState&>(second), pool_fields);
    c.record("the campaign's statistics", static_cast<const core::StatisticsState&>(first),
             static_cast<const core::StatisticsState&>(second), statistics_fields);
    c.record("the turn", static_cast<const core::TurnState&>(first),
             static_cast<const core::TurnState&>(second), turn_fields);
    c.record("the scenario", static_cast<const core::ScenarioState&>(first),
             static_cast<const core::ScenarioState&>(second), scenario_fields);
    // Of the computer opponent's values, the one a save keeps: how the German side re-equips.
    c.field("the opponent", "AI_Gruppe_Strategy", first.AI_Gruppe_Strategy,
            second.AI_Gruppe_Strategy);
    // Of the files, only the side passwords are the game's; the paths are this computer's.
    c.field("the files", "British_Password", first.British_Password, second.British_Password);
    c.field("the files", "German_Password", first.German_Password, second.German_Password);
    return c.found;
}

// Whether the host and the client hold one game at `moment`; on the first difference, where
// (`when`: the week and pulse, or the roll-over), the record, the field and both values.
inline ::testing::AssertionResult Games_In_Step(const core::Game& host, const core::Game& client,
                                                In_Step_Moment moment, const std::string& when) {
    const std::optional<In_Step_Difference> difference =
        First_Difference(host.state(), client.state(), moment);
    if (!difference) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << when << ": " << difference->record << "." << difference->field << ": host "
           << difference->first_value << ", client " << difference->second_value;
}

}  // namespace test_support
