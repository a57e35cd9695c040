// Fixture: the grid uses the framework, the data side and the subsystems it calls.
#include "mfc/afxwin.h"
#include "common/base/Value.h"
#include "presentation/draw/PaintFormats.h"
#include "exchange/print/Printer.h"
