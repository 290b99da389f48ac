// Benchmarks of the bank file readers on generated 20 MB statements of 100,000 transactions, CSV
// and OFX, read into a counting sink and into real staging files (two of them: a staging table
// holds 65,535 rows), with the memory each run takes at its peak.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

#include "import/BankFileReaders.h"
#include "import/StagingSink.h"
#include "ledger/ImportStaging.h"
#include "platform/PosixFileSystem.h"
#include "platform/Random.h"

namespace {

// 20 MiB, or 20,971,520 bytes: the size Make aims for, whatever the number of transactions.
constexpr std::size_t kStatementBytes = 20u << 20;
constexpr unsigned kManyTransactions = 100000;
constexpr tb::LedgerDate kNow = 1767225600; // 2026-01-01

// Accepts each record and only counts it, so a run measures the reader without the cost of storing
// rows.
class CountingSink final : public tb::ImportSink {
  public:
    bool Append(const tb::ImportedOperationRecord& record) override {
        benchmark::DoNotOptimize(&record);
        ++count;
        return true;
    }
    unsigned count = 0;
};

// A counterparty text padded so that the file reaches its size.
std::string Filler(unsigned n, std::size_t length) {
    std::string text = "Payment " + std::to_string(n) + " to Counterparty B.V. ref ";
    // The letter depends on the row and the position, so neighbouring rows differ while each run
    // writes the same bytes. For n = 0 the opening text is 35 characters long and padding starts
    // at J (35 % 26 = 9). A text already longer than length is not cut.
    while (text.size() < length)
        text += static_cast<char>('A' + (n + text.size()) % 26);
    return text;
}

// The generated statements, written once per process into a temporary folder removed at exit.
class Statements {
  public:
    static Statements& Get() {
        static Statements statements;
        return statements;
    }
    const std::string& Csv(unsigned transactions) { return Make("csv", transactions); }
    const std::string& Ofx(unsigned transactions) { return Make("ofx", transactions); }
    std::string StagingPath() const { return folder_ + "/bench.tbs"; }
    tb::PosixFileSystem files;
    tb::MersenneRandom random{2004};

  private:
    Statements() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tb-import-bench-XXXXXX").string();
        // mkdtemp replaces the X's inside pattern itself, so folder_ can only be taken from it
        // afterwards.
        if (!::mkdtemp(pattern.data()))
            std::abort();
        folder_ = pattern;
    }
    ~Statements() {
        // With an error code, a failed removal does not throw out of the destructor at exit.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // Writes a statement at the first request for its kind and count, and returns the remembered
    // path after that. The reference stays valid while more statements are added, because std::map
    // does not move its elements.
    const std::string& Make(const std::string& kind, unsigned transactions) {
        const std::string key = kind + std::to_string(transactions);
        auto found = paths_.find(key);
        if (found != paths_.end())
            return found->second;
        const std::string path = folder_ + "/" + key + "." + kind;
        std::ofstream out(path, std::ios::binary);
        const bool csv = kind == "csv";
        const std::string head =
            csv ? "Rekeningnummer;Transactiedatum;CreditDebet;Bedrag;Omschrijving\n"
                : "OFXHEADER:100\nDATA:OFXSGML\n\n<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS>"
                  "<CURDEF>EUR<BANKTRANLIST><DTSTART>20250101\n";
        const std::string tail =
            csv ? "" : "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n";
        out << head;
        // The share of each row, rounded down. For 100,000 CSV rows, (20,971,520 - 63) / 100,000
        // gives 209 bytes, so the file ends slightly under 20 MiB.
        const std::size_t perLine = (kStatementBytes - head.size() - tail.size()) / transactions;
        char line[4096];
        for (unsigned n = 0; n < transactions; ++n) {
            // Days stop at 28 so that each date exists in any month, and the month advances every
            // 28 rows: n = 100 gives 17 April.
            const unsigned day = n % 28 + 1, month = n / 28 % 12 + 1;
            const bool debit = n % 3 != 0;
            // Spreads amounts from 0.00 to 4,999.99 in a repeatable way. Row 20 gives 158,380
            // cents, written as 1.583,80 in CSV and -1583.80 in OFX.
            const unsigned cents = (n * 7919) % 500000;
            int used = 0;
            if (csv) {
                // The CSV amount has no sign, as the D or C column gives the direction. It has a
                // dot for thousands and a comma for decimals, and the date is day first.
                used = std::snprintf(
                    line, sizeof line,
                    "\"NL99KNAB9999999999\";\"%02u-%02u-2025\";\"%c\";\"%u.%03u,%02u\";\"", day,
                    month, debit ? 'D' : 'C', cents / 100000, cents / 100 % 1000, cents % 100);
            } else {
                // OFX has no direction column, so a debit carries its minus sign in the amount.
                // The row number serves as FITID, which keeps it unique within the statement.
                used = std::snprintf(line, sizeof line,
                                     "<STMTTRN><TRNTYPE>%s<DTPOSTED>2025%02u%02u120000.000[+1:CET]"
                                     "<TRNAMT>%s%u.%02u<FITID>%u<NAME>Counterparty %u<MEMO>",
                                     debit ? "DEBIT" : "CREDIT", month, day, debit ? "-" : "",
                                     cents / 100, cents % 100, n, n % 977);
            }
            const std::string end = csv ? "\"\n" : "</STMTTRN>\n";
            // What the fixed part and the ending leave of the row's share. CSV row 20 uses 50
            // bytes and ends with 2, leaving 209 - 50 - 2 = 157 for the text. The comparison comes
            // first because the unsigned subtraction would wrap around when a row is already over
            // its share.
            const std::size_t fill = perLine > used + end.size() ? perLine - used - end.size() : 1;
            out.write(line, used);
            out << Filler(n, fill) << end;
        }
        out << tail;
        // The stream closes as the function returns, so the caller gets the path of a file already
        // flushed.
        return paths_[key] = path;
    }

    std::string folder_;
    std::map<std::string, std::string> paths_;
};

tb::ImportProfileRecord CsvProfile() {
    tb::ImportProfileRecord profile{};
    profile.fileType = tb::kFileTypeCsv;
    profile.separator = tb::kSeparatorSemicolon;
    // One role per column, in the order of the header Make writes; the first column, the account
    // number, gets 0. A change to the columns there must be made here too.
    const std::uint8_t roles[] = {0, tb::kRoleDate, tb::kRoleDirection, tb::kRoleSignedAmount,
                                  tb::kRoleInformation};
    std::copy(std::begin(roles), std::end(roles), profile.columnRoles);
    return profile;
}

// OFX fields are named by their tags, so no separator or column roles are set.
tb::ImportProfileRecord OfxProfile() {
    tb::ImportProfileRecord profile{};
    profile.fileType = tb::kFileTypeOfx;
    return profile;
}

// Resident memory from the start of a run to its peak: the process's high-water mark is reset
// (Linux, /proc/self/clear_refs) so earlier benchmarks do not count.
class PeakMemory {
  public:
    PeakMemory() {
        // The temporary stream is closed at the end of this statement, so the reset reaches the
        // kernel before the starting value is read.
        std::ofstream("/proc/self/clear_refs") << "5";
        start_ = StatusKb("VmRSS:");
    }
    // Megabytes the peak lies above the resident memory at the start.
    double GrowthMb() const { return static_cast<double>(StatusKb("VmHWM:") - start_) / 1024; }
    static double PeakMb() { return static_cast<double>(StatusKb("VmHWM:")) / 1024; }

  private:
    // Finds the line starting with field and returns its number in kB; stol skips the blanks
    // before it and stops at the unit. Returns 0 when no line matches.
    static long StatusKb(const std::string& field) {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind(field, 0) == 0)
                return std::stol(line.substr(field.size()));
        }
        return 0;
    }
    long start_ = 0;
};

void ReportMemory(benchmark::State& state, const std::string& path, const PeakMemory& memory) {
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
    state.counters["peak_growth_MB"] = memory.GrowthMb();
    state.counters["peak_rss_MB"] = PeakMemory::PeakMb();
}

void ReadCounting(benchmark::State& state, const std::string& path,
                  const tb::ImportProfileRecord& profile, unsigned expected) {
    Statements& statements = Statements::Get();
    // Starts after the statement has been generated, since the caller had to obtain path first;
    // memory used while writing it is not counted as growth.
    const PeakMemory memory;
    for (auto _ : state) {
        // A new sink and reader for each round, so the count starts at 0 and can be compared with
        // expected.
        CountingSink sink;
        tb::BankReadContext context{kNow, {}, &sink};
        tb::CsvFileReader csv;
        const tb::BankReadResult result =
            tb::ReadBankFile(statements.files, path, profile, context, csv);
        if (sink.count != expected || result.stagingFailed)
            state.SkipWithError("not every transaction was read");
    }
    state.counters["transactions"] = expected;
    ReportMemory(state, path, memory);
}

// Reading into staging files includes creating and closing them; removing them does not count.
void ReadStaging(benchmark::State& state, const std::string& path,
                 const tb::ImportProfileRecord& profile, unsigned expected) {
    Statements& statements = Statements::Get();
    const PeakMemory memory;
    std::size_t files = 0;
    for (auto _ : state) {
        // Each round stages at the same path, which is why the files are removed at its end.
        tb::ImportStaging staging(statements.files, statements.StagingPath());
        if (!staging.Create(profile))
            state.SkipWithError("staging file not created");
        tb::StagingSink sink(staging);
        tb::BankReadContext context{kNow, {}, &sink};
        tb::CsvFileReader csv;
        const tb::BankReadResult result =
            tb::ReadBankFile(statements.files, path, profile, context, csv);
        // Closing is part of the timed work and comes before the count is compared, so a failed
        // close also fails the run.
        if (!staging.Close() || staging.Count() != expected || result.stagingFailed)
            state.SkipWithError("not every transaction was staged");
        state.PauseTiming();
        // Taken before Remove, while the staging files still exist.
        files = staging.Paths().size();
        staging.Remove();
        state.ResumeTiming();
    }
    state.counters["transactions"] = expected;
    state.counters["staging_files"] = static_cast<double>(files);
    ReportMemory(state, path, memory);
}

void BM_CsvRead100k(benchmark::State& state) {
    // The arguments are evaluated before the timed loop, so writing the statement is never timed.
    // The staging benchmark of the same kind asks for the same count and reuses the file.
    ReadCounting(state, Statements::Get().Csv(kManyTransactions), CsvProfile(), kManyTransactions);
}
BENCHMARK(BM_CsvRead100k)->Unit(benchmark::kMillisecond);

void BM_OfxRead100k(benchmark::State& state) {
    ReadCounting(state, Statements::Get().Ofx(kManyTransactions), OfxProfile(), kManyTransactions);
}
BENCHMARK(BM_OfxRead100k)->Unit(benchmark::kMillisecond);

void BM_CsvReadIntoStaging100k(benchmark::State& state) {
    ReadStaging(state, Statements::Get().Csv(kManyTransactions), CsvProfile(), kManyTransactions);
}
BENCHMARK(BM_CsvReadIntoStaging100k)->Unit(benchmark::kMillisecond);

void BM_OfxReadIntoStaging100k(benchmark::State& state) {
    ReadStaging(state, Statements::Get().Ofx(kManyTransactions), OfxProfile(), kManyTransactions);
}
BENCHMARK(BM_OfxReadIntoStaging100k)->Unit(benchmark::kMillisecond);

} // namespace
