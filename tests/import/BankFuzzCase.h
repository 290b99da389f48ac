// One fuzz input run through a bank file reader: a 12-byte profile header, then the file's bytes.
// The fuzz targets and the regression test of kept crashers share it.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "import/CsvFileReader.h"
#include "import/MemoryFile.h"
#include "import/OfxFileReader.h"
#include "import/QifFileReader.h"

namespace tb::fuzzing {

enum class FuzzedReader { Csv, Qif, Ofx };

inline constexpr std::size_t kProfileHeaderSize = 12;
// 2004-03-05 10:00, a fixed "now" so runs repeat.
inline constexpr LedgerDate kFuzzNow = 1078480800;

// Checks every staged record against what the readers promise; a broken promise aborts.
class CheckingSink final : public ImportSink {
  public:
    bool Append(const ImportedOperationRecord& record) override {
        const Amount amount = record.operation.amount;
        if (!std::isfinite(amount) || amount < 0 ||
            !std::memchr(record.operation.memo, 0, sizeof record.operation.memo) ||
            !std::memchr(record.typeHint, 0, sizeof record.typeHint) ||
            !std::memchr(record.modeHint, 0, sizeof record.modeHint) ||
            (record.operation.flags & ~kOpIncome) != 0 || record.operation.date == 0)
            std::abort();
        return ++appended_ < limit_;
    }
    unsigned limit_ = 0;

  private:
    unsigned appended_ = 0;
};

// Header bytes: 0 file type variant and the device's date settings, 1 date order, 2 separator,
// 3 scope and the staging limit, 4-11 column roles.
inline void RunBankFuzzCase(FuzzedReader reader, const std::uint8_t* data, std::size_t size) {
    if (size < kProfileHeaderSize)
        return;
    static constexpr std::uint8_t kCsvTypes[] = {kFileTypeCsv, kFileTypeTsv, kFileTypeOwnCsv};
    static constexpr char kDateSeparators[] = {'/', '-', '.'};
    static constexpr char kRegionalOrders[] = {kDateOrderMonthDayYear, kDateOrderDayMonthYear,
                                               kDateOrderYearMonthDay};
    ImportProfileRecord profile{};
    profile.fileType = kCsvTypes[data[0] % 3];
    profile.fileDateOrder = data[1] % 5; // 4: an order no screen offers
    profile.separator = data[2] % 3;
    profile.scope = data[3] % 3;
    profile.lastImportTime = kFuzzNow - 40 * kSecondsPerDay;
    profile.fromDate = kFuzzNow - 400 * kSecondsPerDay;
    profile.toDate = kFuzzNow;
    for (std::size_t i = 0; i < kCsvColumns; ++i)
        profile.columnRoles[i] = data[4 + i] % (kLastRole + 1);

    CheckingSink sink;
    sink.limit_ = 1u + data[3] / 3u * 8u; // so the readers also stop on a refused append
    BankReadContext context;
    context.now = kFuzzNow;
    context.regional.dateSeparator = kDateSeparators[(data[0] / 3) % 3];
    context.regional.dateOrder = kRegionalOrders[(data[0] / 9) % 3];
    context.regional.decimalSymbol = (data[0] & 0x80) ? ',' : '.';
    context.sink = &sink;

    MemoryFile file(std::string_view(reinterpret_cast<const char*>(data) + kProfileHeaderSize,
                                     size - kProfileHeaderSize));
    BankReadResult result;
    switch (reader) {
    case FuzzedReader::Csv: {
        CsvFileReader csv;
        result = csv.Read(file, profile, context);
        // A second file through the same reader, with the last date of the first.
        result = csv.Read(file, profile, context);
        break;
    }
    case FuzzedReader::Qif:
        result = QifFileReader().Read(file, profile, context);
        break;
    case FuzzedReader::Ofx:
        result = OfxFileReader().Read(file, profile, context);
        break;
    }
    (void)result;
}

} // namespace tb::fuzzing
