#include "platform/ui/drive_list.h"

namespace platform::ui {

namespace {
// Whether `path` is `root` or lies inside it.
bool inside(const std::string& path, const std::string& root) {
    if (root.empty() || path.compare(0, root.size(), root) != 0) return false;
    return path.size() == root.size() || root.back() == '/' || path[root.size()] == '/';
}
}  // namespace

DriveListBox::DriveListBox(Form* form, std::string name) : ComboBox(form, std::move(name)) {
    Style(kComboDropDownList);
}

void DriveListBox::set_roots(std::vector<std::pair<std::string, std::string>> roots) {
    m_roots = std::move(roots);
    m_reported = -1;
    Clear();
    for (const auto& root : m_roots) AddItem(root.first);
}

const std::string& DriveListBox::Drive() const {
    static const std::string kNone;
    int i = ListIndex();
    return i >= 0 && i < int(m_roots.size()) ? m_roots[size_t(i)].second : kNone;
}

void DriveListBox::Drive(const std::string& drive) {
    int best = -1;
    size_t best_len = 0;
    for (size_t i = 0; i < m_roots.size(); ++i) {
        const auto& [label, path] = m_roots[i];
        if (drive == label || drive == path) {
            best = int(i);
            break;
        }
        if (inside(drive, path) && path.size() >= best_len) {
            best = int(i);
            best_len = path.size();
        }
    }
    if (best >= 0) ListIndex(best);
}

void DriveListBox::selection_changed() {
    if (ListIndex() == m_reported) return;
    m_reported = ListIndex();
    if (Change) Change();
}

std::unique_ptr<Control> DriveListBox::clone(Form* form, std::string name) const {
    auto copy = std::make_unique<DriveListBox>(form, std::move(name));
    copy_base_to(*copy);
    copy_combo_to(*copy);
    copy->m_roots = m_roots;
    return copy;
}

}  // namespace platform::ui
