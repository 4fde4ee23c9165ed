// A fresh folder under the system's temporary folder for one test, removed when the test ends.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

namespace test_support {

// Named after the running test and the process, so tests running in parallel never share one.
class TempFolder {
public:
    explicit TempFolder(const std::string& tag = "folder") {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string test =
            info ? std::string(info->test_suite_name()) + "_" + info->name() : "no_test";
        // A parameterised test's names hold slashes, which would make the folder a nested one
        // whose parents outlive it.
        std::replace(test.begin(), test.end(), '/', '-');
        m_path = std::filesystem::temp_directory_path() /
                 ("varnmoor_" + test + "_" + tag + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

}  // namespace test_support
