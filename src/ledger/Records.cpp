// Record layouts are checked at compile time in the header.
#include "ledger/Records.h"
