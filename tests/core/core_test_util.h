// Small helpers of the core tests: game configurations.
#pragma once

#include <cstdint>
#include <filesystem>

#include "core/game.h"

namespace core::testing_util {

inline GameConfig seeded(uint64_t seed) {
    GameConfig config;
    config.seed = seed;
    return config;
}

inline GameConfig in_folder(const std::filesystem::path& data_folder) {
    GameConfig config;
    config.data_folder = data_folder;
    return config;
}

}  // namespace core::testing_util
