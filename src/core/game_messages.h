// The catalogue of game messages between the two computers: every message type as a named
// constant, and one builder for each message the game sends, so that no message text is put
// together anywhere else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct GameState;
struct Mission;
struct Raid_Result;
struct Unit;
struct Week_Stats;

// A game message is a line of Windows-1252 fields, each ended by kFieldSeparator. Field 1 is the
// type; for type Session field 2 is a SessionCode, for the others the first parameter. Numbers
// are written in the Str form (a blank before a value that is not negative); zero and code
// fields the sender writes as literals have no blank. Every free text (a name, a chat line, a
// report, a line of a game file) goes as Field_Text: a separator byte in it as the stand-in and
// control bytes as blanks, so it arrives as one field the receiver takes.
enum class MessageType : int16_t {
    Session = 0,               // a step of the session, field 2 a SessionCode
    File_Begin = 1,            // a game file follows: fields 2..13 0, 14 its name
    File_Line = 2,             // one line of the game file in field 14, or a journal entry in 19
    File_End = 3,              // the game file is complete
    Load_Sent_Game = 4,        // load the file just sent: 2 the sender's side
    Night_Begins = 5,          // the night starts: open the war diary, run the clock
    Radio_Chat = 6,            // a radio line: 2 = 1, 3..13 0, 14 the text, 15 the sender's nick
    New_Campaign = 7,          // start a new campaign and wait for the host
    Set_Side = 8,              // 2 the side the receiving computer plays
    File_Command = 9,          // 2 load (1) or save (2) a copy; 3..13 0, 14 the file name
    Scenario_Settings = 10,    // 2..7 the six scenario settings, 8 and 9 the two modifiers
    Pause_State = 12,          // 2 resume (0), pause (1), or found paused (2)
    Video_Setting = 14,        // 2 game videos on (1) or off (0)
    Flak_Added = 20,           // 2 city
    Flak_Removed = 21,         // 2 city
    Unit_Refit = 22,           // 2 unit
    Unit_Status = 23,          // 2 unit, 3 new status
    Airfield_Assignment = 24,  // 2 assign (1) or leave (2), 3 unit, 4 airfield when assigned
    Unit_Equipment = 25,       // 2 unit, 3 group, 4 new type, 5 paying base type, 6..9 the rest
    Unit_Withdrawal = 26,      // 2 unit, 3 withdrawal week
    Week_Event = 27,           // 2 the week's event, drawn on the British player's computer
    Command_Points = 28,       // 2 side, 3 that side's command points now
    Gruppe_Strategy = 29,      // 2 the German side's re-equipping strategy now
    Mission_Type = 40,         // 2 mission, 3 mission type, 4..13 0, 14 raid name
    Mission_Target = 41,       // 2 mission, 3 target
    Mission_Takeoff = 42,      // 2 mission, 3 and 4 0, 5 take-off pulse
    Route_Point = 43,          // 2 route point code 10..15, 3 x, 4 y, 5 mission
    Unit_Assigned = 44,        // 2 mission, 3 and 4 0, 5 unit
    Unit_Removed = 45,         // 2 mission, 3 and 4 0, 5 unit
    Mission_Cancelled = 46,    // 2 mission
    Directive_Set = 47,        // 2 directive target, 3 required bombers
    Intel_Coup_Event = 48,     // the intelligence coup of the week
    British_CP = 49,           // 2 British command points
    Fighter_Sortie = 50,       // 2 mission slot, 3 x, 4 y, 5 target raid, 6 unit, 7 order
    Intercept_Order = 51,      // 2 mission slot, 3 and 4 0, 5 target raid
    Fighter_Move = 52,         // 2 mission slot, 3 x, 4 y
    Return_To_Base = 53,       // 2 mission slot
    Research_Result = 70,      // 2 research category, 3 level, 4 research points
    Research_Investment = 71,  // 2 side, 3 that side's research points put in this week
    Game_State_Change = 100,   // 2 new game state
    Run_New_Turn = 101,        // run the new turn
    Raid_Result_Record = 105,  // 2 record number, 3..11 the raid result
    Mission_Position = 110,    // 2 mission, 3..12 position, destination, flags and mission type
    Mission_Icon = 111,        // 2 mission, 3 side, 4 attackers, 5 identified flag
    Mission_Strength = 112,    // 2 mission, 3 aircraft
    Mission_Course = 113,      // 2 mission, 3 order, 4 target raid, 5 speed, 6 fuel ... 11
    Unit_Aircraft = 120,       // 2 unit, 3..10 ready and in repair for groups 1 to 4
    Unit_Record = 121,         // 2 unit, 3..11 experience, morale, aces ... status
    Unit_Reset = 122,          // 2 unit
    New_Ace = 123,             // 2 unit, 3 aces
    Unit_Night = 124,          // 2 unit, 3..6 damaged by group, 7..11 the night's counters
    Daylight_Losses = 125,     // 2 unit, 3 percentage of the unit kept
    Bombing_Result = 130,      // 2 target, 3 intact acres, 4 status, 5 mission, 6 bomb damage
    Airfield_Repair = 140,     // 2 airfield, 3 status
    Morale_Check = 150,        // 2 morale-check result
    Directive_Check = 151,     // 2 directive-failed flag
    Week_Summary = 160,        // 2..17 the week's totals, 14 and 15 texts
    Week_Stats_Tail = 161,     // 2 week, 3..5 the week's three raid targets
    Raid_Roll_Totals = 165,    // 2..5 roll counts and totals of the main force and other raids
    Weather = 220,             // 2 illumination, 3 high clouds, 4 low clouds, 5 moon phase
    Planning_Button = 221,     // a planning button was pressed; the receiver does nothing
    Ignored = 229,             // understood and ignored
    Clock_Tick = 230,          // 2 tick 1..8
    Clock_Pulse = 231,         // advance the game clock
    Speed_Change = 232,        // 2 game-timer interval in milliseconds
    Sound_Effect = 240,        // 2 sound id
    Bombing_Marker = 242,      // 2 target
    Video_Clip = 245,          // 2..5 the clip's four arguments
    Game_Message = 250,        // 2 = 0, 3 a combat report line, taken whole
    Diary_Line = 260,          // 2 side the line is for (0 both), 3 war-diary text, taken whole
    Night_Over = 270,          // the night has ended
    Test_Message = 300,        // show the test caption
    Player_Quit = 500,         // the other player has closed the program
};

// Field 2 of a Session message.
enum class SessionCode : int16_t {
    Session_Start = 1,       // the host started: the client opens the scenario settings
    Client_Ready = 2,        // the client has finished planning
    Host_Ready = 3,          // the host has finished planning
    Begin_Execution = 4,     // both are ready: the night starts
    Night_Autosave = 5,      // the client clears its journal and saves
    Night_Reset = 10,        // the client sets up the night
    Restart_Game = 11,       // start a new game
    Leave_Game = 12,         // the other player quit this game
    Transfer_Done = 14,      // the client has the whole game file
    Settings_Accepted = 15,  // the client accepted the scenario settings
    Hide_Notice = 100,       // hide the notice box
};

// The scenario settings and the two combat modifiers, in the order message Scenario_Settings
// carries them.
struct ScenarioSettings {
    int16_t German_Difficulty = 0;
    int16_t British_Difficulty = 0;
    int16_t He219_Availability = 0;
    int16_t German_Setup = 0;
    int16_t British_NF_Availability = 0;
    int16_t Gruppe_Composition = 0;
    int16_t German_Intercept_Modifier = 0;
    int16_t British_Bombing_Modifier = 0;
};

// The settings as `state` holds them now.
ScenarioSettings Scenario_Settings_Of(const GameState& state);

// Session Leave_Game: this player quit this game ("Quit This Game" in a network game).
std::string Leave_Game_Message();
// Session Settings_Accepted: the joining computer accepted the scenario settings.
std::string Settings_Accepted_Message();
// File_Begin: a game file named `file_name` (trimmed) follows; fields 2..13 "0".
std::string File_Begin_Message(std::string_view file_name);
// File_Line: one line of the game file in field 14, fields 2..13 "0".
std::string File_Line_Message(std::string_view line);
// File_Line carrying a journal entry: fields 2..18 "0", then the entry whole (its own separators
// kept) as field 19, with one more separator behind it.
std::string File_Entry_Message(std::string_view entry);
// File_End: the game file is complete ("3").
std::string File_End_Message();
// Load_Sent_Game: the receiver loads the file just sent; field 2 the sender's side, no blank.
std::string Load_Sent_Game_Message(int side);
// New_Campaign: the receiver starts a new campaign of the host's `identity` (16 hexadecimal
// digits, in field 14) and waits for the host ("7").
std::string New_Campaign_Message(std::string_view identity);
// Radio_Chat: `text` on the radio from `nick`, both trimmed.
std::string Radio_Chat_Message(std::string_view text, std::string_view nick);
// Radio_Chat "Ready to Play..." from `nick` (trimmed), the joining computer's greeting.
std::string Ready_To_Play_Message(std::string_view nick);
// The host's radio line as the joining player accepts the scenario settings: "Let's Play...".
std::string Lets_Play_Message(std::string_view nick);
// Set_Side: the receiving computer plays `side`.
std::string Set_Side_Message(int side);
// File_Command save: the other computer saves its own copy under `file_name` (trimmed).
std::string Save_Copy_Message(std::string_view file_name);
// Scenario_Settings with the eight values, each in the Str form.
std::string Scenario_Settings_Message(const ScenarioSettings& settings);
// Video_Setting: game videos on or off.
std::string Video_Setting_Message(bool videos_on);
// Airfield_Assignment assign: `unit` is based at `airfield`.
std::string Airfield_Assign_Message(int unit, int airfield);
// Airfield_Assignment leave: `unit` leaves its airfield.
std::string Airfield_Leave_Message(int unit);
// Sound_Effect: the peer plays sound `id`.
std::string Sound_Effect_Message(int id);
// Weather: tonight's illumination, high and low cloud and moon phase, each in the Str form.
std::string Weather_Message(int illumination, int high_clouds, int low_clouds, int moon_phase);
// Clock_Pulse: the other computer steps its game clock.
std::string Clock_Pulse_Message();
// Clock_Tick: tick `tick` (1..8) of the pulse, in the Str form.
std::string Clock_Tick_Message(int tick);
// Speed_Change: the game timer's interval in milliseconds, in the Str form (0 while the night
// fast-forwards to its first take-off).
std::string Speed_Change_Message(int interval_ms);
// Game_State_Change: the game state the sender is in now (20 inside a pulse, 30 between pulses),
// written without a blank.
std::string Game_State_Change_Message(int state);
// Night_Over, sent as the night's first pulse sets the night up: the receiver sets its speed
// button for the night.
std::string Night_Over_Message();
// Pause_State: the night resumed (0), paused (1) or found paused by the game timer (2).
std::string Pause_State_Message(int state);
// Fighter_Sortie: German unit `unit` launches a sortie to (x, y) against raid `target_raid` (0
// for a point order) with order `order` (1 intercept, 2 patrol); the unit stands in fields 2
// and 6, the order is written without a blank.
std::string Fighter_Sortie_Message(int unit, float x, float y, int target_raid, int order);
// Fighter_Move: the sortie of German unit `unit`, already ordered or flying, heads for (x, y).
std::string Fighter_Move_Message(int unit, float x, float y);
// Mission_Position: slot `slot`'s position, destination, activity, plotted flag, side, identified
// flag, attackers and mission type, each in the Str form.
std::string Mission_Position_Message(int slot, const Mission& mission);
// Mission_Icon: slot `slot`'s side, attackers and identified flag, each in the Str form, so that
// the receiver redraws the slot's icons.
std::string Mission_Icon_Message(int slot, const Mission& mission);
// The Mission_Position message `position` as the receiver holds it after the Mission_Icon of
// `mission`: its side, identified flag and attackers those of `mission`. A text that is no
// position message is given back as it is.
std::string Position_With_Icon(std::string_view position, const Mission& mission);
// Mission_Strength: slot `slot` has `aircraft` aircraft left after a loss, both in the Str form.
std::string Mission_Strength_Message(int slot, int aircraft);
// Mission_Course: slot `slot`'s order, target raid, speed, fuel, heading, route leg, patrol time,
// turnaround and the pulses it has flown, each in the Str form: what a flight does next beyond
// its position, after a pulse. The pulses flown against the fuel give a sortie's range ring.
std::string Mission_Course_Message(int slot, const Mission& mission);
// Bombing_Marker: the bombing picture over `location`.
std::string Bombing_Marker_Message(int location);
// Bombing_Result: `location` keeps `intact_acres` at `status` % damage after raid `raid`
// destroyed `damage` (acres of a city, percent of an airfield).
std::string Bombing_Result_Message(int location, int intact_acres, int status, int raid,
                                   int damage);
// Game_Message: a combat report line, sent whole (a separator byte in it goes as the stand-in).
std::string Combat_Report_Message(std::string_view text);
// Diary_Line for both sides (side "0"): a war-diary line, sent whole as the report line is.
std::string Diary_Line_Message(std::string_view text);
// Diary_Line for `side` (0 both sides, written "0"; a side in the Str form): a war-diary line,
// sent whole as the report line is.
std::string Side_Diary_Line_Message(int side, std::string_view text);
// Unit_Aircraft: unit `unit`'s ready and in-repair aircraft for groups 1 to 4 in turn.
std::string Unit_Aircraft_Message(int unit, const Unit& record);
// Unit_Record: unit `unit`'s experience, morale, aces, kills, losses, sorties, aircraft,
// readiness and status.
std::string Unit_Record_Message(int unit, const Unit& record);
// Unit_Night: unit `unit`'s damaged aircraft of groups 1 to 4, its losses and kills of the
// night, attacks made, the mission it flies and the map area its sortie is over, each in the Str
// form: with Unit_Aircraft and Unit_Record, the unit as the night left it after a pulse.
std::string Unit_Night_Message(int unit, const Unit& record);
// Unit_Reset: unit `unit`'s night counters cleared.
std::string Unit_Reset_Message(int unit);
// New_Ace: unit `unit` now has `aces` aces.
std::string New_Ace_Message(int unit, int aces);
// Unit_Withdrawal: `unit` leaves the campaign in week `week`.
std::string Unit_Withdrawal_Message(int unit, int week);
// Directive_Set: this week's bombing directive names `target` and asks `bombers` bombers.
std::string Directive_Set_Message(int target, int bombers);
// Intel_Coup_Event: the British intelligence coup of the week has been drawn ("48").
std::string Intel_Coup_Message();
// Command_Points: side `side` (in the Str form) holds `points` command points after an order
// spent or gave back some.
std::string Command_Points_Message(int side, int points);
// Gruppe_Strategy: the German side re-equips its Gruppen by `strategy` (AI_Gruppe_Strategy: 1
// pure, 2 mixed), as the computer-assisted upgrade on the German player's computer drew it.
std::string Gruppe_Strategy_Message(int strategy);
// Week_Event: this week's event `event` (1..15), drawn on the British player's computer.
std::string Week_Event_Message(int event);
// British_CP: the British side's command points for the week.
std::string British_CP_Message(int points);
// Research_Result: research category `category` (one digit, no blank) stands at `level` with
// `points` points.
std::string Research_Result_Message(int category, int level, int points);
// Research_Investment: side `side` (in the Str form) has put `points` research points in this
// week (British_RD_Investment or German_RD_Investment), which bounds its research until the turn.
std::string Research_Investment_Message(int side, int points);
// Daylight_Losses: `unit` keeps `percent_kept` % of its aircraft after daylight operations.
std::string Daylight_Losses_Message(int unit, int percent_kept);
// Morale_Check: the result of the British morale check (1 failed, 0 passed, or its follow-up).
std::string Morale_Check_Message(int result);
// Directive_Check: whether the British plan failed the week's bombing directive (1) or not (0).
std::string Directive_Check_Message(int failed);
// Player_Quit: this player closed the program.
std::string Player_Quit_Message();
// Night_Begins: the night starts ("5").
std::string Night_Begins_Message();
// Week_Summary: the campaign's totals after the night of the week, for the client: British
// sorties and losses, area destroyed, German losses, the week, `night_sorties`, victory points,
// the acres of locations 3 and 31, tonight's German and British losses (after the recovery
// phase), `losses_before_recovery`, the literals "T1" and "T2", AcresF and the penalty points.
std::string Week_Summary_Message(const GameState& state, int night_sorties,
                                 int losses_before_recovery);
// Week_Stats_Tail: the three raid targets of week `week`'s statistics.
std::string Week_Stats_Tail_Message(int week, const Week_Stats& stats);
// Raid_Result_Record: the night's raid result `record` (its number in Raid_Results): raid slot,
// aircraft, mission type, target, bomb damage, German damaged and destroyed, British damaged and
// destroyed, each in the Str form.
std::string Raid_Result_Record_Message(int record, const Raid_Result& result);
// Raid_Roll_Totals: the campaign's bombing die statistics, the main force's roll count and
// total, then the other raids'.
std::string Raid_Roll_Totals_Message(const GameState& state);
// Run_New_Turn: the receiver runs its own weekly turn ("101").
std::string Run_New_Turn_Message();
// A Session message with no fields beyond its code: "0¦2¦" for Client_Ready, and so on.
std::string Session_Message(SessionCode session_code);
// Mission_Type: raid `slot` takes mission type `type`; fields 4..13 "0", the raid's letter
// (trimmed) in field 14.
std::string Mission_Type_Message(int slot, int type, std::string_view name);
// Mission_Target: raid `slot` flies against location `target`.
std::string Mission_Target_Message(int slot, int target);
// Mission_Takeoff: raid `slot` takes off at pulse `pulse`; fields 3 and 4 Str(0).
std::string Mission_Takeoff_Message(int slot, int pulse);
// Route_Point: waypoint code `code` (10..15) of raid `slot` moves to (x, y); the code comes
// before the slot.
std::string Route_Point_Message(int slot, int code, float x, float y);
// Unit_Assigned: squadron `unit` joins raid `slot`; fields 3 and 4 Str(0) for one squadron, the
// literal "0" when "Add All" assigns it.
std::string Unit_Assigned_Message(int slot, int unit, bool add_all = false);
// Unit_Removed: squadron `unit` leaves raid `slot`; fields 3 and 4 Str(0).
std::string Unit_Removed_Message(int slot, int unit);
// Mission_Cancelled: raid `slot` is cancelled.
std::string Mission_Cancelled_Message(int slot);
// Planning_Button: the network client pressed the weather forecast's planning button ("221").
std::string Planning_Button_Message();
// Intercept_Order: the airborne sortie of German unit `unit` is re-tasked against raid `raid`
// ("51¦ 3¦0¦0¦ 31¦").
std::string Intercept_Order_Message(int unit, int raid);
// Video_Clip: the request for a clip relayed to the peer ("245¦ 5¦ 1¦0¦ 31¦"), which calls
// Play_Video with the same fields.
std::string Video_Clip_Message(int clip, int side, int subject);
// Unit_Status: unit `unit` takes status `status`.
std::string Unit_Status_Message(int unit, int status);
// One change of a unit's aircraft as message 25 carries it.
struct Equipment_Change {
    int unit = 0;
    int group = 0;
    int new_type = 0;     // 0: the type stays
    int paying_base = 0;  // the pool the aircraft came from
    int experience = 0;   // after the change
    int morale = 0;
    int returned_base = 0;  // the pool the old aircraft went to, 0 none
    int count = 0;          // the aircraft placed
};
// Who sends message 25: the replacement order of the unit panel (field 9 the literal 1), the
// computer's conversion (a British group written "1"), or its delivery (fields 4 and 8 "0").
enum class Equipment_Sender { Order_Panel, Computer_Upgrade, Computer_Delivery };
// Unit_Equipment: group 1..4 of a unit re-equipped or filled from the pools.
std::string Unit_Equipment_Message(const Equipment_Change& change, Equipment_Sender sender);

// Flak_Added: one flak point moved from the reserve to city `city`.
std::string Flak_Added_Message(int city);
// Flak_Removed: one flak point taken from city `city`.
std::string Flak_Removed_Message(int city);
// Unit_Refit: unit `unit` refitted.
std::string Unit_Refit_Message(int unit);
// Airfield_Repair: airfield `airfield` repaired to `status` % ("140¦ 42¦ 85¦").
std::string Airfield_Repair_Message(int airfield, int status);

// The fields of `message` without their separators; none when the text is empty or does not end
// with the separator (its last field would be lost).
std::optional<std::vector<std::string>> Split_Message_Fields(std::string_view message);

// Return_To_Base: the sortie of German unit `unit` flies home, the unit in the Str form.
std::string Return_To_Base_Message(int unit);

}  // namespace core
