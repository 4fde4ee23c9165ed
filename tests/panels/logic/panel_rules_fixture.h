// A game with no window for the unit, raid and airplane panels' rules: two aircraft types, a few
// Gruppen and a squadron, a raid, and a recorder of what the main window and the peer are told.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/rules_harness.h"
#include "core/game.h"
#include "core/game_messages.h"

namespace panels::testing_util {

inline constexpr int kTwinType = 38, kSingleType = 49, kBomberType = 4;
inline constexpr int kAirfield = 44;
inline constexpr int kRaid = 31;
inline constexpr int kSquadron = 31;

inline test_support::HarnessOptions recording_options() {
    test_support::HarnessOptions options;
    options.fresh_data_folder = false;
    options.record_views = true;
    return options;
}

class PanelRulesTest : public ::testing::Test {
protected:
    PanelRulesTest() : h(recording_options()), game(h.game) {
        game.Player_Side = core::kGerman;
        game.Game_Mode = core::kModeHost;
        game.Game_State = core::kStateNightRunning;
        game.Current_Week = 10;
        game.Test_Level = 2;
        type(kTwinType, "Bf 110G-4", "1038", 2);
        type(kSingleType, "Fw 190A-5", "1049", 1);
        type(kBomberType, "Lancaster", "1004", 3);
        game.Targets[kAirfield].Name = "Venlo";
        game.Targets[kAirfield].Kind = core::kKindAirfield;
        for (int unit : core::kGermanUnits) gruppe(unit, kTwinType);
        core::Unit& s = game.Units[kSquadron];
        s = core::Unit{};
        s.Name = "9 Squadron";
        s.Side = core::kBritish;
        s.In_Use = 1;
        s.Arrival_Turn = 1;
        s.Departure_Turn = 44;
        s.AC_Type[1] = kBomberType;
        s.AC_Ready[1] = 18;
        s.AC_In_Repair[1] = 2;
        s.Insignia = 1131;
    }

    void type(int code, const char* name, const char* image, int category) {
        core::Aircraft_Type& t = game.Aircraft_Types[code];
        t.Name = name;
        t.Image = image;
        t.Category = static_cast<int16_t>(category);
    }

    // A Gruppe of four Staffeln of one type at the airfield, in service, on Alert and on the
    // ground.
    core::Unit& gruppe(int unit, int ac_type) {
        core::Unit& u = game.Units[unit];
        u = core::Unit{};
        u.Name = "I./NJG " + std::to_string(unit);
        u.Side = core::kGerman;
        u.In_Use = 1;
        u.Arrival_Turn = 1;
        u.Departure_Turn = 44;
        u.Airfield = kAirfield;
        u.Status = core::kStatusAlert;
        for (int g : core::kGroups) {
            u.AC_Type[g] = static_cast<int16_t>(ac_type);
            u.AC_Ready[g] = 8;
            u.AC_In_Repair[g] = 1;
        }
        game.Missions[unit] = core::Mission{};
        return u;
    }

    // Every Gruppe out of the tabs (Rest) but those the test brings back.
    void rest_all() {
        for (int unit : core::kGermanUnits) game.Units[unit].Status = core::kStatusRest;
    }

    // A British raid in slot `slot`, flying and plotted.
    core::Mission& raid(int slot = kRaid) {
        core::Mission& m = game.Missions[slot];
        m = core::Mission{};
        m.Name = "C";
        m.Side = core::kBritish;
        m.Mission_Type = 1;
        m.Activity = core::kActivityFlying;
        m.Plotted = 1;
        m.Aircraft = 400;
        m.Heading = 90;
        m.X = 640;
        m.Y = 300;
        return m;
    }

    // The fields after the type of every message of `type` sent to the peer.
    std::vector<std::vector<std::string>> messages_of(const std::string& type) const {
        std::vector<std::vector<std::string>> found;
        for (const auto& [kind, text] : h.recorder.sent) {
            std::vector<std::string> fields = core::Split_Message_Fields(text).value();
            if (fields.front() != type) continue;
            fields.erase(fields.begin());
            found.push_back(fields);
        }
        return found;
    }

    // The sounds played, as the night relays them.
    std::vector<int> sounds() const {
        std::vector<int> ids;
        for (const auto& fields : messages_of("240")) ids.push_back(std::stoi(fields.at(0)));
        return ids;
    }

    void clear() {
        h.recorder.calls.clear();
        h.recorder.sent.clear();
        h.recorder.unit_panels.clear();
        h.recorder.raid_panels.clear();
        h.recorder.plane_data.clear();
    }

    test_support::RulesHarness h;
    core::Game& game;
};

}  // namespace panels::testing_util
