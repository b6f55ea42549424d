// The items of a game file: comma-separated numbers and quoted texts on CR LF lines, in
// Windows-1252. The reader takes the items back one at a time and notes the first read error;
// the writer puts them down in exactly the form the game has always written them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ports/numbers/fixed_text.h"

namespace kav {

// What a number item holds: a number, no number at all (which reads as 0), or a number too
// large for any field.
struct NumberItem {
    enum Kind { Number, NoNumber, TooLarge } kind = NoNumber;
    double value = 0.0;
};

// Reads a number item as written in the file: an optional sign, digits with "." as the
// decimal point, an optional exponent (e or d). Anything else, the empty item included, is no
// number.
NumberItem ParseNumberItem(std::string_view item);

// Reads a game file item by item. Line ends carry no meaning for what is read: a record is simply
// the next items. They do tell where a damaged file went wrong: the game writes each line of the
// file's layout on a line of its own, so a record whose items run on to the next line has lost
// one, and one that goes on after its last item has one too many; every item after it is read a
// place out, and the file is found wrong only further on. The reader notes the first such line.
// After the first read error every further read leaves its field alone, and Failed() tells the
// loader that the file is not a whole campaign.
class GameFileItemReader {
public:
    // The reader keeps a view of the bytes, so they must outlive it: a temporary text would be
    // gone before the first item is read, and is refused.
    explicit GameFileItemReader(std::string_view bytes) : bytes_(bytes) {}
    explicit GameFileItemReader(const char* bytes) : bytes_(bytes) {}
    GameFileItemReader(std::string&&) = delete;
    GameFileItemReader(const std::string&&) = delete;

    void Item(int16_t& v);
    void Item(int32_t& v);
    void Item(float& v);
    void Item(std::string& v);
    // A number, or no value for an empty item.
    void Item(std::optional<int16_t>& v);
    // A fixed-length text is cut or padded to its length.
    template <std::size_t N>
    void Item(FixedText<N>& v)
    {
        std::string text;
        if (NextText(text)) v = text;
    }

    // The writer's two forms of a text read back alike.
    template <class T>
    void FullWidth(T& v)
    {
        Item(v);
    }
    template <class T>
    void Trimmed(T& v)
    {
        Item(v);
    }
    // The end of one line of the file's layout: the next item begins the next record.
    void EndLine() { recordStart_ = true; }
    void Section(int) {}

    // A count read from the file must be a possible number of records: not negative, and not
    // more than the rest of the file could hold at `minBytesPerRecord` bytes a record.
    bool CheckCount(long long count, std::size_t minBytesPerRecord, std::string_view what);

    // Called after the last item: only blanks and line ends may follow it.
    void ExpectEnd();

    bool Failed() const { return !error_.empty(); }
    // The first read error, naming the item ("item 812: ..."); empty when there was none.
    const std::string& Error() const { return error_; }
    // The line of the file (from 1) where the first read error was found; 0 when there was none.
    long long ErrorLine() const { return errorLine_; }
    // The line of the file on which line `layoutLine` (from 1) of the file's layout began, for a
    // record found wrong after it was read; 0 when the reader did not get that far.
    long long FileLineOfRecord(long long layoutLine) const;
    // The first line of the file whose items do not end where its line of the layout ends (an
    // item missing or one too many); 0 when every line read so far fits.
    long long FirstMisfitLine() const { return misfitLine_; }

private:
    // The next item's characters, blanks trimmed from an unquoted item. False once an error
    // has occurred or when the file has ended.
    bool NextText(std::string& text);
    bool NextNumber(double& value);
    void Fail(std::string_view why);
    void Fail(std::string_view why, long long line);

    std::string_view bytes_;
    std::size_t pos_ = 0;
    long long items_ = 0;
    // The previous item ended with a comma, so another item follows even at the very end.
    bool afterComma_ = false;
    std::string error_;
    long long errorLine_ = 0;
    long long line_ = 1;      // the line of the file that pos_ lies on
    long long itemLine_ = 1;  // the line the latest item began on
    bool recordStart_ = true;
    bool itemEndedLine_ = false;  // the latest item was ended by a line end
    long long misfitLine_ = 0;
    std::vector<long long> recordLines_;  // the file line of each layout line begun
};

// A text item between double quotes. The file has no escapes, so a double quote inside the text
// becomes an apostrophe and a line end a blank: written as they are they would end the text and
// shift every later item of the file. `trim` removes the blanks at both ends first.
std::string QuotedItem(std::string_view text, bool trim);

// Builds the bytes of a game file line by line.
class GameFileItemWriter {
public:
    void Item(int16_t v) { Number(std::to_string(v)); }
    void Item(int32_t v) { Number(std::to_string(v)); }
    // Seven significant digits, no exponent, no leading zero: .5, -.25, 100.
    void Item(float v);
    // A text between double quotes.
    void Item(const std::string& v) { Quoted(v); }
    // A number, or nothing at all when there is no value.
    void Item(const std::optional<int16_t>& v);

    // A fixed-length text at its full length, trailing blanks included.
    template <std::size_t N>
    void FullWidth(const FixedText<N>& v)
    {
        Quoted(v.Text());
    }
    // A text without its leading and trailing blanks.
    template <std::size_t N>
    void Trimmed(const FixedText<N>& v)
    {
        Trimmed(v.Text());
    }
    void Trimmed(const std::string& v) { QuotedTrimmed(v); }

    void EndLine();
    void Section(int) {}

    const std::string& Bytes() const { return bytes_; }
    std::string TakeBytes() { return std::move(bytes_); }

private:
    void Separate();
    void Number(const std::string& digits);
    void Quoted(std::string_view text);
    void QuotedTrimmed(std::string_view text);

    std::string bytes_;
    bool lineStarted_ = false;
};

}  // namespace kav
