#include "platform/ui/dir_list.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "platform/files/cp1252.h"
#include "platform/ui/classic_look.h"
#include "platform/ui/keys.h"

namespace platform::ui {

namespace fs = std::filesystem;
using render::Rect;

namespace {

constexpr int kIndent = 9;
constexpr int kIconWidth = 16;
constexpr render::Color kFolder = render::rgb(255, 255, 160);
constexpr render::Color kFolderEdge = render::rgb(128, 128, 0);

// A small folder: a tab on the left of its top edge; an open one shows its lid tilted back.
void folder_icon(render::Canvas& canvas, int x, int y, bool open) {
    canvas.fill_rect({x + 1, y, 5, 2}, kFolderEdge);
    canvas.fill_rect({x, y + 2, 13, 8}, kFolderEdge);
    canvas.fill_rect({x + 1, y + 3, 11, 6}, kFolder);
    if (open) {
        // The front face drawn lower and wider, leaving the inside of the folder dark.
        canvas.fill_rect({x + 1, y + 3, 11, 2}, look::kShadow);
        canvas.fill_polygon(
            std::array<render::Point, 4>{
                {{x + 3, y + 5}, {x + 15, y + 5}, {x + 12, y + 10}, {x, y + 10}}},
            kFolderEdge);
        canvas.fill_polygon(
            std::array<render::Point, 4>{
                {{x + 4, y + 6}, {x + 13, y + 6}, {x + 11, y + 9}, {x + 2, y + 9}}},
            kFolder);
    }
}

}  // namespace

DirListBox::DirListBox(Form* form, std::string name) : ListBox(form, std::move(name)) {}

namespace {
// An absolute, normal spelling without a trailing separator; empty when it is no folder.
std::string normal_folder(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(path), ec).lexically_normal();
    if (ec || !fs::is_directory(p, ec)) return {};
    std::string normal = p.string();
    while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
    return normal;
}
}  // namespace

void DirListBox::set_root(const std::string& root, std::string label) {
    m_root = normal_folder(root);
    m_root_label = std::move(label);
    rebuild();
}

void DirListBox::Path(const std::string& path) {
    std::string normal = normal_folder(path);
    if (normal.empty()) return;
    bool changed = normal != m_path;
    m_path = std::move(normal);
    rebuild();
    if (changed && Change) Change();
}

void DirListBox::Refresh() {
    rebuild();
}

const std::string& DirListBox::row_path(int index) const {
    static const std::string kNone;
    return index >= 0 && index < int(m_row_paths.size()) ? m_row_paths[size_t(index)] : kNone;
}

void DirListBox::rebuild() {
    // Plain list calls: the row changes here are not the player's and raise no Click.
    Clear();
    m_row_paths.clear();
    m_levels.clear();
    if (m_path.empty()) return;
    fs::path p(m_path);
    std::vector<fs::path> chain;
    bool rooted = !m_root.empty() && (m_path == m_root || m_root == "/" ||
                                      m_path.compare(0, m_root.size() + 1, m_root + "/") == 0);
    for (fs::path at = p;; at = at.parent_path()) {
        chain.push_back(at);
        if (at == at.parent_path() || at.empty() || (rooted && at.string() == m_root)) break;
    }
    std::reverse(chain.begin(), chain.end());
    int level = 0;
    for (const fs::path& at : chain) {
        std::string label =
            files::utf8_to_cp1252(at.has_filename() ? at.filename().string() : at.string());
        if (level == 0 && rooted && !m_root_label.empty()) label = m_root_label;
        AddItem(std::move(label));
        m_row_paths.push_back(at.string());
        m_levels.push_back(level++);
    }
    m_path_row = ListCount() - 1;
    std::vector<std::pair<std::string, std::string>> subs;  // (label, path)
    std::error_code ec;
    for (fs::directory_iterator it(p, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code type_ec;
        if (!it->is_directory(type_ec)) continue;
        std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') continue;
        subs.emplace_back(files::utf8_to_cp1252(name), it->path().string());
    }
    std::sort(subs.begin(), subs.end(),
              [](const auto& a, const auto& b) { return list_text_less(a.first, b.first); });
    for (auto& [label, full] : subs) {
        AddItem(label);
        m_row_paths.push_back(full);
        m_levels.push_back(level);
    }
    // Quietly put the current row on Path: a list of folders is not a choice yet.
    select_quietly(m_path_row);
}

void DirListBox::on_dbl_click() {
    int row = ListIndex();
    ListBox::on_dbl_click();
    // The handler may have moved the list itself.
    if (row >= 0 && row == ListIndex() && row != m_path_row) Path(std::string(row_path(row)));
}

void DirListBox::on_key_down(int& key, int shift) {
    if (key == vk::Return) {
        int row = ListIndex();
        if (row >= 0 && row != m_path_row) Path(std::string(row_path(row)));
        return;
    }
    ListBox::on_key_down(key, shift);
}

void DirListBox::paint_row(render::Canvas& canvas, PaintContext& ctx, int index, Rect row,
                           render::Color ink) {
    int level = index < int(m_levels.size()) ? m_levels[size_t(index)] : 0;
    int x = row.x + 2 + level * kIndent;
    folder_icon(canvas, x, row.y + (row.h - 11) / 2, index <= m_path_row);
    paint_columns(canvas, ctx, List(index), x + kIconWidth + 3, row.y, ink);
}

std::unique_ptr<Control> DirListBox::clone(Form* form, std::string name) const {
    auto copy = std::make_unique<DirListBox>(form, std::move(name));
    copy_base_to(*copy);
    copy->Font(Font());
    copy->ForeColor(ForeColor());
    copy->BackColor(BackColor());
    copy->Path(m_path);
    return copy;
}

}  // namespace platform::ui
