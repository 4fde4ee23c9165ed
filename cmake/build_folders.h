// The folders of this build that tests, tools and benchmarks read (the test data, the sources, the
// content, the install folder), named by the macros their sources use like string literals.
// CMake puts this header in front of each such source and defines the paths in one generated
// source of the program (varnmoor_build_folders), so that no compiler line holds a path of the
// checkout: a fresh clone in another folder compiles to the same objects and the compiler cache
// serves it.
#pragma once

extern const char varnmoor_test_data_folder[];
extern const char varnmoor_source_folder[];
extern const char varnmoor_game_folder[];
extern const char varnmoor_content_folder[];
extern const char varnmoor_film_content_folder[];

#define VARNMOOR_TEST_DATA varnmoor_test_data_folder
#define VARNMOOR_SOURCE_DIR varnmoor_source_folder
#define VARNMOOR_GAME_DIR varnmoor_game_folder
#define VARNMOOR_CONTENT_DIR varnmoor_content_folder
#define VARNMOOR_FILM_CONTENT varnmoor_film_content_folder
