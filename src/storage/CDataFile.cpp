// Record file engine (to be written).
#include "storage/CDataFile.h"
