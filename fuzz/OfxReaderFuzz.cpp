// libFuzzer target: the OFX reader on any bytes, under a profile taken from the input's head.
#include "import/BankFuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tb::fuzzing::RunBankFuzzCase(tb::fuzzing::FuzzedReader::Ofx, data, size);
    return 0;
}
