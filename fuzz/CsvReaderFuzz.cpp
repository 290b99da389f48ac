// libFuzzer target: the CSV reader on any bytes, under a profile taken from the input's head.
#include "import/BankFuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tb::fuzzing::RunBankFuzzCase(tb::fuzzing::FuzzedReader::Csv, data, size);
    return 0;
}
