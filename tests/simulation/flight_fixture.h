// A night in progress on a network host for the movement and the night-fighter orders: German
// unit 5 based on airfield 42, a British raid slot, and the combat reports and sounds read back
// from the messages sent to the other computer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/game_messages.h"
#include "core/state.h"
#include "night_fixture.h"

namespace simulation::testing_util {

inline constexpr int kUnit = 5;
inline constexpr int kAirfield = 42;
inline constexpr float kAirfieldX = 600;
inline constexpr float kAirfieldY = 700;
inline constexpr int kRaid = 33;
inline constexpr int kTwinEngineType = 10;
inline constexpr int kSingleEngineType = 47;
inline constexpr int kTwinEngineRange = 20;
inline constexpr int kSingleEngineRange = 8;

class FlightTest : public NightTest {
protected:
    void SetUp() override {
        NightTest::SetUp();
        // On the host every report and sound of the night goes to the other computer too.
        game.Game_Mode = core::kModeHost;
        game.Game_State = core::kStatePulse;
        game.Network_Moment = core::NetworkMoment::Night;
        game.UK_Base_X = 208;
        game.UK_Base_Y = 556;
        game.Current_Pulse = 20;

        game.Aircraft_Types[kTwinEngineType].Max_Range = kTwinEngineRange;
        game.Aircraft_Types[kSingleEngineType].Max_Range = kSingleEngineRange;
        game.Aircraft_Types[kSingleEngineType].Category = core::kCategorySingleEngine;

        core::Target& field = game.Targets[kAirfield];
        field.X = kAirfieldX;
        field.Y = kAirfieldY;
        field.Kind = core::kKindAirfield;
        field.Status = 60;

        core::Unit& u = game.Units[kUnit];
        u.Name = "II./NJG 1";
        u.Side = core::kGerman;
        u.In_Use = 1;
        u.Arrival_Turn = 1;
        u.Departure_Turn = 44;
        u.Airfield = kAirfield;
        u.AC_Type[1] = kTwinEngineType;
        u.AC_Type[2] = kTwinEngineType;
        u.AC_Ready[1] = 10;
        u.AC_Ready[2] = 8;
        u.Morale = 70;
        u.Experience = 60;
    }

    core::Mission& sortie() { return game.Missions[kUnit]; }
    core::Mission& raid() { return game.Missions[kRaid]; }

    // Unit 5's sortie in the air at (x, y), heading for (dest_x, dest_y).
    core::Mission& flying_sortie(float x, float y, float dest_x, float dest_y, int order) {
        core::Mission& m = sortie();
        m.Side = core::kGerman;
        m.Mission_Type = core::kMissionGermanNightfighter;
        m.Gruppe = kUnit;
        m.Activity = core::kActivityFlying;
        m.Order = static_cast<int16_t>(order);
        m.Speed = 270;
        m.Fuel = 20;
        m.X = x;
        m.Y = y;
        m.Dest_X = dest_x;
        m.Dest_Y = dest_y;
        game.Units[kUnit].Assigned_Mission = kUnit;
        game.Units[kUnit].Status = core::kStatusCommitted;
        return m;
    }

    // British raid 33, "C", flying at (x, y) toward (dest_x, dest_y).
    core::Mission& flying_raid(int type, float x, float y, float dest_x, float dest_y) {
        core::Mission& m = raid();
        m.Side = core::kBritish;
        m.Mission_Type = static_cast<int16_t>(type);
        m.Name = "C";
        m.Activity = core::kActivityFlying;
        m.Speed = 170;
        m.X = x;
        m.Y = y;
        m.Dest_X = dest_x;
        m.Dest_Y = dest_y;
        return m;
    }

    // Field `index` (1 the type) of every message of `type`, in order.
    std::vector<std::string> field_of(const std::string& type, std::size_t index) const {
        std::vector<std::string> found;
        for (const Sent& s : sent_of_type(type)) {
            const std::optional<std::vector<std::string>> fields =
                core::Split_Message_Fields(s.second);
            if (fields && fields->size() > index) found.push_back((*fields)[index]);
        }
        return found;
    }

    // The combat reports posted, unstamped.
    std::vector<std::string> reports() const { return field_of("250", 2); }

    // The sounds played during the night, as their ids.
    std::vector<int> sounds() const {
        std::vector<int> ids;
        for (const std::string& id : field_of("240", 1)) ids.push_back(std::stoi(id));
        return ids;
    }

    // The fields of every message of `type` after the type.
    std::vector<std::vector<std::string>> messages_of(const std::string& type) const {
        std::vector<std::vector<std::string>> found;
        for (const Sent& s : sent_of_type(type)) {
            std::vector<std::string> fields = core::Split_Message_Fields(s.second).value();
            fields.erase(fields.begin());
            found.push_back(fields);
        }
        return found;
    }
};

}  // namespace simulation::testing_util
