// The demonstration program's application object; the framework's entry point runs it.
#include "demo/TavolinApp.h"

namespace
{

CTavolinApp theApp;

} // namespace
