#include "simulation/escorts.h"

namespace simulation {

void Escort_Attack(core::Game& /*game*/, int /*raid*/, int /*sortie*/) {
    // LATER: the distance to the sortie against the escort reach, then each squadron of the raid
    // engaging it through Interception_Check2 while its ammunition lasts.
}

void Escort_Search(core::Game& /*game*/, int /*raid*/) {
    // LATER: the German sorties sent against the raid listed, the nearest in reach engaged by the
    // raid's squadrons with forward guns.
}

void Day_Fighter_Attacks(core::Game& /*game*/, int /*raid*/) {
    // LATER: far from home and plotted, each squadron's losses to day fighters rolled, resolved
    // and booked as cause 5, and the raid identified.
}

}  // namespace simulation
