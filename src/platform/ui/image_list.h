// ImageList: numbered pictures kept for other controls to show; never drawn itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/pictures.h"

namespace platform::ui {

class ListImage {
public:
    ListImage() = default;
    ListImage(ui::Picture picture, std::string key)
        : m_picture(std::move(picture)), m_key(std::move(key)) {}
    const ui::Picture& Picture() const { return m_picture; }
    const std::string& Key() const { return m_key; }

private:
    ui::Picture m_picture;
    std::string m_key;
};

// The pictures of an image list, numbered from 1 as the game counts them.
class ListImages {
public:
    // An index outside 1..Count() gives an image without a picture.
    const ListImage& operator()(int index) const;
    // The first image with this key, or an image without a picture.
    const ListImage& operator()(std::string_view key) const;
    int Count() const { return int(m_images.size()); }
    // Appends a picture and returns its number.
    int Add(ui::Picture picture, std::string key = {});
    void Remove(int index);
    void Clear() { m_images.clear(); }

private:
    std::vector<ListImage> m_images;
};

class ImageList : public Control {
public:
    ImageList(Form* form, std::string name) : Control(form, std::move(name)) {}

    ui::ListImages& ListImages() { return m_images; }
    const ui::ListImages& ListImages() const { return m_images; }
    const ListImage& ListImages(int index) const { return m_images(index); }
    const ListImage& ListImages(std::string_view key) const { return m_images(key); }

    bool is_invisible_at_run_time() const override { return true; }
    bool hit_test(int, int) const override { return false; }
    std::unique_ptr<Control> clone(Form* form, std::string name) const override;

private:
    ui::ListImages m_images;
};

}  // namespace platform::ui
