// Setting up a fresh campaign: stopping the night machinery, loading the starting scenario and
// applying the scenario settings.
#pragma once

namespace core {
class Game;
}  // namespace core

namespace game {

// Closes the night's files, stops the main window's timers and greys its pause and speed buttons,
// empties the mission slots and the combat reports and takes the route off the maps.
void Initialize_Game_Data(core::Game& game);

// Loads the starting scenario ("\Data\start.qrv" of the install folder) and sets every campaign
// variable to its value at the start of week 1: 1 August, 09:00, planning. It is another game
// from here on (Game::game_generation), so a procedure waiting on the old one gives up.
void Start_New_Game(core::Game& game);

// Applies the six scenario settings to a campaign in week 1: command points and combat
// modifiers by difficulty, the He 219 programme, the basing of the Gruppen, the British night
// fighters' arrival and the Gruppen's equipment. Nothing happens after week 1, nor on the German
// computer of a play-by-e-mail game unless the Gruppen are to be placed by the player.
void Set_Game_Level(core::Game& game);

// The settings as the network client takes them from the host: the modifiers kept as the host
// sent them (its own difficulties already applied), and no Gruppe unbased or based here, since the
// host's airfield messages carry the basing.
void Set_Received_Game_Level(core::Game& game);

// The scenario settings window's OK, what it does to the game: the settings applied to the
// campaign (Set_Game_Level) and, on the network host, sent to the joining computer. The joining
// computer applies nothing here: it applied the host's settings as they arrived, and a second
// pass of its own would transform the combat modifiers again and base the Gruppen by its own
// dice, which the host never learns.
void Accept_Scenario_Settings(core::Game& game);

// The scenario settings window's closing steps, what they do to the game: the network host takes
// the German side and tells the joining computer to play the British one; the joining computer
// tells the host it has accepted the settings and greets it on the radio.
void Scenario_Settings_Closed(core::Game& game);

}  // namespace game
