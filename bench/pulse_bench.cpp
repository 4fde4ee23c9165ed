// The night's pulses without a window: 15 British raids and 30 German sorties over a prepared
// night, each pulse the whole Game_Pulse (the end-of-night test, the clock step, the flight
// steps with contact, air combat, losses and flak, the panels and the game timer), measured
// from the first pulse of combat on. Aim: under 0.2 ms a pulse.
//
// The fixture does not leave the meeting of raids and Gruppen to the night's chase (a Gruppe
// sent after a raid still over England follows it into British airspace and gives up): it flies
// the raids out over the sea, then puts two Gruppen beside each raid, intercepting it, and checks
// that they fight it before the stretch is measured. Whatever it cannot set up is reported as the
// benchmark's error, not thrown.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/data_files.h"
#include "core/game.h"
#include "core/random.h"
#include "core/state.h"
#include "core/text.h"
#include "game/pulse.h"
#include "platform/audio/null_device.h"
#include "simulation/movement.h"
#include "simulation/routes.h"

namespace {
namespace VARNMOOR_UNITY_ID {

// Pulses of one measured stretch. The night's set-up has run (pulse 1), the raids have flown
// out of British airspace and the Gruppen have been put beside them; the stretch starts with the
// first pulse in which a Gruppe attacks a raid, and in its pulses Gruppen are in contact with
// raids and fight them while the night goes on.
constexpr int kPulsesOfNight = 18;
constexpr int kFirstPulse = 1;
// The most pulses the raids may take to leave British airspace, and the most pulses the Gruppen
// beside them may take to make contact.
constexpr int kMostPulsesToTheSea = 40;
constexpr int kMostPulsesToContact = 5;
// How far beyond British airspace (in map units) every raid is before the Gruppen join it: far
// enough that a Gruppe on its heels does not reach British airspace in the stretch.
constexpr double kSeaMargin = 60;
// How far beside its raid a Gruppe starts, in map units: well inside contact reach.
constexpr float kBesideRaid = 4;

// The aircraft the raids and the Gruppen fly, from the game's aircraft file.
constexpr const char* kBomberType = "Lancaster III";
constexpr const char* kFighterType = "Bf 110G-4";

// Locations: targets 1..15 (cities with flak), radar sites 21..26, airfields 31..60.
constexpr int kFirstRadarSite = 21;
constexpr int kRadarSites = 6;
constexpr int kFirstAirfield = 31;

void place_targets(core::Game& game) {
    for (int t = 1; t <= 15; ++t) {
        core::Target& city = game.Targets[t];
        city.Name = "City";
        city.Kind = core::kKindCity;
        city.X = static_cast<float>(900 + 25 * t);
        city.Y = static_cast<float>(300 + (t * 53) % 400);
        city.Flak_Strength = static_cast<int16_t>(t % 3 == 0 ? 0 : 4);
    }
    for (int i = 0; i < kRadarSites; ++i) {
        core::Target& site = game.Targets[kFirstRadarSite + i];
        site.Name = "Radar";
        site.Kind = core::kKindRadarSite;
        site.X = static_cast<float>(380 + 90 * i);
        site.Y = static_cast<float>(350 + 60 * (i % 3));
    }
}

// Fifteen raids of every type, each with two squadrons of 24 bombers, taking off over the
// first pulses.
void plan_raids(core::Game& game, int bomber) {
    const int types[] = {core::kMissionMainForce, core::kMissionPathfinder, core::kMissionSpoof,
                         core::kMissionIntruder, core::kMissionNightfighter};
    int target = 1;
    int squadron = 31;
    for (int slot : core::kBritishRaids) {
        core::Mission& raid = game.Missions[slot];
        raid.Side = core::kBritish;
        raid.Name = std::string(1, static_cast<char>('A' + slot - 31));
        raid.Mission_Type = static_cast<int16_t>(types[(slot - 31) % 5]);
        raid.Activity = core::kActivityOrdered;
        raid.Takeoff_Pulse = static_cast<int16_t>(kFirstPulse + 1 + (slot - 31) % 4);
        raid.Speed = 170;
        raid.Aircraft = 48;
        raid.Unit_Count = 2;
        simulation::Plot_Initial_Route(game, slot, target);
        for (int k = 0; k < 2; ++k) {
            core::Unit& u = game.Units[squadron++];
            u.Side = core::kBritish;
            u.In_Use = 1;
            u.Name = "Squadron";
            u.AC_Type[1] = static_cast<int16_t>(bomber);
            u.AC_Ready[1] = 24;
            u.Morale = 80;
            u.Experience = 70;
            u.Readiness = 80;
            u.Assigned_Mission = static_cast<int16_t>(slot);
        }
        ++target;
    }
}

// Thirty Gruppen of four Staffeln on their airfields, their sorties not yet ordered.
void base_gruppen(core::Game& game, int fighter) {
    for (int unit : core::kGermanUnits) {
        const int airfield = kFirstAirfield + unit - 1;
        core::Target& field = game.Targets[airfield];
        field.Name = "Field";
        field.Kind = core::kKindAirfield;
        field.X = static_cast<float>(450 + 17 * unit);
        field.Y = static_cast<float>(250 + (unit * 41) % 450);
        field.Status = 80;
        core::Unit& u = game.Units[unit];
        u.Name = "Gruppe";
        u.Side = core::kGerman;
        u.In_Use = 1;
        u.Airfield = static_cast<int16_t>(airfield);
        for (int group : core::kGroups) {
            u.AC_Type[group] = static_cast<int16_t>(fighter);
            u.AC_Ready[group] = 9;
        }
        u.Readiness = 60;
        u.Morale = 80;
        u.Experience = 70;
    }
}

// The raid two Gruppen are sent against.
int raid_of(int unit) {
    return core::kBritishRaids.first + (unit - 1) % 15;
}

// Whether every raid flies its route beyond British airspace, out of the Gruppen's way home.
bool raids_over_the_sea(const core::Game& game) {
    for (int slot : core::kBritishRaids) {
        const core::Mission& raid = game.Missions[slot];
        if (raid.Activity != core::kActivityFlying) return false;
        const double from_england = simulation::Rounded_Distance(
            raid.X, raid.Y, simulation::kBritishAirspaceX, simulation::kBritishAirspaceY);
        if (from_england < simulation::kBritishAirspaceRadius + kSeaMargin) return false;
    }
    return true;
}

// Each Gruppe's sortie in the air beside its raid, intercepting it, as the fighter controllers
// would have put it there; the raids plotted.
void send_gruppen_beside_the_raids(core::Game& game) {
    for (int unit : core::kGermanUnits) {
        const int target_raid = raid_of(unit);
        core::Mission& raid = game.Missions[target_raid];
        raid.Plotted = 1;
        core::Unit& u = game.Units[unit];
        u.Assigned_Mission = static_cast<int16_t>(unit);
        u.Status = core::kStatusCommitted;
        core::Mission& m = game.Missions[unit];
        m.Side = core::kGerman;
        m.Gruppe = static_cast<int16_t>(unit);
        m.Name = "Gruppe";
        m.Mission_Type = core::kMissionGermanNightfighter;
        m.Activity = core::kActivityIntercepting;
        m.Order = core::kOrderIntercept;
        m.Target_Mission = static_cast<int16_t>(target_raid);
        m.Takeoff_Pulse = game.Current_Pulse;
        m.Speed = simulation::kFighterSpeed;
        m.Aircraft = static_cast<int16_t>(9 * 4);
        // Enough for the whole stretch, so that the sorties stay up rather than refuel.
        m.Fuel = kMostPulsesToContact + kPulsesOfNight + 10;
        m.X = raid.X + (unit <= 15 ? kBesideRaid : -kBesideRaid);
        m.Y = raid.Y;
        m.Dest_X = raid.X;
        m.Dest_Y = raid.Y;
    }
}

int type_named(const core::Game& game, const std::string& name) {
    for (int code : core::kAircraftTypeCodes) {
        if (core::Trim(game.Aircraft_Types[code].Name.view()) == name) return code;
    }
    throw std::runtime_error("no aircraft type " + name + " in the aircraft file");
}

// The aircraft fighting this pulse: the attacks on raids (each raid's attackers, counted anew
// every pulse) and the aircraft destroyed or damaged so far on both sides.
struct Combat_Count {
    int attacks = 0;
    int hits = 0;
};

Combat_Count combat_count(const core::Game& game) {
    Combat_Count count;
    for (int raid : core::kBritishRaids) count.attacks += game.Missions[raid].Attackers;
    for (int cause : core::kCauses) {
        count.hits += game.British_Destroyed[cause] + game.British_Damaged[cause] +
                      game.German_Destroyed[cause] + game.German_Damaged[cause];
    }
    return count;
}

// The night at the start of the measured stretch, with the random source's state there; or why
// it could not be set up.
struct Prepared_Night {
    core::GameState state;
    core::RandomState random;
};
struct Preparation {
    std::optional<Prepared_Night> night;
    std::string error;
};

Preparation prepared_night(core::Game& game) {
    core::Data_File_IO(game, core::kLoadAircraftFile);
    game.Game_Mode = core::kModeComputer;
    game.Player_Side = core::kBritish;
    // Both sides fly by the fixture's orders: the computer's night-fighter control (measured on its
    // own by BM_AI_Control_Fighters) would judge the raids afresh and send Gruppen elsewhere.
    game.AI_Side = 0;
    game.Game_State = core::kStateNightRunning;
    game.Game_Running = true;
    game.Game_Speed = 1000;
    game.Current_Pulse = kFirstPulse;
    game.First_Takeoff_Pulse = kFirstPulse;
    game.Test_Level = 1;
    game.Game_Hour = 16;
    game.Game_Minute = 0;
    // Dark from the start, so that the stretch is fought by night fighters, not day fighters.
    game.Sunrise_Time = "0600";
    game.Sunset_Time = "1600";
    game.Day_Night = "Night";
    game.Ground_Radar_Gap = 0;
    place_targets(game);
    try {
        plan_raids(game, type_named(game, kBomberType));
        base_gruppen(game, type_named(game, kFighterType));
    } catch (const std::runtime_error& e) {
        return {std::nullopt, e.what()};
    }
    game.random().seed_with(7);
    int pulse = 0;
    for (; pulse < kMostPulsesToTheSea && !raids_over_the_sea(game); ++pulse) {
        game::Game_Pulse(game);
    }
    if (!raids_over_the_sea(game)) {
        return {std::nullopt, "the raids did not fly out of British airspace in " +
                                  std::to_string(kMostPulsesToTheSea) + " pulses"};
    }
    send_gruppen_beside_the_raids(game);
    for (pulse = 0; pulse < kMostPulsesToContact; ++pulse) {
        Prepared_Night before{game.state(), game.random().state()};
        game::Game_Pulse(game);
        if (combat_count(game).attacks > 0) return {std::move(before), {}};
    }
    return {std::nullopt, "no Gruppe beside a raid attacked it in " +
                              std::to_string(kMostPulsesToContact) + " pulses"};
}

bool anything_in_flight(const core::Game& game) {
    for (int slot : core::kMissionSlots) {
        const int activity = game.Missions[slot].Activity;
        if (activity >= core::kActivityOrdered && activity <= core::kActivityLandingLast) {
            return true;
        }
    }
    return false;
}

void BM_PulsesOfANight(benchmark::State& state) {
    platform::audio::NullDevice device;
    core::GameConfig config;
    config.audio_device = &device;
    config.install_folder = VARNMOOR_GAME_DIR;
    core::Game game{config};
    const Preparation preparation = prepared_night(game);
    if (!preparation.night) {
        state.SkipWithError(preparation.error.c_str());
        return;
    }
    const Prepared_Night& night = *preparation.night;
    const int first_pulse = night.state.Current_Pulse;
    const auto start = [&] {
        game.state() = night.state;
        game.random().set_state(night.random);
    };
    for (auto _ : state) {
        state.PauseTiming();
        start();
        state.ResumeTiming();
        for (int pulse = 0; pulse < kPulsesOfNight; ++pulse) game::Game_Pulse(game);
        benchmark::DoNotOptimize(game.Current_Pulse);
    }
    // The work the pulses had, from one more stretch outside the timing: the raids launched,
    // the most sorties in the air at once, the attacks and the aircraft hit, the pulses without
    // combat, and whether the night was still on at its end.
    start();
    int peak_sorties = 0;
    int attacks = 0;
    int pulses_without_combat = 0;
    const int hits_before = combat_count(game).hits;
    for (int pulse = 0; pulse < kPulsesOfNight; ++pulse) {
        const int hits = combat_count(game).hits;
        game::Game_Pulse(game);
        const Combat_Count after = combat_count(game);
        attacks += after.attacks;
        if (after.attacks == 0 || after.hits == hits) ++pulses_without_combat;
        int airborne = 0;
        for (int slot : core::kGermanSorties) {
            const int activity = game.Missions[slot].Activity;
            if (activity >= core::kActivityTakingOff && activity <= core::kActivityLandingLast) {
                ++airborne;
            }
        }
        if (airborne > peak_sorties) peak_sorties = airborne;
    }
    if (game.Current_Pulse != first_pulse + kPulsesOfNight || !anything_in_flight(game)) {
        state.SkipWithError("the night ended inside the measured stretch");
    }
    // Raids that bombed turn home and Gruppen run short of fuel: a pulse late in the stretch may
    // have no contact left.
    state.counters["pulses_without_combat"] = pulses_without_combat;
    state.counters["raids_launched"] = game.Raid_Result_Count;
    state.counters["peak_sorties"] = peak_sorties;
    state.counters["attacks"] = attacks;
    state.counters["hits"] = combat_count(game).hits - hits_before;
    state.counters["first_pulse"] = first_pulse;
    state.counters["per_pulse"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kPulsesOfNight,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel("Game_Pulse with combat, 15 raids and 30 sorties, 18 pulses");
}
BENCHMARK(BM_PulsesOfANight)->Unit(benchmark::kMillisecond);

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
