// Objects and archives: CObject with its run-time classes, the exception classes, CFile, CMemFile and CArchive.
#ifndef MFC_AFXOBJ_H
#define MFC_AFXOBJ_H

#include "mfc/afxstr.h"

class CArchive;
class CDocument;
class CObject;

// ---------------------------------------------------------------------------------------------------------------
// Run-time classes

// One record per class declared with DECLARE_DYNAMIC, _DYNCREATE or _SERIAL. The records are constant-initialised
// (their base pointers are valid before any constructor runs); the IMPLEMENT_ macros add a static initialiser
// that links each record into one process-wide class list, so lookup by name works whatever the order in which
// the translation units were initialised. The list is only appended to, before main; later reads need no lock.
struct CRuntimeClass
{
    LPCSTR m_lpszClassName;          // the bare class name, also for classes inside namespaces
    int m_nObjectSize;               // sizeof the class
    UINT m_wSchema;                  // schema number stored in archives; 0xFFFF when not serializable
    CObject* (*m_pfnCreateObject)(); // default-constructs a new object; null when not dynamically creatable
    CRuntimeClass* m_pBaseClass;     // null only for CObject
    CRuntimeClass* m_pNextClass;     // next record of the class list; null at the end

    // A new object the caller owns, or null when the class is not creatable or its construction failed.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const; // a class derives from itself
    static CRuntimeClass* FromName(LPCSTR lpszClassName);      // null when no registered class has that name

    // Archive form: WORD schema, WORD name length, the name without terminator.
    void Store(CArchive& ar) const;
    // Reads that form and answers the registered class of that name (null when unknown) and the stored schema.
    static CRuntimeClass* Load(CArchive& ar, UINT* pwSchemaNum);
};

// Links a record into the class list; a record already in the list is left alone.
void AfxClassInit(CRuntimeClass* pNewClass);

struct AFX_CLASSINIT
{
    explicit AFX_CLASSINIT(CRuntimeClass* pNewClass) { AfxClassInit(pNewClass); }
};

// RUNTIME_CLASS accepts qualified names (RUNTIME_CLASS(Quorix::GUI::CHeader)). The DECLARE_/IMPLEMENT_ macros take
// the bare class name and are used inside the class's own namespace; the base may be any name visible there.
#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)                                                                                    \
public:                                                                                                                \
    static CRuntimeClass class##class_name;                                                                            \
    static constexpr CRuntimeClass* GetThisClass()                                                                     \
    {                                                                                                                  \
        return &class##class_name;                                                                                     \
    }                                                                                                                  \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                                                  \
    DECLARE_DYNAMIC(class_name)                                                                                        \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                                           \
    CRuntimeClass class_name::class##class_name = {                                                                    \
        #class_name, sizeof(class_name), wSchema, pfnNew, RUNTIME_CLASS(base_class_name), nullptr};                    \
    CRuntimeClass* class_name::GetRuntimeClass() const                                                                 \
    {                                                                                                                  \
        return RUNTIME_CLASS(class_name);                                                                              \
    }                                                                                                                  \
    static const AFX_CLASSINIT afxClassInit_##class_name(RUNTIME_CLASS(class_name));

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                                 \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                               \
    CObject* class_name::CreateObject()                                                                                \
    {                                                                                                                  \
        return new class_name;                                                                                         \
    }                                                                                                                  \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                                                         \
    CObject* class_name::CreateObject()                                                                                \
    {                                                                                                                  \
        return new class_name;                                                                                         \
    }                                                                                                                  \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject)

// Root of the framework's classes: run-time class information and archive serialization. Not copyable.
class CObject
{
public:
    static CRuntimeClass classCObject;
    static constexpr CRuntimeClass* GetThisClass() { return &classCObject; }
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;

    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

    BOOL IsKindOf(const CRuntimeClass* pClass) const;
    BOOL IsSerializable() const;
    virtual void Serialize(CArchive& ar); // stores and loads nothing

protected:
    CObject() = default;
};

// ---------------------------------------------------------------------------------------------------------------
// Exceptions: thrown by pointer (throw new ...) and ended by the catcher with Delete(), never with delete.

class CException : public CObject
{
    DECLARE_DYNAMIC(CException)

    explicit CException(BOOL bAutoDelete = TRUE);
    void Delete(); // deletes the exception unless it is a shared, preallocated one
    // Copies a one-line description into lpszError (truncated, always terminated); FALSE when there is none.
    virtual BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const;

protected:
    BOOL m_bAutoDelete; // FALSE for exceptions that live for the whole process (the memory exception)
};

class CMemoryException : public CException
{
    DECLARE_DYNAMIC(CMemoryException)
    explicit CMemoryException(BOOL bAutoDelete = TRUE) : CException(bAutoDelete) {}
    BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;
};

class CNotSupportedException : public CException
{
    DECLARE_DYNAMIC(CNotSupportedException)
    CNotSupportedException() = default;
    BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;
};

class CResourceException : public CException
{
    DECLARE_DYNAMIC(CResourceException)
    CResourceException() = default;
    BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;
};

// Thrown after the user was already told of the problem; it carries no message.
class CUserException : public CException
{
    DECLARE_DYNAMIC(CUserException)
    CUserException() = default;
};

class CArchiveException : public CException
{
    DECLARE_DYNAMIC(CArchiveException)

    enum
    {
        none = 0,
        generic = 1,
        genericException = generic,
        readOnly = 2,  // tried to write into an archive opened for loading
        endOfFile = 3, // a typed read ran past the end of the data
        writeOnly = 4, // tried to read from an archive opened for storing
        badIndex = 5,  // a class reference names no class read so far
        badClass = 6,  // unknown class name, or not derived from the class asked for
        badSchema = 7, // the stored schema differs from the class's schema
    };

    explicit CArchiveException(int cause = none, LPCSTR lpszArchiveName = nullptr);
    BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;

    int m_cause;
    CString m_strFileName; // path of the archive's file; empty for memory files
};

class CFileException : public CException
{
    DECLARE_DYNAMIC(CFileException)

    enum
    {
        none = 0,
        generic = 1,
        genericException = generic,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14,
    };

    explicit CFileException(int cause = none, LONG lOsError = -1, LPCSTR lpszFileName = nullptr);
    BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;

    static int OsErrorToException(LONG lOsError); // a win32 error code to a cause
    [[noreturn]] static void ThrowOsError(LONG lOsError, LPCSTR lpszFileName = nullptr);

    int m_cause;
    LONG m_lOsError;       // the win32 error code; -1 when none
    CString m_strFileName; // the file concerned; may be empty
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowResourceException();
[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowArchiveException(int cause, LPCSTR lpszArchiveName = nullptr);
[[noreturn]] void AfxThrowFileException(int cause, LONG lOsError = -1, LPCSTR lpszFileName = nullptr);

// ---------------------------------------------------------------------------------------------------------------
// Files

// A binary file over a win32 handle. Failures throw CFileException; Open alone reports by result.
// One thread at a time.
class CFile : public CObject
{
    DECLARE_DYNAMIC(CFile)

    enum OpenFlags
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000, // accepted and ignored: every file is binary
        typeBinary = 0x8000,
    };
    enum SeekPosition
    {
        begin = 0x0,
        current = 0x1,
        end = 0x2,
    };

    CFile();
    explicit CFile(HANDLE hFile);                // wraps an open handle without owning it
    CFile(LPCSTR lpszFileName, UINT nOpenFlags); // throws CFileException when the file cannot be opened
    ~CFile() override;                           // closes an owned handle, never throws

    // FALSE with pError filled (when given) when the file cannot be opened.
    virtual BOOL Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);
    virtual LONG Seek(LONG lOff, UINT nFrom); // the new position from the start
    void SeekToBegin();
    DWORD SeekToEnd();
    virtual DWORD GetPosition() const;
    virtual DWORD GetLength() const;
    virtual void SetLength(DWORD dwNewLen);
    virtual UINT Read(void* lpBuf, UINT nCount); // bytes read; 0 at the end of the file
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual void Flush();
    virtual void Close(); // throws on failure
    virtual void Abort(); // closes without throwing
    const CString& GetFilePath() const { return m_strFileName; }

    HANDLE m_hFile; // INVALID_HANDLE_VALUE while no file is open

protected:
    BOOL m_bCloseOnDelete; // TRUE when this object opened the handle and must close it
    CString m_strFileName; // as given to Open; empty for wrapped handles and memory files
};

// A file in one growing heap block (malloc/realloc/free). An attached caller buffer is not freed by the file;
// with nGrowBytes 0 it cannot grow, and a write beyond it throws CMemoryException.
class CMemFile : public CFile
{
    DECLARE_DYNAMIC(CMemFile)

    explicit CMemFile(UINT nGrowBytes = 1024);
    // nGrowBytes 0: the buffer holds nBufferSize bytes of data to read or overwrite; otherwise it starts empty
    // and grows by realloc, so it must come from malloc.
    CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
    ~CMemFile() override;

    void Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
    BYTE* Detach(); // hands the block (to be freed with free()) to the caller and empties the file

    BOOL Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override; // not supported
    LONG Seek(LONG lOff, UINT nFrom) override;
    DWORD GetPosition() const override;
    DWORD GetLength() const override;
    void SetLength(DWORD dwNewLen) override;
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    void Flush() override;
    void Close() override;
    void Abort() override;

private:
    void GrowFile(DWORD dwNewLen); // ensures capacity for dwNewLen bytes; the file size is unchanged

    UINT m_nGrowBytes;   // allocation granularity in bytes; 0 when the buffer may not grow
    DWORD m_nPosition;   // current position in bytes; may lie beyond the end after a Seek
    DWORD m_nBufferSize; // bytes allocated
    DWORD m_nFileSize;   // bytes of data
    BYTE* m_lpBuffer;    // owned when m_bAutoDelete; null while empty
    BOOL m_bAutoDelete;  // TRUE when the file allocated the block and frees it
};

// ---------------------------------------------------------------------------------------------------------------
// Archives

// A buffered binary stream over a CFile in one direction. Values are little-endian, CStrings carry MFC's length
// prefix. There is no bool overload on purpose: write a switch as BYTE or int at the call site. Errors throw
// CArchiveException (or the file's exception); a typed read past the end throws endOfFile. One thread at a time.
class CArchive
{
public:
    enum Mode
    {
        store = 0,
        load = 1,
        bNoFlushOnDelete = 2,
    };

    // The file is not owned and must outlive the archive (or its Close). nBufSize is in bytes.
    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096);
    ~CArchive(); // closes unless bNoFlushOnDelete; never throws
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    CFile* GetFile() const { return m_pFile; }

    UINT Read(void* lpBuf, UINT nMax); // bytes read; fewer than nMax only at the end of the data
    void Write(const void* lpBuf, UINT nMax);
    // Storing: writes the buffer to the file and flushes it. Loading: gives back to the file what was read ahead.
    void Flush();
    void Close(); // Flush, then detach from the file (which stays open)
    void Abort(); // detach without writing what is buffered; never throws

    // Class references: the first one of a class is 0xFFFF, then its Store form; later ones 0x8000|index, the
    // index counting new classes from 1 in this archive.
    void WriteClass(const CRuntimeClass* pClassRef);
    // Throws badClass for an unknown name or a class not derived from pClassRefRequested, badSchema for a schema
    // mismatch, badIndex for a reference to no class read so far. pSchema receives the stored schema.
    CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = nullptr, UINT* pSchema = nullptr);

    CArchive& operator<<(BYTE by);
    CArchive& operator<<(WORD w);
    CArchive& operator<<(short n);
    CArchive& operator<<(char ch);
    CArchive& operator<<(int n);
    CArchive& operator<<(UINT n);
    CArchive& operator<<(LONG l);
    CArchive& operator<<(DWORD dw);
    CArchive& operator<<(float f);
    CArchive& operator<<(double d);
    CArchive& operator<<(const CString& str);
    CArchive& operator<<(LPCSTR psz); // as a CString
    CArchive& operator<<(POINT pt);
    CArchive& operator<<(SIZE size);
    CArchive& operator<<(const RECT& rect);
    CArchive& operator<<(bool) = delete;

    CArchive& operator>>(BYTE& by);
    CArchive& operator>>(WORD& w);
    CArchive& operator>>(short& n);
    CArchive& operator>>(char& ch);
    CArchive& operator>>(int& n);
    CArchive& operator>>(UINT& n);
    CArchive& operator>>(LONG& l);
    CArchive& operator>>(DWORD& dw);
    CArchive& operator>>(float& f);
    CArchive& operator>>(double& d);
    CArchive& operator>>(CString& str);
    CArchive& operator>>(POINT& pt);
    CArchive& operator>>(SIZE& size);
    CArchive& operator>>(RECT& rect);
    CArchive& operator>>(bool&) = delete;

    CDocument* m_pDocument; // not owned; the document being serialized, for code that needs it; may be null

private:
    struct ClassRefs;

    void
    CheckUsable(BOOL bStoring) const; // throws readOnly/writeOnly/generic for the wrong direction or a closed archive
    void FillExact(void* lpBuf, UINT nCount); // Read, or endOfFile when the data ends first
    void FlushBuffer();                       // storing: hands the buffered bytes to the file
    void ReadStringBody(CString& str, DWORD dwLength, BOOL bUnicode);
    LPCSTR GetFileName() const;

    CFile* m_pFile;          // not owned; null after Close or Abort
    UINT m_nMode;            // store or load, plus bNoFlushOnDelete
    UINT m_nBufSize;         // capacity of m_lpBuffer in bytes
    BYTE* m_lpBuffer;        // owned
    UINT m_nBufCur;          // storing: bytes buffered; loading: bytes of the buffer already consumed
    UINT m_nBufMax;          // loading: bytes in the buffer; unused when storing
    ClassRefs* m_pClassRefs; // owned; created by the first WriteClass or ReadClass
};

#endif // MFC_AFXOBJ_H
