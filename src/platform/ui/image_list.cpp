#include "platform/ui/image_list.h"

namespace platform::ui {

namespace {
const ListImage kNoImage;
}

const ListImage& ListImages::operator()(int index) const {
    return index >= 1 && index <= Count() ? m_images[size_t(index - 1)] : kNoImage;
}

const ListImage& ListImages::operator()(std::string_view key) const {
    for (const ListImage& image : m_images)
        if (image.Key() == key) return image;
    return kNoImage;
}

int ListImages::Add(ui::Picture picture, std::string key) {
    m_images.emplace_back(std::move(picture), std::move(key));
    return Count();
}

void ListImages::Remove(int index) {
    if (index >= 1 && index <= Count()) m_images.erase(m_images.begin() + (index - 1));
}

std::unique_ptr<Control> ImageList::clone(Form* form, std::string name) const {
    auto copy = std::make_unique<ImageList>(form, std::move(name));
    copy_base_to(*copy);
    copy->m_images = m_images;
    return copy;
}

}  // namespace platform::ui
