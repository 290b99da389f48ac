// Reads OFX bank statements into staged operations.
#include "import/OfxFileReader.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include "import/BankAmount.h"
#include "import/BankDate.h"
#include "import/BankFileInput.h"
#include "strings/Windows1252.h"

namespace tb {

namespace {

// Stages the operations of the last transaction list in an OFX statement, in two passes over the
// file. The first pass finds where that list begins and whether the bytes are UTF-8; the second
// cuts the input from there on into tags and the text after them. Values are decoded to
// Windows-1252 and gathered in fixed-size fields until the transaction closes, then converted to
// one record and handed to staging. The first pass has to reach the end of the file before a value
// is decoded, because the encoding it finds decides how the bytes are read.
constexpr std::size_t kTagLimit = 64;
constexpr std::size_t kValueLimit = 1024;
constexpr int kTagStart = '<';
constexpr int kTagEnd = '>';
constexpr std::string_view kListStart = "<BANKTRANLIST>";
constexpr std::string_view kListEnd = "</BANKTRANLIST>";
constexpr std::string_view kTransactionStart = "<STMTTRN>";
constexpr std::string_view kTransactionEnd = "</STMTTRN>";
constexpr std::string_view kPayeeStart = "<PAYEE>";
constexpr std::string_view kPayeeEnd = "</PAYEE>";
constexpr std::size_t kMaxEntityLength = 10; // "&#x10FFFF;"
constexpr char32_t kLastCodePoint = 0x10FFFF;

struct Entity {
    std::string_view name;
    char32_t code;
};
constexpr Entity kNamedEntities[] = {
    {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};

// One element: its tag up to and including the first ">", and the text after it up to the next
// "<" (both cut to their limits).
struct OfxElement {
    std::string tag;
    std::string value;
    std::uint64_t position = 0; // of its "<"
};

// Splits the file into elements; bytes before the first "<" are passed over.
class OfxElements {
  public:
    explicit OfxElements(BankFileInput& input) : input_(input) {}

    bool Next(OfxElement& element) {
        // The "<" that ended the previous element has already been taken from the input, so it
        // comes from pending_; reading on instead would lose the start of this element.
        int c = pending_ == kNotRead ? input_.Next() : pending_;
        while (c != kTagStart && c != kEndOfInput)
            c = input_.Next();
        // Keeping the end of input here makes later calls return false again without another read.
        pending_ = c;
        if (c == kEndOfInput)
            return false;
        element.position = input_.Position() - 1;
        element.tag.assign(1, static_cast<char>(kTagStart));
        element.value.clear();
        // A tag stops at its ">" or at the next "<", whichever comes first. "<NAME<MEMO>" gives
        // the tag "<NAME" with an empty value, and the next call starts at "<MEMO>".
        for (c = input_.Next(); c != kEndOfInput && c != kTagStart; c = input_.Next()) {
            // Bytes past the limit are read but not kept. An overlong tag therefore loses its ">"
            // and cannot equal a tag the reader looks for.
            if (element.tag.size() < kTagLimit)
                element.tag += static_cast<char>(c);
            if (c == kTagEnd)
                break;
        }
        if (c == kTagEnd) {
            for (c = input_.Next(); c != kEndOfInput && c != kTagStart; c = input_.Next()) {
                if (element.value.size() < kValueLimit)
                    element.value += static_cast<char>(c);
            }
        }
        pending_ = c;
        return true;
    }

  private:
    // Has to differ from the byte values and from kEndOfInput, so that the first call is the one
    // that reads.
    static constexpr int kNotRead = -2;
    BankFileInput& input_;
    int pending_ = kNotRead; // the byte that ended the last element: "<" or the end
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The code of the entity at text (which starts with "&"), with its length; nullopt when the text
// holds no known entity there.
std::optional<char32_t> EntityAt(std::string_view text, std::size_t& length) {
    // The ";" must be within the first 11 characters; otherwise the "&" is taken as ordinary text.
    const std::size_t end = text.substr(0, kMaxEntityLength + 1).find(';');
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view name = text.substr(1, end - 1);
    length = end + 1;
    for (const Entity& entity : kNamedEntities) {
        if (name == entity.name)
            return entity.code;
    }
    if (name.size() < 2 || name[0] != '#')
        return std::nullopt;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    // For "&#xE9;" the digits are "E9": 14, then 14 * 16 + 9 = 233. "&#233;" reaches the same code
    // in base 10.
    const std::string_view digits = name.substr(hex ? 2 : 1);
    if (digits.empty())
        return std::nullopt;
    char32_t code = 0;
    for (char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return std::nullopt;
        code = code * (hex ? 16 : 10) + static_cast<char32_t>(digit);
        // Testing after each digit keeps code at 0x10FFFF or below before the next multiplication,
        // so it cannot overflow 32 bits.
        if (code > kLastCodePoint)
            return std::nullopt;
    }
    return code;
}

// Clears the field before copying, so a repeated element replaces the earlier value completely.
// Copying at most N - 1 bytes leaves the final NUL in place; longer values are cut.
template <std::size_t N> void Gather(char (&field)[N], const std::string& value) {
    std::memset(field, 0, N);
    std::memcpy(field, value.data(), std::min(value.size(), N - 1));
}

// The view points into the field itself and is valid as long as the transaction is.
std::string_view TextOf(const char* field, std::size_t size) {
    return std::string_view(field, strnlen(field, size));
}
template <std::size_t N> std::string_view TextOf(const char (&field)[N]) {
    return TextOf(field, N);
}

// One pass over the file: the position of its last <BANKTRANLIST>, if any, and whether the whole
// file is UTF-8.
std::optional<std::uint64_t> LastListStart(File& file, bool& utf8) {
    BankFileInput input(file);
    Utf8Validator check;
    std::optional<std::uint64_t> start;
    std::uint64_t tagPosition = 0;
    // Below 14 the bytes after the last "<" still match. 14, the starting value and the result of
    // a full match, and 15, set by a wrong byte, both wait for the next "<".
    std::size_t matched = kListStart.size(); // how much of "<BANKTRANLIST>" the bytes match
    for (int c = input.Next(); c != kEndOfInput; c = input.Next()) {
        check.Feed(static_cast<unsigned char>(c));
        if (c == kTagStart) {
            tagPosition = input.Position() - 1;
            matched = 1;
        } else if (matched < kListStart.size()) {
            // A wrong byte gives 15 and not 14, because 14 would pass the test below as a complete
            // match.
            matched = kListStart[matched] == c ? matched + 1 : kListStart.size() + 1;
            // A later list overwrites the position of an earlier one, which leaves the last at the
            // end of the loop.
            if (matched == kListStart.size())
                start = tagPosition;
        }
    }
    utf8 = check.Valid();
    return start;
}

} // namespace

// Trims before decoding, so a blank written as "&#32;" at either end is kept. Decoded text is not
// scanned again: "&amp;lt;" becomes "&lt;", not "<".
std::string DecodeOfxValue(std::string_view raw, bool utf8) {
    while (!raw.empty() && IsBlank(raw.front()))
        raw.remove_prefix(1);
    while (!raw.empty() && IsBlank(raw.back()))
        raw.remove_suffix(1);
    std::string text;
    text.reserve(raw.size());
    // The loop has no step of its own; each branch has to move i past what it consumed.
    for (std::size_t i = 0; i < raw.size();) {
        std::size_t length = 0;
        if (raw[i] == '&') {
            if (std::optional<char32_t> code = EntityAt(raw.substr(i), length)) {
                text += ToWindows1252(*code);
                i += length;
                continue;
            }
        }
        if (utf8)
            text += ToWindows1252(NextUtf8Character(raw, i));
        else
            text += raw[i++];
    }
    return text;
}

// Both checks come before the record is filled, so a false return leaves it all zero.
bool ConvertOfxTransaction(const OfxTransaction& transaction, std::string_view payeeName,
                           ImportedOperationRecord& record) {
    record = ImportedOperationRecord{};
    const BankAmount amount = ParseBankAmount(TextOf(transaction.amount));
    if (!amount.hasDigits)
        return false;
    const std::string_view posted = TextOf(transaction.postedDate);
    // "20240315120000" is read as 2024, 3 and 15, and the time is ignored. A year without four
    // digits is passed on as 0. The start positions are capped at the text's length because substr
    // throws when it starts beyond the end.
    const DateNumber year = ReadDateNumber(posted.substr(0, 4));
    const std::optional<LedgerDate> date =
        StagedDate(year.digits == 4 ? year.value : 0,
                   ReadDateNumber(posted.substr(std::min<std::size_t>(4, posted.size()), 2)).value,
                   ReadDateNumber(posted.substr(std::min<std::size_t>(6, posted.size()), 2)).value);
    if (!date)
        return false;

    OperationRecord& operation = record.operation;
    operation.date = *date;
    operation.amount = amount.magnitude;
    // The sign survives only in this flag: "-12.50" is stored as a magnitude with the flag clear.
    if (!amount.negative)
        operation.flags |= kOpIncome;
    std::string_view name = TextOf(transaction.name);
    if (name.empty())
        name = payeeName;
    // With neither name present, the memo text serves both as the type hint and as the operation's
    // memo.
    if (name.empty())
        name = TextOf(transaction.memo);
    StoreBankText(record.typeHint, kHintSize, name, kHintInputLimit);
    StoreBankText(record.modeHint, kModeHintSize, TextOf(transaction.transactionType),
                  kHintInputLimit);
    StoreBankText(operation.memo, kMemoSize, TextOf(transaction.memo), kMemoInputLimit);
    return true;
}

BankReadResult OfxFileReader::Read(File& file, const ImportProfileRecord& profile,
                                   BankReadContext& context) {
    BankReadResult result;
    // Only the last list counts: find it first, so nothing staged has to be taken back.
    bool utf8 = false;
    const std::optional<std::uint64_t> listStart = LastListStart(file, utf8);
    if (!listStart)
        return result;
    BankFileInput input(file, *listStart);
    OfxElements elements(input);
    OfxElement element;
    elements.Next(element); // the <BANKTRANLIST> itself

    OfxTransaction transaction{};
    std::string payeeName;
    bool open = false;
    bool inPayee = false;
    // A transaction ends at its </STMTTRN>, or where the next one or the list's end shows that
    // the closing tag is missing.
    auto finish = [&]() {
        // Both flags are reset here, so a missing </PAYEE> cannot send the next transaction's NAME
        // to payeeName.
        open = false;
        inPayee = false;
        ImportedOperationRecord record;
        // A dropped transaction is not counted but still returns true; false is kept for a failed
        // staging, which stops the whole read.
        if (!ConvertOfxTransaction(transaction, payeeName, record))
            return true;
        ++result.count;
        return StageRecord(record, profile, context);
    };
    while (elements.Next(element)) {
        const std::string& tag = element.tag;
        if (tag == kListEnd)
            break;
        if (tag == kTransactionStart) {
            if (open && !finish()) {
                result.stagingFailed = true;
                return result;
            }
            // Starts from empty fields, so an element absent here cannot inherit the previous
            // transaction's value.
            transaction = OfxTransaction{};
            payeeName.clear();
            open = true;
            continue;
        }
        // Elements between transactions, such as the list's own dates, are passed over.
        if (!open)
            continue;
        if (tag == kTransactionEnd) {
            if (!finish()) {
                result.stagingFailed = true;
                return result;
            }
        } else if (tag == kPayeeStart) {
            inPayee = true;
        } else if (tag == kPayeeEnd) {
            inPayee = false;
        } else if (tag == "<TRNTYPE>") {
            Gather(transaction.transactionType, DecodeOfxValue(element.value, utf8));
        } else if (tag == "<DTPOSTED>") {
            Gather(transaction.postedDate, DecodeOfxValue(element.value, utf8));
        } else if (tag == "<TRNAMT>") {
            Gather(transaction.amount, DecodeOfxValue(element.value, utf8));
        } else if (tag == "<FITID>") {
            Gather(transaction.identifier, DecodeOfxValue(element.value, utf8));
        } else if (tag == "<NAME>") {
            const std::string name = DecodeOfxValue(element.value, utf8);
            // The payee's name is held apart and used only if the transaction has no NAME of its
            // own, whichever comes first. It is cut to the 39 characters that the name field could
            // hold.
            if (inPayee)
                payeeName = name.substr(0, sizeof transaction.name - 1);
            else
                Gather(transaction.name, name);
        } else if (tag == "<MEMO>") {
            Gather(transaction.memo, DecodeOfxValue(element.value, utf8));
        }
    }
    // Reached at the list's end or the end of the file; a transaction still open there is
    // converted like the others.
    if (open && !finish())
        result.stagingFailed = true;
    return result;
}

} // namespace tb
