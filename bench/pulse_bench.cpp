// The night's pulses without a window: 15 British raids and 30 German sorties over a prepared
// night, each pulse the whole Game_Pulse (the end-of-night test, the clock step, the flight
// steps, the panels and the game timer). Aim: under 0.2 ms a pulse.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/state.h"
#include "platform/audio/null_device.h"
#include "simulation/pulse.h"
#include "simulation/routes.h"

namespace {

// Pulses of one measured stretch of the night: take-off to the raids' return. The night's
// set-up has run (pulse 1), so each Game_Pulse below is one of pulses 2..41, in which raids are
// always in flight and the night never ends.
constexpr int kPulsesOfNight = 40;
constexpr int kFirstPulse = 1;

// Locations: targets 1..15 (cities with flak), radar sites 21..26, airfields 31..60.
constexpr int kFirstRadarSite = 21;
constexpr int kRadarSites = 6;
constexpr int kFirstAirfield = 31;

void place_targets(core::Game& game) {
    for (int t = 1; t <= 15; ++t) {
        core::Target& city = game.Targets[t];
        city.Name = "City";
        city.Kind = core::kKindCity;
        city.X = static_cast<float>(420 + 37 * t);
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

// Fifteen raids of every type, each with two squadrons, taking off over the first pulses.
void plan_raids(core::Game& game) {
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
        raid.Aircraft = 1;
        simulation::Plot_Initial_Route(game, slot, target);
        for (int k = 0; k < 2; ++k) {
            core::Unit& u = game.Units[squadron++];
            u.Side = core::kBritish;
            u.In_Use = 1;
            u.AC_Ready[1] = 18;
            u.Assigned_Mission = static_cast<int16_t>(slot);
        }
        ++target;
    }
}

// Thirty Gruppen on their airfields, their sorties taking off to patrol over the targets.
void launch_sorties(core::Game& game) {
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
        u.AC_Ready[1] = 10;
        u.Readiness = 60;
        u.Assigned_Mission = static_cast<int16_t>(unit);
        core::Mission& m = game.Missions[unit];
        m.Side = core::kGerman;
        m.Gruppe = static_cast<int16_t>(unit);
        m.Name = "Gruppe";
        m.Mission_Type = core::kMissionGermanNightfighter;
        m.Activity = core::kActivityOrdered;
        m.Order = core::kOrderPatrol;
        m.Takeoff_Pulse = static_cast<int16_t>(kFirstPulse + 3 + unit % 6);
        m.Speed = 270;
        // Enough for the whole stretch, so that the sorties stay up rather than refuel.
        m.Fuel = kPulsesOfNight + 10;
        const core::Target& over = game.Targets[1 + unit % 15];
        m.Dest_X = over.X;
        m.Dest_Y = over.Y;
    }
}

core::GameState prepared_night(core::Game& game) {
    game.Game_Mode = core::kModeComputer;
    game.Player_Side = core::kBritish;
    game.AI_Side = core::kGerman;
    game.Game_State = core::kStateNightRunning;
    game.Game_Running = true;
    game.Game_Speed = 1000;
    game.Current_Pulse = kFirstPulse;
    game.First_Takeoff_Pulse = kFirstPulse;
    game.Test_Level = 1;
    game.UK_Base_X = 208;
    game.UK_Base_Y = 556;
    game.Game_Hour = 16;
    game.Game_Minute = 0;
    game.Day_Night = "Night";
    game.Ground_Radar_Gap = 0;
    place_targets(game);
    plan_raids(game);
    launch_sorties(game);
    return game.state();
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
    core::Game game{config};
    const core::GameState night = prepared_night(game);
    for (auto _ : state) {
        state.PauseTiming();
        game.state() = night;
        game.random().seed_with(7);
        state.ResumeTiming();
        for (int pulse = 0; pulse < kPulsesOfNight; ++pulse) simulation::Game_Pulse(game);
        benchmark::DoNotOptimize(game.Current_Pulse);
    }
    // The work the pulses had, from one more stretch outside the timing: the raids launched,
    // the most sorties in the air at once, and whether the night was still on at its end.
    game.state() = night;
    game.random().seed_with(7);
    int peak_sorties = 0;
    for (int pulse = 0; pulse < kPulsesOfNight; ++pulse) {
        simulation::Game_Pulse(game);
        int airborne = 0;
        for (int slot : core::kGermanSorties) {
            const int activity = game.Missions[slot].Activity;
            if (activity >= core::kActivityTakingOff && activity <= core::kActivityLandingLast) {
                ++airborne;
            }
        }
        if (airborne > peak_sorties) peak_sorties = airborne;
    }
    if (game.Current_Pulse != kFirstPulse + kPulsesOfNight || !anything_in_flight(game)) {
        state.SkipWithError("the night ended inside the measured stretch");
    }
    state.counters["raids_launched"] = game.Raid_Result_Count;
    state.counters["peak_sorties"] = peak_sorties;
    state.counters["per_pulse"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kPulsesOfNight,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel("Game_Pulse, 15 raids and 30 sorties, 40 pulses");
}
BENCHMARK(BM_PulsesOfANight)->Unit(benchmark::kMillisecond);

}  // namespace
