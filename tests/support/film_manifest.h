// The films' manifest (content/video/manifest.txt) as the tests read it: one line a film, tab
// separated: file, width, height, length in seconds, the clip ids that use it, subject.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace test_support {

struct Film_Entry {
    std::string file;
    int width = 0;
    int height = 0;
    double seconds = 0;
    std::vector<int> clips;
};

inline std::filesystem::path film_manifest_path() {
    return std::filesystem::path(VARNMOOR_SOURCE_DIR).parent_path() / "content" / "video" /
           "manifest.txt";
}

// The manifest's films; empty when there is no manifest.
inline std::vector<Film_Entry> read_film_manifest() {
    std::vector<Film_Entry> films;
    std::ifstream in(film_manifest_path());
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream split(line);
        std::string field;
        while (std::getline(split, field, '\t')) fields.push_back(field);
        if (fields.size() < 4) continue;
        Film_Entry film;
        film.file = fields[0];
        film.width = std::stoi(fields[1]);
        film.height = std::stoi(fields[2]);
        film.seconds = std::stod(fields[3]);
        if (fields.size() > 4) {
            std::stringstream ids(fields[4]);
            std::string id;
            while (std::getline(ids, id, ',')) {
                if (!id.empty()) film.clips.push_back(std::stoi(id));
            }
        }
        films.push_back(film);
    }
    return films;
}

}  // namespace test_support
