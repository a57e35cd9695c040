// Fixture: a core header.
#include <string>
