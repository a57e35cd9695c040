// Fixture: the data side, including windowing, the grid and test code.
#include "Value.h"
#include "common/base/Value.h"
#include "mfc/afxwin.h"
  #  include "grid/Grid.h"
#include "tests/support/PumpUntil.h"
#include "mfc/afxwin.h"
