#include "platform/resources/resource_store.h"

#include <algorithm>

#include "platform/files/game_path.h"
#include "platform/resources/placeholder.h"

namespace platform::resources {
namespace fs = std::filesystem;

namespace {

std::string placeholder_label(const std::string& key) {
    return key.starts_with('#') ? key.substr(1) : key;
}

void report(ResourceStore::Shared& shared, const std::string& key, const std::string& why) {
    if (shared.reported.insert(key).second && shared.log) {
        shared.log("Missing picture " + key + ": " + why);
    }
}

}  // namespace

ResourceStore::ResourceStore(const fs::path& install_folder, Log log, render::FontCache* fonts,
                             std::size_t off_screen_budget)
    : m_folder(files::map_game_path(install_folder, "resources")),
      m_shared(std::make_shared<Shared>(Shared{std::move(log), fonts, {}})),
      m_budget(off_screen_budget) {}

ResourceStore::~ResourceStore() {
    // Pictures still held by somebody may be decoded later; the log and the fonts may be gone
    // by then.
    if (m_shared) {
        m_shared->log = {};
        m_shared->fonts = nullptr;
    }
}

ResourceStore::ResourceStore(ResourceStore&&) noexcept = default;
ResourceStore& ResourceStore::operator=(ResourceStore&&) noexcept = default;

ui::Picture ResourceStore::resource(int id) {
    return resource(id, 0, 0);
}

ui::Picture ResourceStore::named(std::string_view name) {
    return named(name, 0, 0);
}

ui::Picture ResourceStore::resource(int id, int width, int height) {
    std::string number = std::to_string(id);
    return lookup("#" + number, number + ".png", width, height);
}

ui::Picture ResourceStore::named(std::string_view name, int width, int height) {
    std::string key(name);
    return lookup(key, key + ".png", width, height);
}

ui::Picture ResourceStore::lookup(const std::string& key, std::string_view file_name, int width,
                                  int height) {
    if (auto it = m_loaded.find(key); it != m_loaded.end()) return it->second;

    // A name with separators in it would reach outside resources/; it is simply not found.
    bool plain = file_name.find_first_of("/\\") == std::string_view::npos;
    if (plain && !m_shared->reported.contains(key)) {
        fs::path path = files::map_game_path(m_folder, file_name);
        if (auto size = render::png_size(path)) {
            // Decoded when first drawn. Should the file break in between, the picture becomes a
            // placeholder of the size its controls were already given.
            auto read = [shared = m_shared, key, path, size = *size]() {
                auto bitmap = render::load_bitmap(path);
                if (bitmap && bitmap->width() == size.x && bitmap->height() == size.y) {
                    return std::move(*bitmap);
                }
                report(*shared, key, path.string());
                return make_placeholder(size.x, size.y, placeholder_label(key), shared->fonts);
            };
            auto picture = std::make_shared<ui::PictureData>(size->x, size->y, std::move(read));
            m_loaded.emplace(key, picture);
            m_decoded.push_back(Decoded{picture});
            return picture;
        }
        // Not a PNG: other formats are read whole at once.
        if (auto bitmap = render::load_bitmap(path)) {
            ui::Picture picture = ui::make_picture(std::move(*bitmap));
            m_loaded.emplace(key, picture);
            return picture;
        }
        report(*m_shared, key, path.string());
    } else if (!plain) {
        report(*m_shared, key, "not a plain name");
    }
    return placeholder(key, width, height);
}

ui::Picture ResourceStore::placeholder(const std::string& key, int width, int height) {
    auto placeholder_key = std::make_tuple(key, width, height);
    if (auto it = m_placeholders.find(placeholder_key); it != m_placeholders.end()) {
        return it->second;
    }
    ui::Picture made =
        ui::make_picture(make_placeholder(width, height, placeholder_label(key), m_shared->fonts));
    m_placeholders.emplace(placeholder_key, made);
    return made;
}

ui::Picture ResourceStore::file(const fs::path& path) {
    fs::path key = path.lexically_normal();
    if (auto it = m_files.find(key); it != m_files.end()) return it->second;
    auto bitmap = render::load_bitmap(key);
    if (!bitmap) return nullptr;  // not cached: the file may appear later (a new save, say)
    ui::Picture picture = ui::make_picture(std::move(*bitmap));
    m_files.emplace(std::move(key), picture);
    return picture;
}

void ResourceStore::frame_shown() {
    ++m_frame;
    // A picture asked for its pixels since the last frame is on the screen; of the others, the
    // ones drawn most lately stay while they fit in the budget.
    std::vector<Decoded*> off_screen;
    for (Decoded& d : m_decoded) {
        if (d.picture->uses() != d.uses_seen) {
            d.uses_seen = d.picture->uses();
            d.last_frame = m_frame;
        } else if (d.picture->in_memory()) {
            off_screen.push_back(&d);
        }
    }
    std::sort(off_screen.begin(), off_screen.end(),
              [](const Decoded* a, const Decoded* b) { return a->last_frame > b->last_frame; });
    std::size_t kept = 0;
    for (Decoded* d : off_screen) {
        const std::size_t bytes = d->picture->bytes();
        if (kept + bytes <= m_budget) {
            kept += bytes;
        } else {
            d->picture->release_pixels();
        }
    }
}

std::size_t ResourceStore::bytes_in_memory() const {
    std::size_t total = 0;
    for (const auto& [key, picture] : m_loaded) total += picture->bytes();
    for (const auto& [key, picture] : m_placeholders) total += picture->bytes();
    for (const auto& [key, picture] : m_files) total += picture->bytes();
    return total;
}

}  // namespace platform::resources
