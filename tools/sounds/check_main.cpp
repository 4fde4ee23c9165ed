// Test step: checks the generated "sounds" folder and lists every problem found.
#include <iostream>

#include "checker.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: varnmoor_sound_checker SOUNDS_FOLDER\n";
        return 2;
    }
    const auto problems = varnmoor::sounds::check_sound_folder(argv[1]);
    for (const auto& p : problems) std::cout << p << '\n';
    if (!problems.empty()) {
        std::cout << "sound check: " << problems.size() << " problems\n";
        return 1;
    }
    std::cout << "sound check: all " << varnmoor::sounds::kSoundFiles.size()
              << " files are sound\n";
    return 0;
}
