// Fixture: the demo may include anything; it is not checked.
#include "tests/support/PumpUntil.h"
