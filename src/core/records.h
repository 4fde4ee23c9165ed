// The plain records of the game state (missions, units, locations, aircraft types, events,
// combat-report lines, week statistics, raid results) in their stored types, with their codes
// and named index ranges.
#pragma once

#include <cstdint>
#include <string>

#include "core/fixed_string.h"
#include "core/indexed_array.h"

namespace core {

// Casualty causes. Every loss and damage tally by cause, in records and in the game state, is
// indexed by the cause number itself, so no code translates indexes.
enum Loss_Cause : int {
    kCauseFlak = 1,
    kCauseNightFighter = 2,
    kCauseBomberFire = 3,
    kCauseLanding = 4,
    kCauseDayFighter = 5,
};
inline constexpr IndexRange kCauses{kCauseFlak, kCauseDayFighter};
template <class T>
using CauseArray = IndexedArray<T, kCauses.first, kCauses.last>;

// Codes of the sides of the war, in every Side field and variable (0: none or a free slot).
inline constexpr int kBritish = 1;
inline constexpr int kGerman = 2;
// AI_Side when the computer plays both sides; the side filter that takes units of both.
inline constexpr int kBothSides = 3;

// Mission slots: 1..30 the sorties of German units 1..30 (unit u flies in slot u), 31..45 the
// British raids.
inline constexpr IndexRange kMissionSlots{1, 45};
inline constexpr IndexRange kGermanSorties{1, 30};
inline constexpr IndexRange kBritishRaids{31, 45};

// Mission.Activity codes of a German sortie refuelling after landing.
inline constexpr IndexRange kRefuellingActivities{21, 45};

// Codes of Mission.Activity, the flight phase (8, 9 and 13..16 are never assigned).
enum Activity_Code : int {
    kActivityFree = 0,
    kActivityOrdered = 1,
    kActivityTakingOff = 2,
    kActivityAssemblingLast = 5,
    kActivityFlying = 6,
    kActivityBombing = 7,
    kActivityIntercepting = 10,
    kActivityPatrolling = 11,
    kActivityAttacking = 12,
    kActivityFlyingHome = 17,
    kActivityLanding = 18,
    kActivityLandingLast = 19,
    kActivityLanded = 20,
};

// Codes of Mission.Order, what a flight does off its route.
enum Order_Code : int {
    kOrderNone = 0,
    kOrderIntercept = 1,
    kOrderPatrol = 2,
    kOrderReturn = 3,
};

// One flying mission slot (kMissionSlots).
struct Mission {
    int16_t Activity = 0;
    float X = 0, Y = 0;
    int16_t Order = 0;
    int16_t Mission_Type = 0;
    int16_t Spare_1 = 0;
    int16_t Takeoff_Pulse = 0;
    float Base_X = 0, Base_Y = 0;
    int16_t Target = 0;
    float Target_X = 0, Target_Y = 0;
    float Waypoint1_X = 0, Waypoint1_Y = 0;
    float Waypoint2_X = 0, Waypoint2_Y = 0;
    float Waypoint3_X = 0, Waypoint3_Y = 0;
    float Waypoint4_X = 0, Waypoint4_Y = 0;
    float Waypoint5_X = 0, Waypoint5_Y = 0;
    float Waypoint6_X = 0, Waypoint6_Y = 0;
    int16_t Speed = 0;
    float Dest_X = 0, Dest_Y = 0;
    int16_t Route_Leg = 0;
    int16_t Aircraft = 0;
    int16_t Spare_2 = 0;
    std::string Name;
    int16_t Side = 0;
    int16_t Target_Mission = 0;
    int16_t Spare_3 = 0;
    int16_t Gruppe = 0;
    int16_t Fuel = 0;
    int16_t Unit_Count = 0;
    int16_t Spare_4 = 0;
    int16_t Attackers = 0;
    int16_t Bomb_Damage = 0;
    int16_t Heading = 0;
    int16_t Plotted = 0;
    int16_t Identified = 0;
    int16_t Pulses_Flown = 0;
    int16_t British_Destroyed_Total = 0;
    CauseArray<int16_t> British_Destroyed;
    int16_t British_Damaged_Total = 0;
    CauseArray<int16_t> British_Damaged;
    // Only causes 2, 3 and 4 are ever counted for the German side of a mission.
    CauseArray<int16_t> German_Destroyed;
    CauseArray<int16_t> German_Damaged;
    int16_t Result_Index = 0;
    std::string Time_Over_Target;
    int16_t Has_Bombed = 0;
    int16_t Patrol_Time = 0;
    int16_t Radar_Quality = 0;
    int16_t Radar_Alerted = 0;
    int16_t Confidence = 0;
    int16_t Intercepting_Units = 0;
    int16_t Perceived_Target = 0;
    int16_t Threat = 0;
    int16_t Perceived_Type = 0;
    int16_t Intercept_Checks = 0;
    int16_t Intercept_Pulses = 0;
    int16_t Contact_Count = 0;
    int16_t Turnaround = 0;

    bool operator==(const Mission&) const = default;
};

// Codes of Mission.Mission_Type of a British raid.
enum Mission_Type_Code : int {
    kMissionMainForce = 1,
    kMissionPathfinder = 2,
    kMissionSpoof = 3,
    kMissionIntruder = 4,
    kMissionNightfighter = 5,
};
// Codes of Mission.Mission_Type of a German sortie.
enum German_Mission_Type : int {
    kMissionGermanNightfighter = 15,
    kMissionWildeSau = 16,
};

// Aircraft groups of a unit: the four Staffeln of a German Gruppe, group 1 of a British squadron.
inline constexpr IndexRange kGroups{1, 4};
template <class T>
using GroupArray = IndexedArray<T, kGroups.first, kGroups.last>;

// Unit numbers: 1..30 German Gruppen, 31..200 British squadrons; unit 0 is "no unit".
inline constexpr IndexRange kUnits{1, 200};
inline constexpr IndexRange kGermanUnits{1, 30};
inline constexpr IndexRange kBritishUnits{31, 200};

// One air unit (kUnits).
struct Unit {
    FixedString<40> Spare_Text;
    FixedString<20> Name;
    int16_t Side = 0;
    int16_t Spare_A = 0;
    int16_t In_Use = 0;
    int16_t Spare_B = 0;
    GroupArray<int16_t> AC_Type;
    GroupArray<int16_t> AC_Ready;
    GroupArray<int16_t> AC_In_Repair;
    GroupArray<int16_t> AC_Damaged;
    int16_t Morale = 0;
    int16_t Experience = 0;
    int16_t Airfield = 0;
    int16_t Readiness = 0;
    int16_t Assigned_Mission = 0;
    int16_t Total_Aircraft = 0;
    int16_t Status = 0;
    int16_t Arrival_Turn = 0;
    int16_t Departure_Turn = 0;
    int16_t Ace_Choice_1 = 0;
    int16_t Ace_Choice_2 = 0;
    int16_t AI_Airfield = 0;
    int16_t Priority = 0;
    int16_t Primary_Type = 0;
    int16_t Aces = 0;
    int16_t Total_Kills = 0;
    float Total_Losses = 0;
    int16_t Total_Sorties = 0;
    int16_t Insignia = 0;
    int16_t Night_Losses = 0;
    int16_t Night_Kills = 0;
    int16_t Area = 0;
    int16_t Attacks_Made = 0;
    int16_t AC_Type_Sum = 0;

    bool operator==(const Unit&) const = default;
};

// Codes of Unit.Status.
enum Unit_Status : int {
    kStatusAlert = 0,
    kStatusTraining = 1,
    kStatusRest = 2,
    kStatusCommitted = 3,
    kStatusRecovery = 4,
    kStatusReturning = 5,
    kStatusReadying = 6,
};

// One industry of a city.
struct Industry_Slot {
    int16_t Industry_Type = 0;
    int16_t Initial_Value = 0;
    int16_t Current_Value = 0;

    bool operator==(const Industry_Slot&) const = default;
};

// Codes of Target.Kind.
enum Target_Kind : int {
    kKindNone = 0,
    kKindAirfield = 1,
    kKindCity = 2,
    kKindFlakSite = 3,
    kKindRadarSite = 4,
};

// Location numbers: the slot number is the location number.
inline constexpr IndexRange kLocations{1, 100};
// The industries of a city.
inline constexpr IndexRange kIndustrySlots{1, 8};

// One map location (kLocations).
struct Target {
    FixedString<20> Name;
    float X = 0, Y = 0;
    int16_t Kind = 0;
    int16_t Size_Acres = 0;
    int16_t Intact_Acres = 0;
    IndexedArray<Industry_Slot, kIndustrySlots.first, kIndustrySlots.last> Industries;
    int16_t Radar_Range = 0;
    int16_t Flak_Strength = 0;
    int16_t Flak_Max = 0;
    int16_t Status = 0;
    int16_t Radar_Effectiveness = 0;
    int16_t Based_Unit = 0;
    int16_t Area = 0;
    int16_t Outbound_Pulses = 0;
    int16_t Route_Group = 0;
    int16_t Pulses_To_Target = 0;

    bool operator==(const Target&) const = default;
};

// Aircraft type codes loaded from the aircraft data file; code 0 is "None" and stays empty.
inline constexpr IndexRange kAircraftTypeCodes{1, 75};

// One aircraft type of the aircraft data file, indexed by its code.
struct Aircraft_Type {
    FixedString<20> Name;
    FixedString<40> Image;
    int16_t Category = 0;
    int16_t Max_Range = 0;
    int16_t Full_Load_Range = 0;
    int16_t Side = 0;
    int16_t Speed = 0;
    float Max_Bomb_Load = 0;
    float Min_Bomb_Load = 0;
    int16_t Main_Guns = 0;
    int16_t Oblique_Guns = 0;
    int16_t Defensive_Guns = 0;
    int16_t EW = 0;
    int16_t Available_Turn = 0;
    int16_t Base_Type = 0;

    bool operator==(const Aircraft_Type&) const = default;
};

// Aircraft_Type.Category of a single-engine type.
inline constexpr int kCategorySingleEngine = 1;

// The weekly random events of the events data file.
inline constexpr IndexRange kWeekEvents{1, 15};

// One weekly random event of the events data file.
struct Week_Event {
    int16_t Side = 0;
    int16_t Value = 0;
    FixedString<150> Message;
    int16_t Kind = 0;

    bool operator==(const Week_Event&) const = default;
};

// The lines of the combat-report ring; line 0 stays empty.
inline constexpr IndexRange kMessageLines{1, 50};

// One line of the combat-report ring.
struct Message_Line {
    int16_t Used = 0;
    std::string Text;

    bool operator==(const Message_Line&) const = default;
};

// The weeks of the campaign; week 0 of Campaign_Weeks is never used.
inline constexpr IndexRange kCampaignWeeks{1, 44};

// The raid targets a week's statistics keep.
inline constexpr IndexRange kWeekRaidTargets{1, 3};

// The statistics of one campaign week, for the campaign chart.
struct Week_Stats {
    float British_Loss_Rate = 0;
    int32_t Area_Destroyed = 0;
    int16_t Sorties = 0;
    int16_t Illumination = 0;
    int16_t Victory_Points = 0;
    float Night_Loss_Rate = 0;
    IndexedArray<int16_t, kWeekRaidTargets.first, kWeekRaidTargets.last> Raid_Targets;

    bool operator==(const Week_Stats&) const = default;
};

// The result of one British raid of the night, opened at take-off.
struct Raid_Result {
    int16_t Mission = 0;
    int16_t Week = 0;
    int16_t Mission_Type = 0;
    int16_t Target = 0;
    int16_t Bomb_Damage = 0;
    int16_t British_Destroyed = 0;
    int16_t British_Damaged = 0;
    int16_t German_Destroyed = 0;
    int16_t German_Damaged = 0;
    int16_t Aircraft = 0;

    bool operator==(const Raid_Result&) const = default;
};

}  // namespace core
