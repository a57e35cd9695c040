#include "RowsFixture.h"
