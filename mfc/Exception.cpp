// The exception classes, their messages and the AfxThrow helpers.
#include "mfc/afxobj.h"

#include <cstring>

namespace
{
// Turns failures into exception objects that can describe themselves. The AfxThrow helpers throw
// pointers, and whoever catches one releases it with Delete(), which spares the shared
// out-of-memory object. File errors come in as Windows codes, are reduced by OsErrorToException to
// a cause, and that cause later selects a message when GetErrorMessage is called. The derived
// GetErrorMessage functions finish in CopyMessage, which zeroes the help context, returns FALSE
// without a buffer and otherwise cuts the text to nMaxError characters including the terminator.
BOOL CopyMessage(LPCSTR pszMessage, LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext != nullptr)
        *pnHelpContext = 0;
    if (lpszError == nullptr || nMaxError == 0)
        return FALSE;
    lstrcpynA(lpszError, pszMessage, static_cast<int>(nMaxError));
    return TRUE;
}

// Indexed by CArchiveException cause.
const char* const kArchiveMessages[] = {
    "No error occurred.",
    "An unknown error occurred while accessing the archive.",
    "Tried to write into an archive opened for loading.",
    "Unexpected end of file while reading the archive.",
    "Tried to read from an archive opened for storing.",
    "The archive refers to a class that was not read before.",
    "The archive names an unknown or unexpected class.",
    "The archive holds a class of another version.",
};

// Indexed by CFileException cause.
const char* const kFileMessages[] = {
    "No error occurred.",
    "An unknown error occurred while accessing the file.",
    "The file could not be found.",
    "The path is invalid.",
    "Too many files are open.",
    "Access to the file was denied.",
    "The file handle is invalid.",
    "The current directory cannot be removed.",
    "The directory is full.",
    "The seek operation failed.",
    "A hardware error occurred while accessing the file.",
    "A sharing violation occurred.",
    "A locking violation occurred.",
    "The disk is full.",
    "The end of the file was reached unexpectedly.",
};

// N is taken from the table itself, so a table can grow without a change here. A cause below zero
// or past the end gives entry 1, the unknown error: with the 8 archive messages, cause 7 gives the
// last one and cause 8 falls back. A table therefore needs at least two entries, in the order of
// the cause values.
template<size_t N> LPCSTR MessageForCause(const char* const (&messages)[N], int cause)
{
    return (cause >= 0 && static_cast<size_t>(cause) < N) ? messages[cause] : messages[1];
}
} // namespace

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)

CException::CException(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete)
{
}

// Handlers call this instead of delete, because the object may be the static one from
// AfxThrowMemoryException, made with m_bAutoDelete FALSE.
void CException::Delete()
{
    if (m_bAutoDelete)
        delete this;
}

// For exceptions without a text of their own: the buffer becomes an empty string, and FALSE tells
// the caller that there is no message.
BOOL CException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext != nullptr)
        *pnHelpContext = 0;
    if (lpszError != nullptr && nMaxError > 0)
        lpszError[0] = '\0';
    return FALSE;
}

BOOL CMemoryException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    return CopyMessage("Out of memory.", lpszError, nMaxError, pnHelpContext);
}

BOOL CNotSupportedException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    return CopyMessage("The operation is not supported.", lpszError, nMaxError, pnHelpContext);
}

BOOL CResourceException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    return CopyMessage("A resource could not be created or loaded.", lpszError, nMaxError, pnHelpContext);
}

CArchiveException::CArchiveException(int cause, LPCSTR lpszArchiveName) : m_cause(cause), m_strFileName(lpszArchiveName)
{
}

BOOL CArchiveException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    // Cause 3 for data.bin gives "Archive data.bin: Unexpected end of file while reading the
    // archive." Without a name the bare message is used.
    CString message(MessageForCause(kArchiveMessages, m_cause));
    if (!m_strFileName.IsEmpty())
        message = CString("Archive ") + m_strFileName + ": " + message;
    return CopyMessage(message, lpszError, nMaxError, pnHelpContext);
}

CFileException::CFileException(int cause, LONG lOsError, LPCSTR lpszFileName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszFileName)
{
}

BOOL CFileException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    CString message(MessageForCause(kFileMessages, m_cause));
    // The name, when known, goes in front: a.txt with cause 2 reads "a.txt: The file could not be
    // found."
    if (!m_strFileName.IsEmpty())
        message = m_strFileName + ": " + message;
    return CopyMessage(message, lpszError, nMaxError, pnHelpContext);
}

// Several Windows codes share one cause, so the mapping cannot be reversed; CFileException keeps
// the original code in m_lOsError beside the cause. A code not listed becomes generic.
int CFileException::OsErrorToException(LONG lOsError)
{
    switch (lOsError)
    {
    case NO_ERROR:
        return none;
    case ERROR_FILE_NOT_FOUND:
        return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
        return badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
        return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return accessDenied;
    case ERROR_INVALID_HANDLE:
        return invalidFile;
    case ERROR_CURRENT_DIRECTORY:
        return removeCurrentDir;
    case ERROR_CANNOT_MAKE:
        return directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK:
        return badSeek;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_NOT_READY:
        return hardIO;
    case ERROR_SHARING_VIOLATION:
        return sharingViolation;
    case ERROR_LOCK_VIOLATION:
        return lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return diskFull;
    case ERROR_HANDLE_EOF:
        return endOfFile;
    default:
        return generic;
    }
}

// Does not return, so the callers in CFile need no error path after it.
void CFileException::ThrowOsError(LONG lOsError, LPCSTR lpszFileName)
{
    AfxThrowFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

void AfxThrowMemoryException()
{
    // Out of memory, a new exception might not be allocatable: one shared instance that Delete() keeps.
    static CMemoryException s_outOfMemory(FALSE);
    // The address is thrown, not a copy, so handlers catch a pointer as they do for the
    // heap-allocated exceptions.
    throw &s_outOfMemory;
}

void AfxThrowNotSupportedException()
{
    throw new CNotSupportedException;
}

void AfxThrowResourceException()
{
    throw new CResourceException;
}

void AfxThrowUserException()
{
    throw new CUserException;
}

void AfxThrowArchiveException(int cause, LPCSTR lpszArchiveName)
{
    throw new CArchiveException(cause, lpszArchiveName);
}

void AfxThrowFileException(int cause, LONG lOsError, LPCSTR lpszFileName)
{
    // The catching code takes over the new object and must release it with Delete(), as
    // CDocument::OnOpenDocument does.
    throw new CFileException(cause, lOsError, lpszFileName);
}
