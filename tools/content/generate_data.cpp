// Writes the install folder's data files from the content tables through the game's own
// writers: Data/Aircraft.dat, Data/Events.dat and the starting scenario Data/start.qrv.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "core/data_files.h"
#include "core/save_game_text.h"
#include "core/state.h"
#include "game_data.h"
#include "platform/files/text_file.h"
#include "start_state.h"
#include "validate.h"

namespace {

int report(const std::vector<content::Problem>& problems, const char* stage) {
    for (const auto& p : problems)
        std::fprintf(stderr, "%s: %s\n", p.where.c_str(), p.what.c_str());
    std::fprintf(stderr, "data generation failed while %s: %zu problem(s)\n", stage,
                 problems.size());
    return 1;
}

// The line number (from 1) of the first difference of two texts, 0 when they are equal.
std::size_t first_different_line(std::string_view a, std::string_view b) {
    if (a == b) return 0;
    std::size_t line = 1;
    for (std::size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) {
        if (a[i] == '\n') ++line;
    }
    return line;
}

// The starting scenario must read back whole and come out of the game's reader exactly as it
// went in: a file the game would save differently right after loading it hides a fault in
// the tables or the writer.
std::vector<content::Problem> check_scenario_text(const std::string& text,
                                                  const std::string& stored_path) {
    std::vector<content::Problem> problems;
    core::GameState reloaded;
    const core::GameFileReadResult result = core::Read_Game_File_Text(reloaded, text);
    if (result.failure) {
        problems.push_back({"start.qrv", "does not read back: block " +
                                             std::to_string(result.failure->block) + " record " +
                                             std::to_string(result.failure->record)});
        return problems;
    }
    const std::string again = core::Game_File_Text(reloaded, stored_path);
    if (const std::size_t line = first_different_line(text, again); line != 0) {
        problems.push_back(
            {"start.qrv line " + std::to_string(line), "changes when the game loads it"});
    }
    return problems;
}

bool write_all(const std::filesystem::path& data_folder, const core::GameState& state,
               const std::string& scenario_text) {
    bool ok = true;
    if (!core::Write_Aircraft_File(state, data_folder / "Aircraft.dat")) {
        std::fprintf(stderr, "cannot write %s/Aircraft.dat\n", data_folder.c_str());
        ok = false;
    }
    if (!core::Write_Events_File(state, data_folder / "Events.dat")) {
        std::fprintf(stderr, "cannot write %s/Events.dat\n", data_folder.c_str());
        ok = false;
    }
    if (!platform::files::write_file_atomic(data_folder / "start.qrv", scenario_text)) {
        std::fprintf(stderr, "cannot write %s/start.qrv\n", data_folder.c_str());
        ok = false;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: varnmoor_data_generator <content folder> <game folder>\n");
        return 2;
    }
    std::vector<content::Problem> problems;
    const content::GameData data = content::read_game_data(argv[1], problems);
    // The build checks the tables before it runs the generator; a run by hand checks them too.
    for (auto& p : content::validate(data)) problems.push_back(std::move(p));
    if (!problems.empty()) return report(problems, "reading the tables");

    const core::GameState state = content::build_start_state(data, problems);
    if (!problems.empty()) return report(problems, "filling the game state");

    const std::string stored_path = content::stored_scenario_path(data);
    const std::string scenario_text = core::Game_File_Text(state, stored_path);
    problems = check_scenario_text(scenario_text, stored_path);
    if (!problems.empty()) return report(problems, "checking the starting scenario");

    const std::filesystem::path data_folder = std::filesystem::path(argv[2]) / "Data";
    std::error_code ec;
    std::filesystem::create_directories(data_folder, ec);
    if (ec) {
        std::fprintf(stderr, "cannot create %s: %s\n", data_folder.c_str(), ec.message().c_str());
        return 1;
    }
    return write_all(data_folder, state, scenario_text) ? 0 : 1;
}
