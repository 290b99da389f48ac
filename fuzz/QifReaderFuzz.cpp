// libFuzzer target: the QIF reader on any bytes, under a profile taken from the input's head.
#include "import/BankFuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tb::fuzzing::RunBankFuzzCase(tb::fuzzing::FuzzedReader::Qif, data, size);
    return 0;
}
