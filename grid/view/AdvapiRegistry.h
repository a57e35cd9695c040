// The registry functions of advapi32, loaded by name so that the grid links without the library.
#ifndef GRID_VIEW_ADVAPIREGISTRY_H
#define GRID_VIEW_ADVAPIREGISTRY_H

#include <windows.h>

namespace Quorix
{
namespace GUI
{

// A process-wide table built on first use and kept to the end of the process: the library handle (never freed)
// and its entry points, each null when missing (all null when the library is missing). Any thread; the table is
// read-only once built.
class CAdvapiRegistry
{
public:
    static const CAdvapiRegistry& Instance();

    // Each calls its entry point and answers its result, or 1 (failure) when the entry point is missing.
    LONG OpenKey(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, HKEY* result) const;
    LONG QueryValue(HKEY key, LPCSTR name, DWORD* type, BYTE* data, DWORD* size) const;
    LONG CloseKey(HKEY key) const;

    bool IsLoaded() const { return m_hLibrary != nullptr; }

private:
    CAdvapiRegistry();

    using OpenKeyFn = LONG(WINAPI*)(HKEY, LPCSTR, DWORD, REGSAM, PHKEY);
    using QueryValueFn = LONG(WINAPI*)(HKEY, LPCSTR, LPDWORD, LPDWORD, LPBYTE, LPDWORD);
    using CloseKeyFn = LONG(WINAPI*)(HKEY);

    HMODULE m_hLibrary;         // never freed; null when advapi32 could not be loaded
    OpenKeyFn m_pOpenKey;       // "RegOpenKeyExA"
    QueryValueFn m_pQueryValue; // "RegQueryValueExA"
    CloseKeyFn m_pCloseKey;     // "RegCloseKey"
    FARPROC m_pCreateKey;       // "RegCreateKeyExA"; looked up, not used here
    FARPROC m_pEnumKey;         // "RegEnumKeyExA"
    FARPROC m_pEnumValue;       // "RegEnumValueA"
    FARPROC m_pSetValue;        // "RegSetValueExA"
    FARPROC m_pDeleteValue;     // "RegDeleteValueA"
};

} // namespace GUI
} // namespace Quorix

#endif
