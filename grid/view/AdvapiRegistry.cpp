// The registry functions of advapi32, loaded by name.
#include "grid/view/AdvapiRegistry.h"

namespace Quorix
{
namespace GUI
{

namespace
{

const LONG kMissingEntryPoint = 1;

// Answers null for a library that failed to load, so the constructor can look up each name without
// a branch of its own.
FARPROC Find(HMODULE library, LPCSTR name)
{
    return library != nullptr ? GetProcAddress(library, name) : nullptr;
}

template<class Fn> Fn Cast(FARPROC proc)
{
    // Function pointers of different types convert through void(*)() without a cast warning.
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(proc));
}

} // namespace

// Members are initialised in the order the class declares them, so m_hLibrary has to stay declared
// before the entry points, whose lookups read it.
CAdvapiRegistry::CAdvapiRegistry()
    : m_hLibrary(LoadLibraryA("advapi32.dll")), m_pOpenKey(Cast<OpenKeyFn>(Find(m_hLibrary, "RegOpenKeyExA"))),
      m_pQueryValue(Cast<QueryValueFn>(Find(m_hLibrary, "RegQueryValueExA"))),
      m_pCloseKey(Cast<CloseKeyFn>(Find(m_hLibrary, "RegCloseKey"))), m_pCreateKey(Find(m_hLibrary, "RegCreateKeyExA")),
      m_pEnumKey(Find(m_hLibrary, "RegEnumKeyExA")), m_pEnumValue(Find(m_hLibrary, "RegEnumValueA")),
      m_pSetValue(Find(m_hLibrary, "RegSetValueExA")), m_pDeleteValue(Find(m_hLibrary, "RegDeleteValueA"))
{
}

const CAdvapiRegistry& CAdvapiRegistry::Instance()
{
    // The first call builds the table; C++ makes threads that arrive meanwhile wait for it, so no
    // lock is needed.
    static const CAdvapiRegistry instance;
    return instance;
}

LONG CAdvapiRegistry::OpenKey(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, HKEY* result) const
{
    // When the entry point is missing, result is not written; callers must check the answer before
    // using the key.
    return m_pOpenKey != nullptr ? m_pOpenKey(key, subKey, options, access, result) : kMissingEntryPoint;
}

LONG CAdvapiRegistry::QueryValue(HKEY key, LPCSTR name, DWORD* type, BYTE* data, DWORD* size) const
{
    // The null fills the reserved parameter of RegQueryValueExA.
    return m_pQueryValue != nullptr ? m_pQueryValue(key, name, nullptr, type, data, size) : kMissingEntryPoint;
}

LONG CAdvapiRegistry::CloseKey(HKEY key) const
{
    return m_pCloseKey != nullptr ? m_pCloseKey(key) : kMissingEntryPoint;
}

} // namespace GUI
} // namespace Quorix
