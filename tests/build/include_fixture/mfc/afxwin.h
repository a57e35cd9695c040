// Fixture: a windowing header.
#include "mfc/afx.h"
#include <windows.h>
