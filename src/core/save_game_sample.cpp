#include "core/save_game_sample.h"

#include <string>

#include "core/save_game_text.h"
#include "core/state.h"
#include "core/text.h"

namespace core {

namespace {

// A small generator of its own, so the sample does not depend on the game's random source.
class Sequence {
public:
    explicit Sequence(uint64_t seed) : m_state(seed * 2862933555777941757ULL + 3037000493ULL) {}

    // 0 .. limit - 1.
    int below(int limit) {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((m_state >> 33) % static_cast<uint64_t>(limit));
    }
    int16_t small(int limit) { return static_cast<int16_t>(below(limit)); }
    // Quarters up to `whole`, so the single's decimal form is short and exact.
    float quarters(int whole) { return static_cast<float>(below(whole * 4)) / 4.0F; }
    float map_point() { return static_cast<float>(below(2000 * 8)) / 8.0F; }

private:
    uint64_t m_state;
};

const char* const kCityNames[] = {"Essen",  "K\xF6ln, Altstadt", "Hamburg", "Berlin \xA6 Mitte",
                                  "Kassel", "D\xFCsseldorf",     "Bremen",  "Hannover"};

}  // namespace

void Fill_Sample_Campaign(GameState& s, int week, int raid_results, int journal_entries,
                          uint64_t seed) {
    Sequence r(seed);
    s.Current_Week = static_cast<int16_t>(week);
    s.Game_Time = "0900";
    s.Events_CP = r.small(20);
    s.British_CP_Base = static_cast<int16_t>(10 + r.below(5));
    s.German_CP_Base = static_cast<int16_t>(7 + r.below(5));
    s.Game_Minute = 0;
    s.Game_Hour = 9;
    s.Game_Day = static_cast<int16_t>(1 + r.below(28));
    s.Game_Month = week < 5 ? "Aug" : "Nov";
    s.Sunrise_Time = "0612";
    s.Sunset_Time = "1738";
    s.Moon_Phase = static_cast<int16_t>(1 + r.below(4));
    s.High_Clouds = static_cast<int16_t>(1 + r.below(4));
    s.Low_Clouds = static_cast<int16_t>(1 + r.below(4));
    s.Illumination = r.small(101);
    s.Landing_Conditions = "Fair, some fog";

    for (int base_type : kBaseTypes) {
        // Base types 6, 8 and 13 have no pool.
        const bool pooled = base_type != 6 && base_type != 8 && base_type != 13;
        s.Replacement_Pool[base_type] = pooled ? r.small(60) : int16_t{0};
    }
    s.Flak_Replacements = r.small(30);
    s.British_Sorties = week > 1 ? 800 + r.below(40000) : 0;
    s.British_Losses = s.British_Sorties / 25;
    s.British_Loss_Rate = r.quarters(10);
    s.German_Losses = r.below(900);
    s.Area_Destroyed = r.below(90000);
    s.German_Losses_Today = r.below(30);
    s.British_Losses_Today = r.small(80);

    for (int category : kResearchCategories) {
        s.Research_Level[category] = r.small(4);
        s.Research_Points[category] = r.small(300);
    }
    for (int position : kReportedPositions) s.Reported_Level[position] = r.small(4);
    s.British_Password = "Y2jEn5";
    s.German_Password.clear();
    s.British_RD_Investment = r.small(50);
    s.German_RD_Investment = r.small(50);
    s.Target3_Acres = r.below(4000);
    s.Target31_Acres = r.below(4000);

    for (int u : kUnits) {
        Unit& unit = s.Units[u];
        const bool german = kGermanUnits.contains(u);
        const bool in_use = german || u <= 120;
        unit.Name =
            german ? "I./NJG " + std::to_string(u) : "No. " + std::to_string(u) + " Sqn, RAF";
        unit.Spare_Text = u % 7 == 0 ? "Pathfinders, \xA6 Group 8" : "";
        unit.Side = static_cast<int16_t>(in_use ? (german ? kGerman : kBritish) : 0);
        unit.Spare_B = r.small(3);
        unit.Spare_A = r.small(3);
        unit.In_Use = static_cast<int16_t>(in_use ? 1 : 0);
        unit.Morale = r.small(101);
        unit.Experience = r.small(101);
        unit.Readiness = r.small(4);
        for (int k : kGroups) {
            unit.AC_Type[k] =
                static_cast<int16_t>(german ? 20 + r.below(30) : (k == 1 ? 1 + r.below(19) : 0));
            unit.AC_Ready[k] = r.small(german ? 13 : 25);
            unit.AC_In_Repair[k] = r.small(5);
        }
        unit.Airfield = static_cast<int16_t>(german ? 61 + (u - 1) % 35 : 0);
        unit.Assigned_Mission =
            static_cast<int16_t>(german ? u : (u % 5 == 0 ? 31 + r.below(15) : 0));
        unit.Total_Aircraft = r.small(48);
        unit.Status = r.small(7);
        unit.Arrival_Turn = r.small(20);
        unit.Departure_Turn = static_cast<int16_t>(44 + r.below(2));
        unit.Ace_Choice_1 = r.small(10);
        unit.Ace_Choice_2 = r.small(10);
        unit.AI_Airfield = r.small(100);
        unit.Priority = r.small(5);
        // A base type code 1..15, drawn from the first group's type without a draw of its own.
        unit.Primary_Type = static_cast<int16_t>(1 + unit.AC_Type[1] % 15);
        unit.Aces = r.small(6);
        unit.Total_Kills = r.small(400);
        unit.Total_Losses = r.quarters(300);
        unit.Total_Sorties = r.small(3000);
        unit.Insignia = r.small(30);
    }

    for (int t : kLocations) {
        Target& target = s.Targets[t];
        const bool city = t <= 60;
        target.Name = city ? std::string(kCityNames[t % 8]) + " " + std::to_string(t)
                           : "Fliegerhorst " + std::to_string(t);
        target.Kind =
            static_cast<int16_t>(t > 96 ? kKindFlakSite : (city ? kKindCity : kKindAirfield));
        target.X = r.map_point();
        target.Y = r.map_point();
        for (int slot : kIndustrySlots) {
            Industry_Slot& industry = target.Industries[slot];
            industry.Industry_Type = static_cast<int16_t>(city ? r.below(12) : 0);
            industry.Initial_Value = r.small(100);
            industry.Current_Value = static_cast<int16_t>(industry.Initial_Value - r.below(10));
        }
        target.Size_Acres = static_cast<int16_t>(city ? 1000 + r.below(20000) : 100);
        target.Intact_Acres =
            static_cast<int16_t>(target.Size_Acres - r.below(target.Size_Acres / 2 + 1));
        target.Radar_Range = r.small(200);
        target.Flak_Strength = static_cast<int16_t>(target.Kind == kKindAirfield ? 0 : r.below(12));
        target.Flak_Max =
            static_cast<int16_t>(target.Kind == kKindCity ? target.Flak_Strength : r.below(12));
        target.Status = r.small(100);
        target.Radar_Effectiveness = r.small(100);
        target.Based_Unit = 0;
        target.Pulses_To_Target = r.small(20);
    }
    // The last unit in number order based on an airfield is the one it shows.
    for (int u : kUnits) {
        const int airfield = s.Units[u].Airfield;
        if (kLocations.contains(airfield) && s.Targets[airfield].Kind >= kKindAirfield &&
            s.Targets[airfield].Kind <= kKindFlakSite) {
            s.Targets[airfield].Based_Unit = static_cast<int16_t>(u);
        }
    }

    for (int m : kMissionSlots) {
        Mission& mission = s.Missions[m];
        const bool british = kBritishRaids.contains(m);
        mission.Activity = r.small(4);
        mission.X = r.map_point();
        mission.Y = r.map_point();
        if (british) {
            mission.Mission_Type = static_cast<int16_t>(1 + r.below(6));
        } else {
            mission.Mission_Type = 15;
            for (int k : kGroups) {
                if (s.Units[m].AC_Type[k] > 42) mission.Mission_Type = 16;
            }
        }
        mission.Spare_1 = r.small(3);
        mission.Takeoff_Pulse = r.small(90);
        mission.Base_X = r.map_point();
        mission.Base_Y = r.map_point();
        mission.Target = static_cast<int16_t>(1 + r.below(100));
        mission.Target_X = r.map_point();
        mission.Target_Y = r.map_point();
        for (float* waypoint : {&mission.Waypoint1_X, &mission.Waypoint1_Y, &mission.Waypoint2_X,
                                &mission.Waypoint2_Y, &mission.Waypoint3_X, &mission.Waypoint3_Y,
                                &mission.Waypoint4_X, &mission.Waypoint4_Y, &mission.Waypoint5_X,
                                &mission.Waypoint5_Y, &mission.Waypoint6_X, &mission.Waypoint6_Y}) {
            *waypoint = r.map_point();
        }
        mission.Speed = static_cast<int16_t>(british ? 170 : 270);
        mission.Dest_X = r.map_point();
        mission.Dest_Y = r.map_point();
        mission.Route_Leg = r.small(9);
        mission.Aircraft = r.small(400);
        mission.Spare_2 = r.small(3);
        mission.Name = british ? "Raid " + std::to_string(m) + ", \xA6 'Gomorrah'" : "";
        mission.Order = r.small(4);
        mission.Side = static_cast<int16_t>(british ? kBritish : kGerman);
        mission.Spare_3 = r.small(3);
        mission.Gruppe = static_cast<int16_t>(british ? 0 : m);
        mission.Fuel = r.small(60);
        mission.Unit_Count = r.small(12);
        mission.Spare_4 = r.small(3);
        mission.Attackers = r.small(20);
        mission.Bomb_Damage = r.small(500);
        mission.Identified = r.small(2);
        mission.Heading = r.small(360);
        mission.Plotted = r.small(2);
        mission.Target_Mission = static_cast<int16_t>(british ? 0 : 31 + r.below(15));
    }
    for (int w : kCampaignWeeks) {
        Week_Stats& stats = s.Campaign_Weeks[w];
        const bool played = w < week;
        stats.Illumination = played ? r.small(101) : 0;
        stats.Area_Destroyed = played ? r.below(5000) : 0;
        stats.Sorties = played ? r.small(1200) : 0;
        stats.British_Loss_Rate = played ? r.quarters(12) : 0;
        stats.Victory_Points = played ? r.small(300) : 0;
        stats.Night_Loss_Rate = played ? r.quarters(12) : 0;
        for (int k : kWeekRaidTargets) stats.Raid_Targets[k] = played ? r.small(100) : 0;
    }

    s.Raid_Result_Count = static_cast<int16_t>(raid_results);
    s.Raid_Results.assign(static_cast<std::size_t>(raid_results) + 1, Raid_Result{});
    for (int i = 1; i <= raid_results; ++i) {
        Raid_Result& raid = s.Raid_Results[static_cast<std::size_t>(i)];
        raid.Mission = static_cast<int16_t>(31 + r.below(15));
        raid.Bomb_Damage = r.small(900);
        raid.German_Damaged = r.small(10);
        raid.German_Destroyed = r.small(10);
        raid.British_Damaged = r.small(30);
        raid.British_Destroyed = r.small(30);
        raid.Week = static_cast<int16_t>(1 + r.below(week));
        raid.Mission_Type = static_cast<int16_t>(1 + r.below(6));
        raid.Aircraft = r.small(700);
        raid.Target = static_cast<int16_t>(1 + r.below(100));
    }

    s.Replay_Count = journal_entries;
    s.Replay_Bytes = 0;
    s.Replay_List.assign(static_cast<std::size_t>(journal_entries) + 1, std::string());
    for (int i = 1; i <= journal_entries; ++i) {
        std::string entry = std::to_string(200 + r.below(60));
        for (int field = 0; field < 1 + r.below(8); ++field) {
            entry += kFieldSeparator;
            entry += field == 3 ? "Flak, heavy" : std::to_string(r.below(2000));
        }
        entry += kFieldSeparator;
        s.Replay_Bytes += Journal_Entry_Bytes(entry);
        s.Replay_List[static_cast<std::size_t>(i)] = std::move(entry);
    }

    s.British_Command_Points = r.small(40);
    s.German_Command_Points = r.small(40);
    s.AI_Gruppe_Strategy = r.small(3);
    s.Other_Raid_Roll_Total = r.small(200);
    s.Other_Raid_Roll_Count = r.small(40);
    s.German_Attack_Bonus = r.small(5);
    s.RAF_NF_Attack_Base = r.small(5);
    s.Main_Force_Bombing_Modifier = r.small(5);
    s.British_Difficulty = r.small(3);
    s.German_Difficulty = r.small(3);
    s.German_Intercept_Modifier = r.small(5);
    s.British_Bombing_Modifier = r.small(5);
    s.German_Setup = r.small(3);
    s.He219_Availability = r.small(3);
    s.British_NF_Availability = r.small(3);
    s.Gruppe_Composition = r.small(2);
    s.Key_Target_Bonus = r.small(5);
    s.Flak_In_Transit = r.small(10);
    s.Flak_Reserves = r.small(30);
    s.Flak_Transit_Limit = r.small(10);
    s.Directive_Target = r.small(100);
    s.Required_Bombers = r.small(900);
    s.AcresF = r.below(100000);
    s.Penalty_Points = r.small(50);
    s.AI_Fighter_Factor = r.small(10);
    s.Morale_Check_Result = r.small(3);
    s.Directive_Failed = r.small(2);
    s.Intel_Coup = r.small(2);
    s.NF_Ammo = r.small(4);
    s.German_Bonus_Points = r.small(50);
    s.Main_Force_Roll_Total = r.small(200);
    s.Main_Force_Roll_Count = r.small(40);
}

}  // namespace core
