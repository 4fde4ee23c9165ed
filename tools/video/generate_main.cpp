// Build step: makes every film of content/video/manifest.txt into the install folder's "video/".
//   varnmoor_film_generator CONTENT_VIDEO_DIR OUTPUT_DIR [STAMP] [--only FILE] [--jobs N]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "film.h"
#include "manifest.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string only;
    unsigned jobs = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--only" && i + 1 < args.size()) {
            only = args[++i];
        } else if (args[i] == "--jobs" && i + 1 < args.size()) {
            jobs = unsigned(std::max(1, std::stoi(args[++i])));
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() < 2 || positional.size() > 3) {
        std::cerr << "usage: varnmoor_film_generator CONTENT_VIDEO_DIR OUTPUT_DIR [STAMP] "
                     "[--only FILE] [--jobs N]\n";
        return 2;
    }
    const fs::path content = positional[0];
    const fs::path output = positional[1];
    const auto started = std::chrono::steady_clock::now();
    try {
        std::vector<films::FilmEntry> list = films::read_manifest(content / "manifest.txt");
        if (!only.empty()) {
            std::erase_if(list, [&](const films::FilmEntry& f) { return f.file != only; });
            if (list.empty()) throw std::runtime_error("no film " + only + " in the manifest");
        }
        // Every scene and track is read before anything is drawn, so a typo fails at once.
        platform::render::FontCache fonts;
        for (const auto& film : list) {
            films::make_scene(film, content, &fonts);
            films::make_track(film, content);
        }
        fs::create_directories(output);
        std::atomic<std::size_t> next{0};
        std::mutex errors_lock;
        std::vector<std::string> errors;
        // Films are independent; each worker takes the next one. Text is drawn only by the
        // film that has it, so the one font cache is never used by two workers at once.
        auto work = [&] {
            for (std::size_t i = next++; i < list.size(); i = next++) {
                try {
                    films::make_film(list[i], content, output, &fonts);
                } catch (const std::exception& e) {
                    std::lock_guard lock(errors_lock);
                    errors.push_back(list[i].file + ": " + e.what());
                }
            }
        };
        // The longest film first, so it does not start last and hold up the run.
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            return double(a.width) * a.height * a.length > double(b.width) * b.height * b.length;
        });
        std::vector<std::thread> workers;
        for (unsigned j = 1; j < std::min<std::size_t>(jobs, list.size()); ++j)
            workers.emplace_back(work);
        work();
        for (auto& w : workers) w.join();
        if (!errors.empty()) {
            for (const auto& e : errors) std::cerr << "films: " << e << '\n';
            return 1;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::cout << "films: made " << list.size() << " films in " << output.string() << " in "
                  << seconds << " s\n";
        if (positional.size() == 3) std::ofstream(positional[2]) << list.size() << " films\n";
    } catch (const std::exception& e) {
        std::cerr << "films: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
