#include "platform/resources/resource_store.h"

#include "platform/files/game_path.h"
#include "platform/resources/placeholder.h"

namespace platform::resources {
namespace fs = std::filesystem;

ResourceStore::ResourceStore(const fs::path& install_folder, Log log, render::FontCache* fonts)
    : m_folder(files::map_game_path(install_folder, "resources")),
      m_log(std::move(log)),
      m_fonts(fonts) {}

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
    if (plain && !m_reported.contains(key)) {
        fs::path path = files::map_game_path(m_folder, file_name);
        if (auto bitmap = render::load_bitmap(path)) {
            ui::Picture picture = std::make_shared<const render::Bitmap>(std::move(*bitmap));
            m_loaded.emplace(key, picture);
            return picture;
        }
        m_reported.insert(key);
        if (m_log) m_log("Missing picture " + key + ": " + path.string());
    } else if (!plain && m_reported.insert(key).second && m_log) {
        m_log("Missing picture " + key + ": not a plain name");
    }

    auto placeholder_key = std::make_tuple(key, width, height);
    if (auto it = m_placeholders.find(placeholder_key); it != m_placeholders.end()) {
        return it->second;
    }
    std::string label = key.starts_with('#') ? key.substr(1) : key;
    ui::Picture placeholder =
        std::make_shared<const render::Bitmap>(make_placeholder(width, height, label, m_fonts));
    m_placeholders.emplace(placeholder_key, placeholder);
    return placeholder;
}

ui::Picture ResourceStore::file(const fs::path& path) {
    fs::path key = path.lexically_normal();
    if (auto it = m_files.find(key); it != m_files.end()) return it->second;
    auto bitmap = render::load_bitmap(key);
    if (!bitmap) return nullptr;  // not cached: the file may appear later (a new save, say)
    ui::Picture picture = std::make_shared<const render::Bitmap>(std::move(*bitmap));
    m_files.emplace(std::move(key), picture);
    return picture;
}

}  // namespace platform::resources
