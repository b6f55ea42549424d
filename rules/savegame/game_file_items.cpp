// Reading and writing the single items of a game file (see game_file_items.h).
#include "rules/savegame/game_file_items.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "ports/numbers/numeric.h"

namespace kav {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
// A comma ends an item within its line; a CR or LF ends both the item and the line, which NextText
// counts in line_.
bool EndsItem(char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

}  // namespace

// Trims blanks, then copies the item into `form` one piece at a time and rejects anything left
// over. For example, " +1.5D3 " becomes "1.5e3" and reads as 1500, while "5x", "1e" and "." are no
// number.
NumberItem ParseNumberItem(std::string_view item)
{
    std::string_view s = item;
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);

    // Copied into the one form the standard conversion takes: no "+", "e" for the exponent.
    std::string form;
    std::size_t i = 0;
    // Appends the digits at i to `form` and returns how many there were, so a caller can tell
    // whether a part was present at all.
    auto digitsInto = [&]() {
        std::size_t count = 0;
        while (i < s.size() && IsDigit(s[i])) {
            form += s[i++];
            ++count;
        }
        return count;
    };
    // A leading "+" is dropped and a "-" kept, because `form` must be in the only shape
    // std::from_chars takes.
    auto signInto = [&]() {
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            if (s[i] == '-') form += '-';
            ++i;
        }
    };

    signInto();
    std::size_t mantissaDigits = digitsInto();
    if (i < s.size() && s[i] == '.') {
        form += s[i++];
        mantissaDigits += digitsInto();
    }
    // At least one digit is needed on either side of the point: ".5" and "5." are numbers, "-" or
    // "." alone is not.
    if (mantissaDigits == 0) return {};
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        form += 'e';
        ++i;
        signInto();
        if (digitsInto() == 0) return {};
    }
    if (i != s.size()) return {};

    NumberItem result;
    auto [end, ec] = std::from_chars(form.data(), form.data() + form.size(), result.value);
    // A value beyond double's range, such as "1e400", is kept apart from no number so that the
    // reader can fail instead of reading 0.
    if (ec == std::errc::result_out_of_range) return {NumberItem::TooLarge, 0.0};
    if (ec != std::errc() || end != form.data() + form.size()) return {};
    result.kind = NumberItem::Number;
    return result;
}

// --- Reader ---

void GameFileItemReader::Fail(std::string_view why) { Fail(why, itemLine_); }

// Only the first error is kept; later calls change nothing. items_ already counts the item being
// read, so the message names it.
void GameFileItemReader::Fail(std::string_view why, long long line)
{
    if (!error_.empty()) return;
    error_ = "item " + std::to_string(items_) + ": " + std::string(why);
    errorLine_ = line;
}

long long GameFileItemReader::FileLineOfRecord(long long layoutLine) const
{
    // layoutLine counts from 1, and a line that was never begun gives 0.
    if (layoutLine < 1 || layoutLine > static_cast<long long>(recordLines_.size())) return 0;
    return recordLines_[static_cast<std::size_t>(layoutLine - 1)];
}

bool GameFileItemReader::NextText(std::string& text)
{
    if (Failed()) return false;
    while (pos_ < bytes_.size() && bytes_[pos_] == ' ') ++pos_;
    ++items_;
    // recordStart_ says whether the layout began a new record with this item, and itemEndedLine_
    // whether the file began a new line; the two should agree. Only the first disagreement is
    // noted, and the first item is not checked.
    if (misfitLine_ == 0 && items_ > 1 && recordStart_ != itemEndedLine_) {
        // A new record that starts on the line of the last one: that line has an item too many.
        // An item of the same record on a new line: the last line has one too few.
        misfitLine_ = itemLine_;
    }
    itemLine_ = line_;
    itemEndedLine_ = false;
    if (recordStart_) {
        recordLines_.push_back(line_);
        recordStart_ = false;
    }
    // After a trailing comma there is still one empty item at the very end, so only a missing
    // comma means the file ran out.
    if (pos_ >= bytes_.size() && !afterComma_) {
        // Told at the file's last line, not at the one after its final line end.
        const bool endsWithLineEnd = !bytes_.empty() && (bytes_.back() == '\n' || bytes_.back() == '\r');
        Fail("the file ends before this item", std::max(1LL, line_ - (endsWithLineEnd ? 1 : 0)));
        return false;
    }
    afterComma_ = false;

    if (pos_ < bytes_.size() && bytes_[pos_] == '"') {
        // A quoted text runs to the closing quote; a line end ends it as well. What stands
        // between the closing quote and the end of the item is dropped.
        std::size_t start = ++pos_;
        while (pos_ < bytes_.size() && bytes_[pos_] != '"' && bytes_[pos_] != '\r' && bytes_[pos_] != '\n') {
            ++pos_;
        }
        text.assign(bytes_.substr(start, pos_ - start));
        while (pos_ < bytes_.size() && !EndsItem(bytes_[pos_])) ++pos_;
    } else {
        std::size_t start = pos_;
        while (pos_ < bytes_.size() && !EndsItem(bytes_[pos_])) ++pos_;
        text = Trim(bytes_.substr(start, pos_ - start));
    }

    // At the end of the bytes nothing is consumed and line_ stays as it is.
    if (pos_ < bytes_.size()) {
        char end = bytes_[pos_++];
        if (end == ',') {
            afterComma_ = true;
        } else {
            ++line_;
            itemEndedLine_ = true;
            if (end == '\r' && pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;  // CR LF is one line end
        }
    }
    return true;
}

// Only a number too large for a double fails here; text that is no number gives 0.
bool GameFileItemReader::NextNumber(double& value)
{
    std::string text;
    if (!NextText(text)) return false;
    NumberItem n = ParseNumberItem(text);
    if (n.kind == NumberItem::TooLarge) {
        Fail("the number is out of range");
        return false;
    }
    value = n.value;  // no number reads as 0
    return true;
}

void GameFileItemReader::Item(int16_t& v)
{
    double value = 0;
    if (!NextNumber(value)) return;
    // A value that TryStore16 does not store fails the read and leaves v as it was.
    if (auto stored = TryStore16(value)) {
        v = *stored;
    } else {
        Fail("the number does not fit a 16-bit field");
    }
}

void GameFileItemReader::Item(int32_t& v)
{
    double value = 0;
    if (!NextNumber(value)) return;
    double rounded = RoundHalfEven(value);
    // The check uses the rounded value against the bounds of int32_t, so the cast below always has
    // a value in range.
    if (rounded < -2147483648.0 || rounded > 2147483647.0) {
        Fail("the number does not fit a 32-bit field");
        return;
    }
    v = static_cast<int32_t>(rounded);
}

void GameFileItemReader::Item(float& v)
{
    double value = 0;
    if (!NextNumber(value)) return;
    // A value beyond FLT_MAX fails instead of becoming infinity in the float.
    if (std::fabs(value) > FLT_MAX) {
        Fail("the number does not fit a single-precision field");
        return;
    }
    v = static_cast<float>(value);
}

void GameFileItemReader::Item(std::string& v)
{
    std::string text;
    if (NextText(text)) v = std::move(text);
}

void GameFileItemReader::Item(std::optional<int16_t>& v)
{
    std::string text;
    if (!NextText(text)) return;
    // A blank item is the writer's form of no value.
    if (Trim(text).empty()) {
        v.reset();
        return;
    }
    NumberItem n = ParseNumberItem(text);
    std::optional<int16_t> stored = n.kind == NumberItem::TooLarge ? std::nullopt : TryStore16(n.value);
    if (!stored) {
        Fail("the number does not fit a 16-bit field");
        return;
    }
    v = *stored;
}

bool GameFileItemReader::CheckCount(long long count, std::size_t minBytesPerRecord, std::string_view what)
{
    if (Failed()) return false;
    if (count < 0) {
        Fail(std::string(what) + " is negative");
        return false;
    }
    std::size_t left = bytes_.size() - pos_;
    // Dividing the bytes left, not multiplying the count, avoids overflow. For example, 100 bytes
    // left at 4 bytes a record allow a count of up to 25.
    if (static_cast<unsigned long long>(count) > left / minBytesPerRecord) {
        Fail(std::string(what) + " is more than the rest of the file holds");
        return false;
    }
    return true;
}

void GameFileItemReader::ExpectEnd()
{
    if (Failed()) return;
    std::size_t p = pos_;
    while (p < bytes_.size() && (bytes_[p] == ' ' || bytes_[p] == '\r' || bytes_[p] == '\n')) ++p;
    // A trailing comma counts as one more item, even when only blanks follow it.
    if (afterComma_ || p < bytes_.size()) {
        ++items_;
        long long line = line_;
        // Each LF and each CR not followed by LF starts a new line, so the error names the line
        // that holds the extra item.
        for (std::size_t q = pos_; q < p; ++q)
            if (bytes_[q] == '\n' || (bytes_[q] == '\r' && (q + 1 >= p || bytes_[q + 1] != '\n'))) ++line;
        Fail("more items follow the end of the campaign", line);
    }
}

// --- Writer ---

void GameFileItemWriter::Separate()
{
    // Every item but the first on a line gets a comma before it.
    if (lineStarted_) bytes_ += ',';
    lineStarted_ = true;
}

void GameFileItemWriter::Number(const std::string& digits)
{
    Separate();
    bytes_ += digits;
}

void GameFileItemWriter::Item(float v)
{
    Number(StrTrim(v));
}

void GameFileItemWriter::Item(const std::optional<int16_t>& v)
{
    Separate();
    // No value writes nothing between the commas. The reader's blank-item case reads this back as
    // no value.
    if (v) bytes_ += std::to_string(*v);
}

namespace {

// Replaces characters one for one, so the text keeps its length.
std::string SafeText(std::string_view text)
{
    std::string safe(text);
    for (char& c : safe) {
        if (c == '"') {
            c = '\'';
        } else if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return safe;
}

}  // namespace

// Made safe first, so that a line end at either end is trimmed like the blank it becomes.
std::string QuotedItem(std::string_view text, bool trim)
{
    const std::string safe = trim ? Trim(SafeText(text)) : SafeText(text);
    return '"' + safe + '"';
}

void GameFileItemWriter::Quoted(std::string_view text)
{
    Separate();
    bytes_ += QuotedItem(text, false);
}

void GameFileItemWriter::QuotedTrimmed(std::string_view text)
{
    Separate();
    bytes_ += QuotedItem(text, true);
}

void GameFileItemWriter::EndLine()
{
    // The next item starts a fresh line without a leading comma.
    bytes_ += "\r\n";
    lineStarted_ = false;
}

}  // namespace kav
