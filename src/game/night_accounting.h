// The accounts of a turn file of a game by e-mail checked on the computer that receives it: on the
// British computer what a German turn file holds of the night's losses, the week's score and the
// German forces, worked out again from the British turn sent and the night's raid results the
// file carries; on the German computer the British forces a British turn file holds, against the
// week the German night sent makes.
#pragma once

#include <optional>
#include <string>

namespace core {
struct GameState;
}  // namespace core

namespace game {

// The first record of German turn file `back` that its night's accounts do not bear out, named as
// the refusal names it ("9 Squadron's aircraft", "the victory points"), or none. `sent` is the
// British turn this computer handed over for the same week. The night's raid results (each
// raid's aircraft, aircraft destroyed and damaged) are the German computer's word, as a network
// host's are; everything below follows from them and from `sent` as the German computer's own
// scoring makes it follow:
// - each squadron: the losses it has counted never fall, and at least that many more of its
//   aircraft are gone (the rest of those gone are written off after the night);
// - all the squadrons: their counted losses grew by the aircraft the results say were destroyed,
//   and the aircraft gone are the night's British losses (British_Losses_Today);
// - the campaign's British sorties and losses grew by the results' aircraft and destroyed, the
//   German bonus by the night's British losses beyond the free ones, and the loss rate is the
//   losses over the sorties;
// - the victory points are the score of the file's own totals, and the week's record holds them
//   with the week's sorties and the area destroyed;
// - the German flak in reserve, in transit and in the cities is what was sent (planning only
//   moves it) and no flak replacements came;
// - the German aircraft in the Gruppen and the replacement pools are no more than were sent
//   (planning re-equips from the pools, the night only loses);
// - the campaign's area destroyed and the directive tallies are those sent plus each raid's bomb
//   damage, counted as the bombing counts it.
std::optional<std::string> Night_Accounts_Difference(const core::GameState& sent,
                                                     const core::GameState& back);

// The first record of British turn file `turn` that British planning cannot have made of
// `expected` (the German night this computer handed over, its week turned as the British
// computer turns it), named as the refusal names it, or none. Planning spends command points and
// re-equips squadrons from the British pools, so that neither grows:
// - the British command points are no more than the week gives, their base the same;
// - the British aircraft in the squadrons and the replacement pools are no more than the week
//   left;
// - each squadron, the pools and the British research are what the points spent can buy
//   (British_Planning_Difference).
std::optional<std::string> British_Turn_Accounts_Difference(const core::GameState& expected,
                                                            const core::GameState& turn);

}  // namespace game
