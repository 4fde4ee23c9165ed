// A small order of battle for the computer's re-equipping and delivery tests: aircraft types with
// their base types, and British squadrons and German Gruppen in service.
#pragma once

#include <cstdint>
#include <string>

#include "../support/recording_views.h"
#include "core/game.h"

namespace opponent {

class AIUnitFixture {
public:
    AIUnitFixture() {
        game.Current_Week = 10;
        game.Test_Level = 0;
        game.Game_Mode = core::kModeComputer;
        // British bombers and night fighters.
        type(1, "Wellington X", 1);
        type(2, "Stirling III", 2);
        type(3, "Halifax II", 3);
        type(4, "Lancaster III", 4);
        type(5, "Mosquito IX", 5);
        type(6, "Mosquito II NF", 5).Main_Guns = 4;
        type(7, "Mosquito XIX NF", 5).Main_Guns = 4;
        type(8, "Beaufighter VIF NF", 6).Main_Guns = 4;
        type(9, "Fortress III", 7);
        // German models by family.
        type(12, "Do 217 J", 9);
        type(14, "Do 217 N", 9);
        type(26, "Bf 110 F", 10).EW = 2;
        type(29, "Bf 110 G-4", 10).EW = 5;
        type(31, "Bf 110 G-4b", 10).EW = 6;
        type(34, "Ju 88 C-6", 11);
        type(36, "Ju 88 G-1", 11);
        type(38, "He 219 A-0", 12);
        type(39, "He 219 A-2", 12);
        type(47, "Bf 109 G-6", 14);
        type(49, "Fw 190 A-5", 15);
        // Do 217, Bf 110, Ju 88, He 219, Bf 109, Fw 190.
        const int models[] = {14, 29, 36, 39, 47, 49};
        for (int position = 1; position <= 6; ++position) {
            game.Current_Models[position] = static_cast<int16_t>(models[position - 1]);
        }
    }

    core::Aircraft_Type& type(int code, const char* name, int base) {
        core::Aircraft_Type& t = game.Aircraft_Types[code];
        t.Name = name;
        t.Base_Type = static_cast<int16_t>(base);
        return t;
    }

    core::Unit& unit(int number, int side) {
        core::Unit& u = game.Units[number];
        u.Name = (side == core::kBritish ? "Sqn " : "Gruppe ") + std::to_string(number);
        u.In_Use = 1;
        u.Side = static_cast<int16_t>(side);
        u.Arrival_Turn = 1;
        u.Departure_Turn = 44;
        u.Experience = 50;
        u.Morale = 50;
        return u;
    }

    // Squadron `number` of `type` with `ready` and `repair` aircraft in group 1.
    core::Unit& squadron(int number, int type_code, int ready, int repair = 0) {
        core::Unit& u = unit(number, core::kBritish);
        u.AC_Type[1] = static_cast<int16_t>(type_code);
        u.AC_Ready[1] = static_cast<int16_t>(ready);
        u.AC_In_Repair[1] = static_cast<int16_t>(repair);
        u.Total_Aircraft = static_cast<int16_t>(ready + repair);
        return u;
    }

    // Staffel `s` of `gruppe` flying `type_code`.
    void staffel(int gruppe, int s, int type_code, int ready, int repair = 0) {
        core::Unit& u = game.Units[gruppe];
        u.AC_Type[s] = static_cast<int16_t>(type_code);
        u.AC_Ready[s] = static_cast<int16_t>(ready);
        u.AC_In_Repair[s] = static_cast<int16_t>(repair);
    }

    // A network host whose messages to the peer are recorded.
    void harness_mode() {
        recorder.install(game);
        game.Game_Mode = core::kModeHost;
    }

    // Declared before the game, which only borrows it.
    test_support::RecordingViews recorder;
    core::Game game;
};

}  // namespace opponent
