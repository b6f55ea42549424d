// The fields of the game's binary data files: 16-bit signed integers and single-precision
// floats, both little-endian, and fixed-width texts of one byte per character filled with
// blanks, packed without gaps. Read from and written to byte buffers, field by field, so that
// the layout never depends on how the compiler lays out a struct.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ports/numbers/fixed_text.h"

namespace kav {

// Raised when a read would go past the end of the data.
struct TruncatedData : std::runtime_error {
    explicit TruncatedData(const std::string& what) : std::runtime_error(what) {}
};

class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return bytes_.size() - pos_; }
    bool Has(std::size_t n) const { return Remaining() >= n; }

    int16_t Int16()
    {
        Need(2);
        const auto lo = static_cast<uint8_t>(bytes_[pos_]);
        const auto hi = static_cast<uint8_t>(bytes_[pos_ + 1]);
        pos_ += 2;
        return static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
    }

    float Single()
    {
        Need(4);
        uint32_t bits = 0;
        for (int i = 3; i >= 0; --i) bits = (bits << 8) | static_cast<uint8_t>(bytes_[pos_ + i]);
        pos_ += 4;
        return std::bit_cast<float>(bits);
    }

    // The whole width is taken as stored, blanks and all.
    template <std::size_t N>
    FixedText<N> Text()
    {
        Need(N);
        FixedText<N> t(bytes_.substr(pos_, N));
        pos_ += N;
        return t;
    }

private:
    void Need(std::size_t n) const
    {
        if (!Has(n)) throw TruncatedData("binary data ends at byte " + std::to_string(bytes_.size()));
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
};

class BinaryWriter {
public:
    void Int16(int16_t v)
    {
        const auto u = static_cast<uint16_t>(v);
        bytes_.push_back(static_cast<char>(u & 0xFF));
        bytes_.push_back(static_cast<char>(u >> 8));
    }

    void Single(float v)
    {
        const auto bits = std::bit_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    }

    template <std::size_t N>
    void Text(const FixedText<N>& t)
    {
        bytes_ += t.Text();
    }

    const std::string& Bytes() const { return bytes_; }
    std::string Take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

}  // namespace kav
