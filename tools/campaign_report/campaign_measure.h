// One campaign of the starting scenario played by the computer on both sides with no window,
// and what its nights and its end measured: sorties, British losses by cause, raid sizes, the
// acres destroyed, German losses and the victory level.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace campaign_report {

// British aircraft destroyed, by the cause the night's tallies book them under. `other` is
// what the campaign's loss total counted beyond the four causes.
struct British_Losses {
    int flak = 0;
    int night_fighters = 0;
    int day_fighters = 0;
    int landing = 0;
    int other = 0;

    int total() const { return flak + night_fighters + day_fighters + landing + other; }
    British_Losses& operator+=(const British_Losses& more);
};

// One week's night.
struct Night_Figures {
    int week = 0;
    // British aircraft that took off, on every kind of raid.
    int sorties = 0;
    British_Losses losses;
    // Badly damaged aircraft written off after the night; the campaign's loss rate leaves them
    // out, so they are not among `losses`.
    int written_off = 0;
    // Raids that took off, and the aircraft of each Main Force raid among them.
    int raids = 0;
    std::vector<int> main_force_raids;
    // As the computer's planning left the week: the bombers ready in the squadrons in service,
    // and the squadrons committed to a raid.
    int bombers_ready = 0;
    int squadrons_committed = 0;
    // Acres of cities destroyed this night.
    int acres = 0;

    // The night's losses per sortie in percent; 0 without sorties.
    double loss_rate() const;
};

// German aircraft lost over the campaign by the cause of the campaign's tallies; `other` is
// what German_Losses counted beyond them (aircraft written off after the nights).
struct German_Losses {
    int british_night_fighters = 0;
    int bomber_fire = 0;
    int landing = 0;
    int other = 0;

    int total() const { return british_night_fighters + bomber_fire + landing + other; }
    German_Losses& operator+=(const German_Losses& more);
};

// One whole campaign.
struct Campaign_Figures {
    uint64_t seed = 0;
    std::vector<Night_Figures> nights;
    int acres_destroyed = 0;
    German_Losses german;
    int victory_points = 0;
    int victory_level = 0;
};

// Told the week about to be played.
using Progress = std::function<void(int week)>;

// How the starting scenario becomes the campaign measured.
enum class Start {
    // As a player's new campaign starts: the scenario settings the file holds applied by
    // `game::Set_Game_Level` (difficulties, He 219, German setup, British night fighters, Gruppe
    // composition), which also sets the week-1 command points and replacements.
    With_Settings,
    // As the file loads, the way the automatic series plays it: the table's modifiers stand
    // untransformed.
    As_Loaded,
};

// Plays the starting scenario of `install_folder` from `seed` with the computer on both sides
// until the campaign ends, measuring every night. Throws std::runtime_error when the data
// files cannot be read or a week does not end.
Campaign_Figures Play_Measured_Campaign(const std::filesystem::path& install_folder, uint64_t seed,
                                        Start start = Start::With_Settings,
                                        const Progress& progress = {});

// The campaign status briefing's caption of victory level `level` ("Decisive German Victory"
// ...); empty outside the levels.
std::string Victory_Caption(int level);

}  // namespace campaign_report
