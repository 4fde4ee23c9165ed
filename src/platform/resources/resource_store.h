// The pictures of the install folder's resources/: numbered bitmaps, named pictures, files.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/render/font.h"
#include "platform/ui/pictures.h"

namespace platform::resources {

// Reads `<install>/resources/<number>.png` and `<install>/resources/<name>.png` (names matched
// ignoring case; the skin is "QRV_SKIN") and picture files by path. Every picture is decoded
// once and then shared by everything showing it. A missing numbered or named picture comes back
// as a placeholder and is reported through the log callback once, however often it is asked for.
class ResourceStore : public ui::PictureSource {
public:
    using Log = std::function<void(const std::string&)>;

    // `fonts` (optional, not owned, must outlive the store) prints names onto placeholders.
    explicit ResourceStore(const std::filesystem::path& install_folder, Log log = {},
                           render::FontCache* fonts = nullptr);

    ui::Picture resource(int id) override;
    ui::Picture named(std::string_view name) override;
    ui::Picture file(const std::filesystem::path& path) override;

    // The same, with the size a placeholder should take when the picture is missing (the size
    // of the control that shows it); a present picture keeps its own size.
    ui::Picture resource(int id, int width, int height);
    ui::Picture named(std::string_view name, int width, int height);

    const std::filesystem::path& folder() const { return m_folder; }
    // Every picture given out as a placeholder so far, by the key it was logged under ("#123",
    // "QRV_SKIN"): a test can fail when a window shows one.
    const std::set<std::string>& missing() const { return m_reported; }

private:
    // `key` names the picture in the caches and the log ("#123", "QRV_SKIN").
    ui::Picture lookup(const std::string& key, std::string_view file_name, int width, int height);

    std::filesystem::path m_folder;
    Log m_log;
    render::FontCache* m_fonts;
    std::map<std::string, ui::Picture> m_loaded;
    std::map<std::tuple<std::string, int, int>, ui::Picture> m_placeholders;
    std::set<std::string> m_reported;
    std::map<std::filesystem::path, ui::Picture> m_files;
};

}  // namespace platform::resources
