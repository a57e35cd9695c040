// CArchive: buffered typed reads and writes over a CFile, MFC's CString length prefix and class references.
//
// Storing: operator<< / Write → buffer → FlushBuffer → CFile::Write. Loading: operator>> → FillExact → Read →
// refill from CFile::Read. Class references: WriteClass/ReadClass keep one index table per archive.
#include "mfc/afxobj.h"

#include <cstring>
#include <utility>
#include <vector>

namespace
{
const UINT kMinBufferBytes = 128;

// Class reference tags.
const WORD kNewClassTag = 0xFFFF;         // a new class record follows
const WORD kClassTag = 0x8000;            // or-ed with the index of a class read before
const WORD kBigObjectTag = 0x7FFF;        // a DWORD tag follows
const DWORD kBigClassTag = 0x80000000;    // in a DWORD tag: or-ed with a class index
const DWORD kMaxShortClassIndex = 0x7FFE; // larger indices need the DWORD form

// CString length prefix.
const BYTE kLongLengthByte = 0xFF;        // a WORD length follows
const WORD kUnicodeMarker = 0xFFFE;       // after 0xFF: UTF-16 text follows, with its own length prefix
const WORD kLongLengthWord = 0xFFFF;      // after 0xFF: a DWORD length follows
const DWORD kMaxStringChars = 0x3FFFFFFF; // more than a CString can hold
const DWORD kStringChunkChars = 0x10000;  // a stored length is trusted only as far as data has arrived
} // namespace

// The class index table of one archive: entry i - 1 is the class with index i.
struct CArchive::ClassRefs
{
    std::vector<const CRuntimeClass*> classes;
};

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize)
    : m_pDocument(nullptr), m_pFile(pFile), m_nMode(nMode),
      m_nBufSize(nBufSize > static_cast<int>(kMinBufferBytes) ? static_cast<UINT>(nBufSize) : kMinBufferBytes),
      m_lpBuffer(new BYTE[m_nBufSize]), m_nBufCur(0), m_nBufMax(0), m_pClassRefs(nullptr)
{
    ASSERT(pFile != nullptr);
}

CArchive::~CArchive()
{
    if (m_pFile != nullptr)
    {
        if ((m_nMode & bNoFlushOnDelete) != 0)
        {
            Abort();
        }
        else
        {
            try
            {
                Close();
            }
            catch (CException* pException)
            {
                pException->Delete();
                Abort();
            }
        }
    }
    delete m_pClassRefs;
    delete[] m_lpBuffer;
}

void CArchive::CheckUsable(BOOL bStoring) const
{
    ASSERT(m_pFile != nullptr);
    if (m_pFile == nullptr)
        AfxThrowArchiveException(CArchiveException::generic);
    if (bStoring && IsLoading())
        AfxThrowArchiveException(CArchiveException::readOnly, GetFileName());
    if (!bStoring && IsStoring())
        AfxThrowArchiveException(CArchiveException::writeOnly, GetFileName());
}

LPCSTR CArchive::GetFileName() const
{
    return m_pFile != nullptr ? static_cast<LPCSTR>(m_pFile->GetFilePath()) : "";
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    CheckUsable(FALSE);
    BYTE* lpDest = static_cast<BYTE*>(lpBuf);
    UINT nDone = 0;
    while (nDone < nMax)
    {
        if (m_nBufCur == m_nBufMax)
        {
            // Large reads bypass the buffer; small ones refill it.
            if (nMax - nDone >= m_nBufSize)
            {
                const UINT nRead = m_pFile->Read(lpDest + nDone, nMax - nDone);
                if (nRead == 0)
                    break;
                nDone += nRead;
                continue;
            }
            m_nBufCur = 0;
            m_nBufMax = m_pFile->Read(m_lpBuffer, m_nBufSize);
            if (m_nBufMax == 0)
                break;
        }
        UINT nCopy = m_nBufMax - m_nBufCur;
        if (nCopy > nMax - nDone)
            nCopy = nMax - nDone;
        std::memcpy(lpDest + nDone, m_lpBuffer + m_nBufCur, nCopy);
        m_nBufCur += nCopy;
        nDone += nCopy;
    }
    return nDone;
}

void CArchive::FillExact(void* lpBuf, UINT nCount)
{
    if (Read(lpBuf, nCount) != nCount)
        AfxThrowArchiveException(CArchiveException::endOfFile, GetFileName());
}

void CArchive::Write(const void* lpBuf, UINT nMax)
{
    CheckUsable(TRUE);
    const BYTE* lpSrc = static_cast<const BYTE*>(lpBuf);
    if (nMax > m_nBufSize - m_nBufCur)
    {
        FlushBuffer();
        if (nMax >= m_nBufSize)
        {
            m_pFile->Write(lpSrc, nMax);
            return;
        }
    }
    std::memcpy(m_lpBuffer + m_nBufCur, lpSrc, nMax);
    m_nBufCur += nMax;
}

void CArchive::FlushBuffer()
{
    if (m_nBufCur > 0)
    {
        // Forget the bytes before writing them: a failed write must not repeat them on a later flush.
        const UINT nCount = m_nBufCur;
        m_nBufCur = 0;
        m_pFile->Write(m_lpBuffer, nCount);
    }
}

void CArchive::Flush()
{
    if (m_pFile == nullptr)
        return;
    if (IsStoring())
    {
        FlushBuffer();
        m_pFile->Flush();
    }
    else if (m_nBufMax > m_nBufCur)
    {
        // Give back what was read ahead, so the file position follows the last value read.
        const LONG lUnread = static_cast<LONG>(m_nBufMax - m_nBufCur);
        m_nBufCur = m_nBufMax = 0;
        m_pFile->Seek(-lUnread, CFile::current);
    }
}

void CArchive::Close()
{
    if (m_pFile == nullptr)
        return;
    try
    {
        Flush();
    }
    catch (...)
    {
        Abort();
        throw;
    }
    m_pFile = nullptr;
}

void CArchive::Abort()
{
    m_nBufCur = 0;
    m_nBufMax = 0;
    m_pFile = nullptr;
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef)
{
    ASSERT(pClassRef != nullptr);
    ASSERT(pClassRef->m_wSchema != 0xFFFF); // only serializable classes belong in an archive
    CheckUsable(TRUE);
    if (m_pClassRefs == nullptr)
        m_pClassRefs = new ClassRefs;
    std::vector<const CRuntimeClass*>& classes = m_pClassRefs->classes;
    for (size_t i = 0; i < classes.size(); ++i)
    {
        if (classes[i] == pClassRef)
        {
            const DWORD dwIndex = static_cast<DWORD>(i + 1);
            if (dwIndex <= kMaxShortClassIndex)
                *this << static_cast<WORD>(kClassTag | dwIndex);
            else
                *this << kBigObjectTag << (kBigClassTag | dwIndex);
            return;
        }
    }
    *this << kNewClassTag;
    pClassRef->Store(*this);
    classes.push_back(pClassRef);
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema)
{
    CheckUsable(FALSE);
    if (m_pClassRefs == nullptr)
        m_pClassRefs = new ClassRefs;
    std::vector<const CRuntimeClass*>& classes = m_pClassRefs->classes;

    WORD wTag = 0;
    *this >> wTag;
    DWORD dwTag = 0;
    if (wTag == kBigObjectTag)
        *this >> dwTag;
    else
        dwTag = (static_cast<DWORD>(wTag & kClassTag) << 16) | (wTag & ~kClassTag);
    // A null or object tag where a class reference belongs.
    if ((dwTag & kBigClassTag) == 0)
        AfxThrowArchiveException(CArchiveException::badIndex, GetFileName());

    CRuntimeClass* pClassRef = nullptr;
    UINT nSchema = 0;
    if (wTag == kNewClassTag)
    {
        pClassRef = CRuntimeClass::Load(*this, &nSchema);
        if (pClassRef == nullptr)
            AfxThrowArchiveException(CArchiveException::badClass, GetFileName());
        if (pClassRef->m_wSchema != nSchema)
            AfxThrowArchiveException(CArchiveException::badSchema, GetFileName());
        classes.push_back(pClassRef);
    }
    else
    {
        const DWORD dwIndex = dwTag & ~kBigClassTag;
        if (dwIndex == 0 || dwIndex > classes.size())
            AfxThrowArchiveException(CArchiveException::badIndex, GetFileName());
        pClassRef = const_cast<CRuntimeClass*>(classes[dwIndex - 1]);
        nSchema = pClassRef->m_wSchema;
    }

    if (pClassRefRequested != nullptr && !pClassRef->IsDerivedFrom(pClassRefRequested))
        AfxThrowArchiveException(CArchiveException::badClass, GetFileName());
    if (pSchema != nullptr)
        *pSchema = nSchema;
    return pClassRef;
}

// Values are stored in the machine's own order, which is little-endian on every target of this framework.

CArchive& CArchive::operator<<(BYTE by)
{
    Write(&by, sizeof(by));
    return *this;
}

CArchive& CArchive::operator<<(WORD w)
{
    Write(&w, sizeof(w));
    return *this;
}

CArchive& CArchive::operator<<(short n)
{
    Write(&n, sizeof(n));
    return *this;
}

CArchive& CArchive::operator<<(char ch)
{
    Write(&ch, sizeof(ch));
    return *this;
}

CArchive& CArchive::operator<<(int n)
{
    Write(&n, sizeof(n));
    return *this;
}

CArchive& CArchive::operator<<(UINT n)
{
    Write(&n, sizeof(n));
    return *this;
}

CArchive& CArchive::operator<<(LONG l)
{
    Write(&l, sizeof(l));
    return *this;
}

CArchive& CArchive::operator<<(DWORD dw)
{
    Write(&dw, sizeof(dw));
    return *this;
}

CArchive& CArchive::operator<<(float f)
{
    Write(&f, sizeof(f));
    return *this;
}

CArchive& CArchive::operator<<(double d)
{
    Write(&d, sizeof(d));
    return *this;
}

CArchive& CArchive::operator<<(const CString& str)
{
    const DWORD dwLength = static_cast<DWORD>(str.GetLength());
    if (dwLength < kLongLengthByte)
    {
        *this << static_cast<BYTE>(dwLength);
    }
    else if (dwLength < kUnicodeMarker)
    {
        *this << kLongLengthByte << static_cast<WORD>(dwLength);
    }
    else
    {
        *this << kLongLengthByte << kLongLengthWord << dwLength;
    }
    Write(static_cast<LPCSTR>(str), dwLength);
    return *this;
}

CArchive& CArchive::operator<<(LPCSTR psz)
{
    return *this << CString(psz);
}

CArchive& CArchive::operator<<(POINT pt)
{
    return *this << pt.x << pt.y;
}

CArchive& CArchive::operator<<(SIZE size)
{
    return *this << size.cx << size.cy;
}

CArchive& CArchive::operator<<(const RECT& rect)
{
    return *this << rect.left << rect.top << rect.right << rect.bottom;
}

CArchive& CArchive::operator>>(BYTE& by)
{
    FillExact(&by, sizeof(by));
    return *this;
}

CArchive& CArchive::operator>>(WORD& w)
{
    FillExact(&w, sizeof(w));
    return *this;
}

CArchive& CArchive::operator>>(short& n)
{
    FillExact(&n, sizeof(n));
    return *this;
}

CArchive& CArchive::operator>>(char& ch)
{
    FillExact(&ch, sizeof(ch));
    return *this;
}

CArchive& CArchive::operator>>(int& n)
{
    FillExact(&n, sizeof(n));
    return *this;
}

CArchive& CArchive::operator>>(UINT& n)
{
    FillExact(&n, sizeof(n));
    return *this;
}

CArchive& CArchive::operator>>(LONG& l)
{
    FillExact(&l, sizeof(l));
    return *this;
}

CArchive& CArchive::operator>>(DWORD& dw)
{
    FillExact(&dw, sizeof(dw));
    return *this;
}

CArchive& CArchive::operator>>(float& f)
{
    FillExact(&f, sizeof(f));
    return *this;
}

CArchive& CArchive::operator>>(double& d)
{
    FillExact(&d, sizeof(d));
    return *this;
}

CArchive& CArchive::operator>>(CString& str)
{
    BOOL bUnicode = FALSE;
    DWORD dwLength = 0;
    for (;;)
    {
        BYTE byLength = 0;
        *this >> byLength;
        if (byLength < kLongLengthByte)
        {
            dwLength = byLength;
            break;
        }
        WORD wLength = 0;
        *this >> wLength;
        if (wLength == kUnicodeMarker)
        {
            // The marker comes once, before the real prefix.
            if (bUnicode)
                AfxThrowArchiveException(CArchiveException::generic, GetFileName());
            bUnicode = TRUE;
            continue;
        }
        if (wLength < kLongLengthWord)
            dwLength = wLength;
        else
            *this >> dwLength;
        break;
    }
    ReadStringBody(str, dwLength, bUnicode);
    return *this;
}

// Reads dwLength characters (UTF-16 ones when bUnicode, converted to the ANSI code page). The buffer grows
// with the data that actually arrives, so a corrupt length ends in endOfFile, not in a huge allocation; str
// changes only once the whole text was read.
void CArchive::ReadStringBody(CString& str, DWORD dwLength, BOOL bUnicode)
{
    const DWORD dwCharBytes = bUnicode ? sizeof(WCHAR) : 1;
    if (dwLength > kMaxStringChars / dwCharBytes)
        AfxThrowArchiveException(CArchiveException::generic, GetFileName());
    const DWORD dwBytes = dwLength * dwCharBytes;
    CString bytes;
    DWORD dwDone = 0;
    while (dwDone < dwBytes)
    {
        const DWORD dwChunk = dwBytes - dwDone < kStringChunkChars ? dwBytes - dwDone : kStringChunkChars;
        LPSTR lpBuf = bytes.GetBuffer(static_cast<int>(dwDone + dwChunk));
        FillExact(lpBuf + dwDone, dwChunk);
        dwDone += dwChunk;
        bytes.ReleaseBuffer(static_cast<int>(dwDone));
    }
    if (!bUnicode || dwLength == 0)
    {
        str = std::move(bytes);
        return;
    }
    const LPCWSTR pwch = reinterpret_cast<LPCWSTR>(static_cast<LPCSTR>(bytes));
    const int nChars = static_cast<int>(dwLength);
    const int nNeeded = WideCharToMultiByte(CP_ACP, 0, pwch, nChars, nullptr, 0, nullptr, nullptr);
    if (nNeeded <= 0)
        AfxThrowArchiveException(CArchiveException::generic, GetFileName());
    CString result;
    const int nDone =
        WideCharToMultiByte(CP_ACP, 0, pwch, nChars, result.GetBuffer(nNeeded), nNeeded, nullptr, nullptr);
    result.ReleaseBuffer(nDone > 0 ? nDone : 0);
    str = std::move(result);
}

// The composite reads fill a local first: a short archive leaves the target unchanged.

CArchive& CArchive::operator>>(POINT& pt)
{
    POINT read;
    FillExact(&read, sizeof(read));
    pt = read;
    return *this;
}

CArchive& CArchive::operator>>(SIZE& size)
{
    SIZE read;
    FillExact(&read, sizeof(read));
    size = read;
    return *this;
}

CArchive& CArchive::operator>>(RECT& rect)
{
    RECT read;
    FillExact(&read, sizeof(read));
    rect = read;
    return *this;
}
