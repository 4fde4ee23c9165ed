#include "map/logic/cursors.h"

#include "core/records.h"
#include "core/state/session.h"

namespace map {

namespace {

Cursor_Choice icon(std::string file) {
    return {Cursor_Choice::Kind::Icon, std::move(file)};
}

bool is_night(int game_state) {
    return game_state == core::kStatePulse || game_state == core::kStateReplaying ||
           game_state == core::kStateNightRunning;
}

}  // namespace

Cursor_Choice Cursor_For(int code, int game_state, int player_side) {
    switch (code) {
        case kCursorNormal:
            if (is_night(game_state)) return icon("\\Icons\\QRVMouse1a.ico");
            return {};
        case kCursorBusy:
        case kCursorStatusBusy:
            return {Cursor_Choice::Kind::Hourglass, {}};
        case kCursorPatrol:
            return icon("\\icons\\QRVMouse3.ico");
        case kCursorIntercept:
            return icon("\\icons\\QRVMouse4.ico");
        case kCursorScroll:
            if (player_side == core::kBritish) return icon("\\icons\\QRVMouse5d.ico");
            if (player_side == core::kGerman) return icon("\\icons\\QRVMouse5c.ico");
            return {};
        case kCursorPickTarget:
            return icon("\\icons\\qrvMouse6.ico");
        case kCursorPickAirfield:
            return icon("\\icons\\qrvMouse2.ico");
        default:
            return {};
    }
}

}  // namespace map
