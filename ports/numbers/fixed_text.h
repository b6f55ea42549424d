// Text as the game's files hold it: Windows-1252 bytes in std::string, and fixed-length
// fields that pad with blanks and cut what is too long.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kav {

std::string Trim(std::string_view s);   // leading and trailing blanks removed
std::string RTrim(std::string_view s);  // trailing blanks removed
std::string LTrim(std::string_view s);  // leading blanks removed

template <std::size_t N>
class FixedText {
public:
    static constexpr std::size_t Length = N;

    FixedText() { chars_.fill(' '); }
    FixedText(std::string_view s) { Assign(s); }  // NOLINT: assigning a text is the common case
    FixedText& operator=(std::string_view s)
    {
        Assign(s);
        return *this;
    }

    // Pads with blanks to N characters, cutting what is longer.
    void Assign(std::string_view s)
    {
        chars_.fill(' ');
        for (std::size_t i = 0; i < N && i < s.size(); ++i) chars_[i] = s[i];
    }

    std::string Text() const { return std::string(chars_.data(), N); }  // all N characters
    std::string Trimmed() const { return Trim(std::string_view(chars_.data(), N)); }
    std::string RTrimmed() const { return RTrim(std::string_view(chars_.data(), N)); }
    bool IsBlank() const { return Trimmed().empty(); }

    char operator[](std::size_t i) const { return chars_.at(i); }
    bool operator==(const FixedText& o) const { return chars_ == o.chars_; }

private:
    std::array<char, N> chars_;
};

}  // namespace kav
