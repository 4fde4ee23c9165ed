// Not saved: the combat-report ring and the list the main window shows of it; a load or a save
// clears both.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/indexed_array.h"
#include "core/records.h"

namespace core {

// What the combat report list of the main window shows: the window binds to it.
struct CombatReportView {
    std::vector<std::string> Items;
    int ListIndex = -1;

    bool operator==(const CombatReportView&) const = default;
};

struct ReportState {
    // Line 0 stays empty.
    IndexedArray<Message_Line, 0, kMessageLines.last> Message_Lines;
    // The ring line filled by the last Post_Message, 1..50.
    int16_t Last_Message_Line = 0;
    CombatReportView Combat_Reports;
};

}  // namespace core
