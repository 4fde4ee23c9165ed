// The pictures of the install folder's resources/: numbered bitmaps, named pictures, files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/render/font.h"
#include "platform/ui/pictures.h"

namespace platform::resources {

// Reads `<install>/resources/<number>.png` and `<install>/resources/<name>.png` (names matched
// ignoring case; the skin is "QRV_SKIN") and picture files by path. Asking for a picture reads
// only its size; its pixels are decoded when it is first drawn, and the one picture is shared by
// everything showing it. After each frame the store keeps the pixels of the pictures on the
// screen and, of the others, those drawn most lately up to a budget (the likely next ones, such
// as the other map scale or a window's background); the rest are let go and decoded again when
// next drawn. A missing numbered or named picture comes back as a placeholder and is reported
// through the log callback once, however often it is asked for.
class ResourceStore : public ui::PictureSource {
public:
    using Log = std::function<void(const std::string&)>;

    // How many bytes of decoded pixels off the screen are kept: room for the close map, the
    // other scale and a full-screen background, so that switching among them reads nothing.
    static constexpr std::size_t kOffScreenBudget = 24u << 20;

    // `fonts` (optional, not owned, must outlive the store) prints names onto placeholders.
    explicit ResourceStore(const std::filesystem::path& install_folder, Log log = {},
                           render::FontCache* fonts = nullptr,
                           std::size_t off_screen_budget = kOffScreenBudget);
    ~ResourceStore() override;
    ResourceStore(ResourceStore&&) noexcept;
    ResourceStore& operator=(ResourceStore&&) noexcept;
    ResourceStore(const ResourceStore&) = delete;
    ResourceStore& operator=(const ResourceStore&) = delete;

    ui::Picture resource(int id) override;
    ui::Picture named(std::string_view name) override;
    ui::Picture file(const std::filesystem::path& path) override;
    void frame_shown() override;

    // The same, with the size a placeholder should take when the picture is missing (the size
    // of the control that shows it); a present picture keeps its own size.
    ui::Picture resource(int id, int width, int height);
    ui::Picture named(std::string_view name, int width, int height);

    const std::filesystem::path& folder() const { return m_folder; }
    // Bytes of decoded pixels the store's pictures hold now.
    std::size_t bytes_in_memory() const;

    // What pictures read from files need after the store asked for them: the log, the fonts for
    // placeholders, and which pictures were reported. Pictures may outlive the store, which then
    // takes the log and fonts away.
    struct Shared {
        Log log;
        render::FontCache* fonts = nullptr;
        std::set<std::string> reported;
    };

    // Every picture given out as a placeholder so far, by the key it was logged under ("#123",
    // "QRV_SKIN"), a picture whose file broke when first drawn included: a test can fail when a
    // window shows one.
    const std::set<std::string>& missing() const { return m_shared->reported; }

private:
    // `key` names the picture in the caches and the log ("#123", "QRV_SKIN").
    ui::Picture lookup(const std::string& key, std::string_view file_name, int width, int height);
    ui::Picture placeholder(const std::string& key, int width, int height);

    // A picture decoded on demand, and when it was last seen drawn.
    struct Decoded {
        std::shared_ptr<ui::PictureData> picture;
        std::uint64_t uses_seen = 0;
        std::uint64_t last_frame = 0;
    };

    std::filesystem::path m_folder;
    std::shared_ptr<Shared> m_shared;
    std::size_t m_budget;
    std::uint64_t m_frame = 0;
    std::map<std::string, ui::Picture> m_loaded;
    std::vector<Decoded> m_decoded;
    std::map<std::tuple<std::string, int, int>, ui::Picture> m_placeholders;
    std::map<std::filesystem::path, ui::Picture> m_files;
};

}  // namespace platform::resources
