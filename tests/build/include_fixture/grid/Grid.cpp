// Fixture: the grid must not reach the demo, the tests or anything else.
#include "Grid.h"
#include "demo/App.h"
#include "../demo/App.h"
#include "tests/support/PumpUntil.h"
#include "bench/Timer.h"
