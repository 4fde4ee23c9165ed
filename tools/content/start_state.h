// Turns the content tables into the game state the install files are written from: the
// aircraft types, the weekly events and the starting scenario of a new campaign.
#pragma once

#include <string>
#include <vector>

#include "core/projection.h"
#include "core/state.h"
#include "game_data.h"
#include "table.h"

namespace content {

// A projected map position as the game stores it: whole map units, halves to the even
// neighbour, so every tool that places a location puts it on the same pixel.
core::Map_Point stored_map_point(core::GeoPoint place);

// The state of week 1 that the three files hold. Every table field goes to its record field;
// what the tables do not hold is what a new campaign starts with (statistics, research,
// passwords, missions and week statistics all zero or empty), except the values a load
// derives, which are set as a load would set them so that the starting scenario is already in
// the form the game saves it: the German mission slots' sortie types, each airfield's based
// unit, no flak on airfields and a city's flak level equal to its flak. A value that does not
// fit its field, or a scenario name the game does not know, is a problem.
core::GameState build_start_state(const GameData& data, std::vector<Problem>& problems);

// The path block 1 of the starting scenario stores (the scenario's Game_File_Path).
std::string stored_scenario_path(const GameData& data);

}  // namespace content
