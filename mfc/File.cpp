// CFile: a binary file over a win32 handle.
#include "mfc/afxobj.h"

// Wraps one Windows file handle for reading, writing and seeking, with 32-bit offsets. Open
// translates the flag word into CreateFileA arguments and reports failure by its return value,
// while the constructor that takes a name and the later operations throw a CFileException instead.
// m_hFile is INVALID_HANDLE_VALUE while nothing is open, and m_bCloseOnDelete says whether the
// destructor closes the handle.
IMPLEMENT_DYNAMIC(CFile, CObject)

namespace
{
const UINT kAccessMask = 0x0003;
const UINT kShareMask = 0x0070;

DWORD DesiredAccess(UINT nOpenFlags)
{
    switch (nOpenFlags & kAccessMask)
    {
    case CFile::modeRead:
        return GENERIC_READ;
    case CFile::modeWrite:
        return GENERIC_WRITE;
    // Whatever is neither plain read nor plain write gets both rights.
    default:
        return GENERIC_READ | GENERIC_WRITE;
    }
}

DWORD ShareMode(UINT nOpenFlags)
{
    switch (nOpenFlags & kShareMask)
    {
    case CFile::shareDenyWrite:
        return FILE_SHARE_READ;
    case CFile::shareDenyRead:
        return FILE_SHARE_WRITE;
    case CFile::shareDenyNone:
        return FILE_SHARE_READ | FILE_SHARE_WRITE;
    default: // shareCompat, shareExclusive
        return 0;
    }
}

DWORD CreationDisposition(UINT nOpenFlags)
{
    // modeNoTruncate counts only together with modeCreate: the pair opens an existing file with
    // its contents or makes a new one, while modeCreate alone empties an existing file.
    if ((nOpenFlags & CFile::modeCreate) == 0)
        return OPEN_EXISTING;
    return (nOpenFlags & CFile::modeNoTruncate) != 0 ? OPEN_ALWAYS : CREATE_ALWAYS;
}
} // namespace

CFile::CFile() : m_hFile(INVALID_HANDLE_VALUE), m_bCloseOnDelete(FALSE)
{
}

// The caller keeps the handle: the destructor leaves it open, though Close() and Abort() do close
// it.
CFile::CFile(HANDLE hFile) : m_hFile(hFile), m_bCloseOnDelete(FALSE)
{
}

CFile::CFile(LPCSTR lpszFileName, UINT nOpenFlags) : CFile()
{
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile()
{
    // Abort() rather than Close(), since Close() can throw and a destructor must not.
    if (m_hFile != INVALID_HANDLE_VALUE && m_bCloseOnDelete)
        Abort();
}

BOOL CFile::Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    ASSERT(m_hFile == INVALID_HANDLE_VALUE);
    ASSERT(lpszFileName != nullptr);
    SECURITY_ATTRIBUTES security = {sizeof(security), nullptr, (nOpenFlags & modeNoInherit) == 0};
    const HANDLE hFile = CreateFileA(lpszFileName, DesiredAccess(nOpenFlags), ShareMode(nOpenFlags), &security,
                                     CreationDisposition(nOpenFlags), FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
    {
        // Read at once, before another call can replace the thread's error code.
        const LONG lOsError = static_cast<LONG>(GetLastError());
        if (pError != nullptr)
        {
            pError->m_cause = CFileException::OsErrorToException(lOsError);
            pError->m_lOsError = lOsError;
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }
    m_hFile = hFile;
    m_bCloseOnDelete = TRUE;
    m_strFileName = lpszFileName;
    return TRUE;
}

LONG CFile::Seek(LONG lOff, UINT nFrom)
{
    ASSERT(m_hFile != INVALID_HANDLE_VALUE);
    ASSERT(nFrom == begin || nFrom == current || nFrom == end);
    const DWORD dwMethod = nFrom == end ? FILE_END : (nFrom == current ? FILE_CURRENT : FILE_BEGIN);
    const DWORD dwNew = SetFilePointer(m_hFile, lOff, nullptr, dwMethod);
    if (dwNew == INVALID_SET_FILE_POINTER)
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
    // Positions from 2 GB up come back negative; SeekToEnd casts them back, so 3000000000 passes
    // through as -1294967296 and is right again.
    return static_cast<LONG>(dwNew);
}

void CFile::SeekToBegin()
{
    Seek(0, begin);
}

DWORD CFile::SeekToEnd()
{
    return static_cast<DWORD>(Seek(0, end));
}

DWORD CFile::GetPosition() const
{
    ASSERT(m_hFile != INVALID_HANDLE_VALUE);
    const DWORD dwPos = SetFilePointer(m_hFile, 0, nullptr, FILE_CURRENT);
    if (dwPos == INVALID_SET_FILE_POINTER)
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
    return dwPos;
}

DWORD CFile::GetLength() const
{
    ASSERT(m_hFile != INVALID_HANDLE_VALUE);
    SetLastError(NO_ERROR); // 0xFFFFFFFF is also a valid size: only the error code tells a failure
    const DWORD dwLength = GetFileSize(m_hFile, nullptr);
    if (dwLength == INVALID_FILE_SIZE && GetLastError() != NO_ERROR)
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
    return dwLength;
}

void CFile::SetLength(DWORD dwNewLen)
{
    ASSERT(m_hFile != INVALID_HANDLE_VALUE);
    // SetEndOfFile cuts or extends at the current position, so the file pointer is moved there
    // first, and it stays at the new end.
    Seek(static_cast<LONG>(dwNewLen), begin);
    if (!SetEndOfFile(m_hFile))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    ASSERT(m_hFile != INVALID_HANDLE_VALUE);
    if (nCount == 0)
        return 0;
    DWORD dwRead = 0;
    if (!ReadFile(m_hFile, lpBuf, nCount, &dwRead, nullptr))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
    // At the end of the file fewer bytes than asked for, or 0, are returned; that is no error
    // here.
    return dwRead;
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    ASSERT(m_hFile != INVALID_HANDLE_VALUE);
    if (nCount == 0)
        return;
    DWORD dwWritten = 0;
    if (!WriteFile(m_hFile, lpBuf, nCount, &dwWritten, nullptr))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
    // WriteFile succeeded but stored less than asked, so there is no Windows error to pass on,
    // hence -1.
    if (dwWritten != nCount)
        AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
}

void CFile::Flush()
{
    if (m_hFile != INVALID_HANDLE_VALUE && !FlushFileBuffers(m_hFile))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
}

void CFile::Close()
{
    BOOL bClosed = TRUE;
    if (m_hFile != INVALID_HANDLE_VALUE)
        bClosed = CloseHandle(m_hFile);
    const LONG lOsError = static_cast<LONG>(GetLastError());
    m_hFile = INVALID_HANDLE_VALUE;
    m_bCloseOnDelete = FALSE;
    // The name is copied and the members are reset before the throw, so even after a failed close
    // the object can be opened again and the exception still names the file.
    const CString fileName(m_strFileName);
    m_strFileName.Empty();
    if (!bClosed)
        CFileException::ThrowOsError(lOsError, fileName);
}

void CFile::Abort()
{
    if (m_hFile != INVALID_HANDLE_VALUE)
        CloseHandle(m_hFile);
    m_hFile = INVALID_HANDLE_VALUE;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
}
