#include "wav.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace varnmoor::sounds {

namespace {

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void put_u16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put_tag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

std::uint32_t get_u32(const std::vector<std::uint8_t>& in, std::size_t at) {
    if (at + 4 > in.size()) throw std::runtime_error("file ends inside a header");
    return static_cast<std::uint32_t>(in[at]) | (static_cast<std::uint32_t>(in[at + 1]) << 8) |
           (static_cast<std::uint32_t>(in[at + 2]) << 16) |
           (static_cast<std::uint32_t>(in[at + 3]) << 24);
}

std::uint16_t get_u16(const std::vector<std::uint8_t>& in, std::size_t at) {
    if (at + 2 > in.size()) throw std::runtime_error("file ends inside a header");
    return static_cast<std::uint16_t>(in[at] | (in[at + 1] << 8));
}

bool tag_is(const std::vector<std::uint8_t>& in, std::size_t at, const char* tag) {
    if (at + 4 > in.size()) return false;
    for (int i = 0; i < 4; ++i) {
        if (in[at + static_cast<std::size_t>(i)] != static_cast<std::uint8_t>(tag[i])) return false;
    }
    return true;
}

}  // namespace

void write_wav(const std::filesystem::path& path, const WavData& wav) {
    if (wav.channels < 1 || wav.sample_rate < 1) throw std::runtime_error("bad wave format");
    const auto data_bytes = static_cast<std::uint32_t>(wav.samples.size() * 2);
    const auto block = static_cast<std::uint16_t>(wav.channels * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + data_bytes);
    put_tag(out, "RIFF");
    put_u32(out, 36 + data_bytes);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put_u32(out, 16);
    put_u16(out, 1);  // PCM
    put_u16(out, static_cast<std::uint16_t>(wav.channels));
    put_u32(out, static_cast<std::uint32_t>(wav.sample_rate));
    put_u32(out, static_cast<std::uint32_t>(wav.sample_rate) * block);
    put_u16(out, block);
    put_u16(out, 16);
    put_tag(out, "data");
    put_u32(out, data_bytes);
    for (std::int16_t s : wav.samples) put_u16(out, static_cast<std::uint16_t>(s));

    // Written beside the target and renamed over it, so an interrupted build never leaves half
    // a file that a later build would take for finished.
    auto temp = path;
    temp += ".part";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        if (!file) throw std::runtime_error("cannot write " + temp.string());
        file.write(reinterpret_cast<const char*>(out.data()),
                   static_cast<std::streamsize>(out.size()));
        if (!file) throw std::runtime_error("cannot write " + temp.string());
    }
    std::filesystem::rename(temp, path);
}

WavData parse_wav(const std::vector<std::uint8_t>& in) {
    if (!tag_is(in, 0, "RIFF") || !tag_is(in, 8, "WAVE")) {
        throw std::runtime_error("not a RIFF/WAVE file");
    }
    if (get_u32(in, 4) + 8 > in.size()) throw std::runtime_error("RIFF size beyond end of file");
    WavData wav;
    bool have_format = false;
    std::size_t at = 12;
    while (at + 8 <= in.size()) {
        const std::uint32_t size = get_u32(in, at + 4);
        const std::size_t body = at + 8;
        if (body + size > in.size()) throw std::runtime_error("chunk runs past end of file");
        if (tag_is(in, at, "fmt ")) {
            if (size < 16) throw std::runtime_error("fmt chunk too short");
            if (get_u16(in, body) != 1) throw std::runtime_error("not PCM");
            wav.channels = get_u16(in, body + 2);
            wav.sample_rate = static_cast<int>(get_u32(in, body + 4));
            const std::uint32_t byte_rate = get_u32(in, body + 8);
            const std::uint16_t block = get_u16(in, body + 12);
            wav.bits_per_sample = get_u16(in, body + 14);
            if (wav.bits_per_sample != 16) throw std::runtime_error("not 16-bit");
            if (wav.channels < 1 || block != wav.channels * 2 ||
                byte_rate != static_cast<std::uint32_t>(wav.sample_rate) * block) {
                throw std::runtime_error("inconsistent fmt chunk");
            }
            have_format = true;
        } else if (tag_is(in, at, "data")) {
            if (!have_format) throw std::runtime_error("data chunk before fmt chunk");
            if (size % (2U * static_cast<std::uint32_t>(wav.channels)) != 0) {
                throw std::runtime_error("data chunk is not whole frames");
            }
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i) {
                wav.samples[i] = static_cast<std::int16_t>(get_u16(in, body + 2 * i));
            }
            return wav;
        }
        at = body + size + (size & 1U);  // chunks are padded to even sizes
    }
    throw std::runtime_error(have_format ? "no data chunk" : "no fmt chunk");
}

WavData read_wav(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path.string());
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                    std::istreambuf_iterator<char>());
    return parse_wav(bytes);
}

}  // namespace varnmoor::sounds
