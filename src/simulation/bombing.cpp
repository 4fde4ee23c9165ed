#include "simulation/bombing.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "campaign/war_diary.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/map_marks.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/target_damage.h"
#include "core/text.h"
#include "core/utilities.h"
#include "core/video_clips.h"
#include "map/logic/map_display.h"

namespace simulation {

using core::Int;
using core::narrow;
using core::Round_Half_Even;
using core::to_whole;

namespace {

// The light bomber that carries one ton to any target in range.
constexpr int kOneTonBomber = 5;
constexpr float kOneTonLoad = 1.0F;
// The squadrons that mark the target for the Main Force.
constexpr int kFirstPathfinder = 94;
constexpr int kLastPathfinder = 105;
// Clips of the bombing run and of a firestorm, and the firestorm's sound.
constexpr int kClipBombingRun = 50;
constexpr int kClipFirestorm = 70;
constexpr int kFirestormSound = 13;
// Acres destroyed from which a city may burn: more on a harder game or later in the war.
constexpr int kFirestormAcres = 500;
constexpr int kHardFirestormAcres = 650;
constexpr int kHardVictoryLevel = 4;
// Morale changes after a good, poor or burning raid.
constexpr int kRaidMoraleStep = 5;
constexpr int kPoorRaidMoraleFloor = 65;
constexpr int kGermanFirestormMorale = 10;
constexpr int kMoraleCap = 100;

constexpr const char* kSeparator = "++++++++++++++++++++++++++++++++++++++++++++++";
constexpr const char* kCityIcon = "\\icons\\city5.bmp";
constexpr const char* kSmallCityIcon = "\\icons\\smallcity5.bmp";
constexpr const char* kAirfieldIcon = "\\icons\\airfield4.ico";

// Accuracy by British bombing-accuracy research level 0..8 (8 and above), as single floats.
constexpr std::array<float, 9> kAccuracyFactor = {0.8F,  0.85F, 0.9F,  0.95F, 1.0F,
                                                  1.05F, 1.1F,  1.15F, 1.2F};

// The first ton of each city table row, and its acres by die 1..6.
struct City_Row {
    int first_ton;
    std::array<int, 6> acres;
};
constexpr std::array<City_Row, 15> kCityTable = {{
    {1, {1, 3, 5, 7, 10, 12}},
    {51, {3, 7, 10, 15, 20, 25}},
    {101, {7, 10, 25, 30, 35, 50}},
    {250, {55, 85, 112, 155, 195, 280}},
    {500, {110, 155, 195, 235, 280, 420}},
    {750, {140, 195, 235, 280, 310, 490}},
    {1000, {170, 235, 280, 310, 350, 560}},
    {1250, {200, 280, 310, 350, 420, 630}},
    {1500, {230, 310, 350, 420, 490, 700}},
    {1750, {260, 350, 420, 490, 560, 770}},
    {2000, {290, 420, 490, 560, 630, 840}},
    {2250, {310, 490, 560, 630, 700, 910}},
    {2500, {340, 560, 630, 700, 770, 980}},
    {2750, {370, 630, 700, 770, 840, 1050}},
    {3000, {400, 700, 770, 840, 910, 1120}},
}};
constexpr std::array<City_Row, 4> kAirfieldTable = {{
    {1, {3, 3, 5, 7, 10, 15}},
    {33, {5, 7, 10, 15, 15, 20}},
    {65, {7, 10, 15, 20, 25, 30}},
    {97, {10, 15, 20, 25, 30, 40}},
}};

template <std::size_t N>
int read_table(const std::array<City_Row, N>& table, int tons, int roll) {
    if (tons < 1 || roll < 1 || roll > 6) return 0;
    int acres = 0;
    for (const City_Row& row : table) {
        if (tons >= row.first_ton) acres = row.acres[static_cast<std::size_t>(roll - 1)];
    }
    return acres;
}

// The load in tons one aircraft of type `t` carries on a flight of `fuel` pulses.
float load_per_aircraft(const core::Aircraft_Type& t, int type_code, int fuel) {
    if (type_code == kOneTonBomber) return kOneTonLoad;
    float load = 0;
    if (t.Max_Range == t.Full_Load_Range) {
        // No stretch to fall along: the full load up to that range, nothing beyond.
        load = fuel <= t.Full_Load_Range ? t.Max_Bomb_Load : 0.0F;
    } else {
        float ratio = static_cast<float>(t.Max_Range - fuel) /
                      static_cast<float>(t.Max_Range - t.Full_Load_Range);
        ratio = std::min(ratio, 1.0F);
        load = (t.Max_Bomb_Load - t.Min_Bomb_Load) * ratio + t.Min_Bomb_Load;
    }
    // Beyond its range a squadron carries nothing rather than cancelling the others' bombs.
    return std::max(load, 0.0F);
}

// At least one ton after each step.
int at_least_one(double tons) {
    return tons < 1 ? 1 : to_whole<int>(tons, 1, INT16_MAX);
}

// The pathfinders' factor by the aircraft they bring.
float pathfinder_factor(int aircraft) {
    if (aircraft <= 12) return 1.0F;
    if (aircraft <= 24) return 1.05F;
    if (aircraft <= 36) return 1.1F;
    if (aircraft <= 48) return 1.15F;
    return 1.2F;
}

void raise_morale(core::Unit& u, int by) {
    u.Morale = static_cast<int16_t>(std::min(u.Morale + by, kMoraleCap));
}

// Posts, diaries and tells whether the game is still the one that started the bombing: a post
// may wait in the event loop, where a load can replace the game.
class Reporter {
public:
    explicit Reporter(core::Game& game) : m_game(game), m_generation(game.game_generation()) {}

    bool post(std::string text) {
        m_game.Message_Text = std::move(text);
        core::Post_Message(m_game);
        return running();
    }
    bool diary(const std::string& text) {
        campaign::Diary_Entry(m_game, text);
        return running();
    }
    bool running() const { return m_game.game_generation() == m_generation; }

private:
    core::Game& m_game;
    uint64_t m_generation;
};

// Tonnage steps 6..10: the delivered load adjusted for effectiveness, losses, difficulty, weather,
// accuracy and pathfinders. Returns the final tonnage, or -1 when the game was replaced.
int adjusted_tonnage(core::Game& game, int raid, int destroyed, int damaged, Reporter& report) {
    const bool main_force = game.Missions[raid].Mission_Type == core::kMissionMainForce;
    int n = Raid_Bomb_Load(game, raid, 2);
    const int m = game.Main_Force_Bombing_Modifier;
    double tons = n;
    if (main_force && m != 0) tons = Int((100.0 + m) / 100.0 * n);
    n = at_least_one(tons);
    if (!report.post("   Adjusted for Squadron Effectiveness: " + core::Str(n) + " tons")) {
        return -1;
    }
    if (main_force) {
        const int aircraft = game.Missions[raid].Aircraft;
        // No aircraft left to creep back: the step is skipped rather than divided by 0.
        if (aircraft > 0) {
            const double a = aircraft;
            n = at_least_one(Round_Half_Even(n - n * destroyed / a - n * damaged / a));
            if (!report.post("   Adjusted for Creep: " + core::Str(n) + " tons")) return -1;
        }
        const int b = game.British_Bombing_Modifier;
        if (b != 0) {
            n = at_least_one(Int((100.0 + b) / 100.0 * n));
            if (!report.post("   Adjusted for Game Difficulty Level: " + core::Str(n) + " tons")) {
                return -1;
            }
        }
    }
    n = at_least_one(Int(game.Bombing_Weather * 0.01 * n));
    if (!report.post("   Adjusted for Weather: " + core::Str(n) + " tons")) return -1;
    if (!main_force) return n;

    const int level = std::clamp<int>(game.Research_Level[4], 0, 8);
    // The single-float factor widened to double: 100 tons at 0.95 give 94.
    n = at_least_one(
        Int(n * static_cast<double>(kAccuracyFactor[static_cast<std::size_t>(level)])));
    if (!report.post("   Adjusted for Accuracy: " + core::Str(n) + " tons")) return -1;
    int pathfinders = 0;
    for (int unit = kFirstPathfinder; unit <= kLastPathfinder; ++unit) {
        const core::Unit& u = game.Units[unit];
        if (u.Assigned_Mission == raid) pathfinders += u.AC_Ready[1] + u.AC_Damaged[1];
    }
    n = at_least_one(Int(n * static_cast<double>(pathfinder_factor(pathfinders))));
    if (!report.post("   Adjusted for Pathfinders: " + core::Str(n) + " tons ")) return -1;
    return n;
}

void send_result(core::Game& game, int location, int raid, int damage) {
    if (game.Game_Mode == core::kModeClient) return;
    const core::Target& t = game.Targets[location];
    core::Send_Message(
        game, core::kKindMessage,
        core::Bombing_Result_Message(location, t.Intact_Acres, t.Status, raid, damage));
}

// A city under `tons` on a die of `roll`.
void bomb_city(core::Game& game, int raid, int location, int tons, int roll, Reporter& report) {
    int damage = City_Bomb_Damage(tons, roll);
    for (int unit : core::kUnits) {
        core::Unit& u = game.Units[unit];
        if (u.Assigned_Mission != raid) continue;
        if (roll == 1) {
            // Kept as the game has it: a crew below the floor is lifted to it.
            u.Morale =
                static_cast<int16_t>(std::max(u.Morale - kRaidMoraleStep, kPoorRaidMoraleFloor));
        } else if (roll == 6) {
            raise_morale(u, kRaidMoraleStep);
        }
    }

    const int threshold =
        game.British_Bombing_Modifier < 0 || game.Victory_Level > kHardVictoryLevel
            ? kHardFirestormAcres
            : kFirestormAcres;
    bool firestorm = false;
    if (damage >= threshold && game.Targets[location].Intact_Acres > threshold) {
        const int fire_roll = core::Roll_Apart(game, 6);
        // Counted with the Main Force whatever the raid.
        game.Main_Force_Roll_Total = narrow<int16_t>(game.Main_Force_Roll_Total + fire_roll);
        game.Main_Force_Roll_Count = narrow<int16_t>(game.Main_Force_Roll_Count + 1);
        if (fire_roll == 6) {
            firestorm = true;
            damage *= 2;
            if (!report.post("   Bombing creates a Firestorm in " +
                             core::Trim(game.Targets[location].Name.view()))) {
                return;
            }
            core::Play_SFX(game, kFirestormSound);
            core::Play_Video(game, kClipFirestorm, 0, 0, location);
            for (int unit : core::kUnits) {
                core::Unit& u = game.Units[unit];
                if (!core::Unit_Available(game, unit, u.Side)) continue;
                if (u.Assigned_Mission == raid) raise_morale(u, kRaidMoraleStep);
                if (u.Side == core::kGerman) raise_morale(u, kGermanFirestormMorale);
            }
        }
    }

    core::Target& t = game.Targets[location];
    damage = std::min<int>(damage, t.Intact_Acres);
    Count_City_Acres(game.state(), game.Missions[raid].Mission_Type, location, damage);
    t.Intact_Acres = narrow<int16_t>(t.Intact_Acres - damage);
    t.Status = narrow<int16_t>(core::Target_Damage(t));
    Mark_Bombed(game.Missions[raid], location, damage);

    if (!report.post("   Bomb Damage to City: " + core::Str(damage) + " acres destroyed!")) return;
    if (!report.diary("   Total Damage to City: " + core::Str(t.Status) + "%")) return;
    if (roll == 6 && !report.post("   Accurate bombing raises RAF aircrew morale by 5%!")) return;
    if (roll == 1 && !report.post("   Poor bombing reduces RAF aircrew morale by 5%!")) return;
    if (firestorm) {
        if (!report.post("   Firestorm raises RAF aircrew morale by 5%!")) return;
        if (!report.post("   Firestorm raises Luftwaffe aircrew morale by 10%!")) return;
    }
    send_result(game, location, raid, damage);
    if (!report.diary(kSeparator)) return;
    Show_Bombed_Location(game, location);
}

// An airfield under `tons`: low cloud worsens the die, which stays in Dieroll.
void bomb_airfield(core::Game& game, int raid, int location, int tons, Reporter& report) {
    if (game.Low_Clouds == core::kBroken) game.Dieroll -= 1;
    if (game.Low_Clouds == core::kOvercast) game.Dieroll -= 2;
    if (game.Dieroll < 1) game.Dieroll = 1;
    const int damage = Airfield_Bomb_Damage(tons, game.Dieroll);
    core::Target& t = game.Targets[location];
    t.Status = static_cast<int16_t>(std::max(t.Status - damage, 0));
    Mark_Bombed(game.Missions[raid], location, damage);

    if (!report.post("   Bomb Damage: " + core::Str(damage) + "% destroyed!")) return;
    if (!report.diary("   Current Airfield Status: " + core::Str(t.Status) + "%")) return;
    send_result(game, location, raid, damage);
    if (!report.diary(kSeparator)) return;
    Show_Bombed_Location(game, location);
}

}  // namespace

int16_t Raid_Bomb_Load(const core::Game& game, int raid, int mode) {
    if (mode != 1 && mode != 2) return 0;
    const int fuel = game.Missions[raid].Fuel;
    int total = 0;
    for (int unit = 31; unit <= core::kUnits.last; ++unit) {
        const core::Unit& u = game.Units[unit];
        if (u.Assigned_Mission != raid) continue;
        const int type = u.AC_Type[1];
        const float load = load_per_aircraft(game.Aircraft_Types[type], type, fuel);
        double tons = 0;
        if (mode == 1) {
            tons = static_cast<double>(u.AC_Ready[1] * load);
        } else {
            tons = static_cast<double>((u.AC_Ready[1] + u.AC_Damaged[1]) * load) *
                   (u.Experience / 100.0) * (u.Morale / 100.0);
        }
        total += to_whole<int>(Round_Half_Even(tons));
    }
    return narrow<int16_t>(total);
}

int City_Bomb_Damage(int tons, int roll) {
    return read_table(kCityTable, tons, roll);
}

int Airfield_Bomb_Damage(int tons, int roll) {
    return read_table(kAirfieldTable, tons, roll);
}

void Bombing_Results(core::Game& game, int raid) {
    const int location = game.Missions[raid].Target;
    if (location == 0) return;
    Reporter report(game);

    int n = Raid_Bomb_Load(game, raid, 1);
    int destroyed = 0;
    int damaged = 0;
    for (int cause : core::kCauses) {
        destroyed += game.Missions[raid].British_Destroyed[cause];
        damaged += game.Missions[raid].British_Damaged[cause];
    }
    if (!report.diary(kSeparator)) return;
    const std::string name = core::Trim(game.Targets[location].Name.view());
    if (!report.post("Bombers attack " + name + "!")) return;
    if (!report.post("Destroyed Bombers: " + core::Str(destroyed))) return;
    if (!report.post("Damaged Bombers: " + core::Str(damaged))) return;
    if (!report.post("Bombs Dropped: ")) return;
    if (!report.post("   Total:" + core::Str(n) + " tons")) return;
    if (n < 1) {
        report.diary("No bombs were dropped!");
        return;
    }

    n = adjusted_tonnage(game, raid, destroyed, damaged, report);
    if (n < 0) return;

    core::Send_Message(game, core::kKindJournalled, core::Bombing_Marker_Message(location));
    core::Play_Video(game, kClipBombingRun, 0, 0, location);
    map::Show_Bombing(game, game.Targets[location].X, game.Targets[location].Y);

    const int roll = core::Roll(game, 6);
    const int type = game.Missions[raid].Mission_Type;
    if (type == core::kMissionMainForce) {
        game.Main_Force_Roll_Total = narrow<int16_t>(game.Main_Force_Roll_Total + roll);
        game.Main_Force_Roll_Count = narrow<int16_t>(game.Main_Force_Roll_Count + 1);
    } else {
        game.Other_Raid_Roll_Total = narrow<int16_t>(game.Other_Raid_Roll_Total + roll);
        game.Other_Raid_Roll_Count = narrow<int16_t>(game.Other_Raid_Roll_Count + 1);
    }
    if (!report.diary("   Final Adjusted Number of Bombs: " + core::Str(n))) return;
    if (!report.post("   Die Roll: " + core::Str(roll))) return;

    switch (type) {
        case core::kMissionMainForce:
        case core::kMissionPathfinder:
        case core::kMissionSpoof:
            bomb_city(game, raid, location, n, roll, report);
            break;
        case core::kMissionIntruder:
            bomb_airfield(game, raid, location, n, report);
            break;
        default:
            break;
    }
}

void Count_City_Acres(core::GameState& state, int mission_type, int location, int damage) {
    state.Area_Destroyed += damage;
    if (mission_type != core::kMissionMainForce) return;
    if (location == kTarget3) state.Target3_Acres += damage;
    if (std::find(kTallyFLocations.begin(), kTallyFLocations.end(), location) !=
        kTallyFLocations.end()) {
        state.AcresF += damage;
    }
    if (location == kTarget31 && state.Directive_Target == kTarget31) {
        state.Target31_Acres += damage;
    }
}

void Mark_Bombed(core::Mission& m, int location, int damage) {
    m.Bomb_Damage = narrow<int16_t>(damage);
    m.Has_Bombed = 1;
    m.Identified = 1;
    m.Perceived_Target = narrow<int16_t>(location);
    m.Confidence = 100;
    m.Perceived_Type = m.Mission_Type;
}

void Show_Bombed_Location(core::Game& game, int location) {
    core::Location_Marks marks = core::Location_Mark_Layout(game.state(), location);
    const bool city = game.Targets[location].Kind == core::kKindCity;
    marks.large_icon = city ? kCityIcon : kAirfieldIcon;
    marks.small_icon = city ? kSmallCityIcon : kAirfieldIcon;
    game.views().main_window().show_location_marks(location, marks);
}

}  // namespace simulation
