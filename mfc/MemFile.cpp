// CMemFile: a file in one heap block.
#include "mfc/afxobj.h"

#include <cstdlib>
#include <cstring>

// Keeps a file's contents in a single memory block, with separate counts for the position, the
// file length and the block's capacity. Write and SetLength call GrowFile when the capacity is too
// small, while Read stops at the file length. Attach puts a caller's buffer in place of the block,
// and Detach hands the block out.
IMPLEMENT_DYNAMIC(CMemFile, CFile)

namespace
{
// Sizes stay below 2 GB so that positions fit the LONG that Seek answers.
const DWORD kMaxMemFileBytes = 0x7FFFFFFF;
} // namespace

CMemFile::CMemFile(UINT nGrowBytes)
    : m_nGrowBytes(nGrowBytes), m_nPosition(0), m_nBufferSize(0), m_nFileSize(0), m_lpBuffer(nullptr),
      m_bAutoDelete(TRUE)
{
}

CMemFile::CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) : CMemFile(nGrowBytes)
{
    // The delegated constructor has already nulled the buffer, which Attach relies on when it
    // calls Abort.
    Attach(lpBuffer, nBufferSize, nGrowBytes);
}

CMemFile::~CMemFile()
{
    Abort();
}

void CMemFile::Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes)
{
    ASSERT(m_lpBuffer == nullptr);
    ASSERT(lpBuffer != nullptr || nBufferSize == 0);
    Abort();
    m_nGrowBytes = nGrowBytes;
    m_nPosition = 0;
    m_nBufferSize = nBufferSize;
    // Without growth the buffer counts as existing content; otherwise it is empty space to write
    // into. A 100-byte buffer gives length 100 with nGrowBytes 0, but length 0 with nGrowBytes 16.
    m_nFileSize = nGrowBytes == 0 ? nBufferSize : 0;
    m_lpBuffer = lpBuffer;
    m_bAutoDelete = FALSE;
}

BYTE* CMemFile::Detach()
{
    // The length is reset too, so callers need GetLength beforehand.
    BYTE* lpBuffer = m_lpBuffer;
    m_lpBuffer = nullptr;
    m_nBufferSize = 0;
    m_nFileSize = 0;
    m_nPosition = 0;
    m_bAutoDelete = TRUE;
    return lpBuffer;
}

BOOL CMemFile::Open(LPCSTR, UINT, CFileException*)
{
    AfxThrowNotSupportedException();
}

LONG CMemFile::Seek(LONG lOff, UINT nFrom)
{
    ASSERT(nFrom == begin || nFrom == current || nFrom == end);
    // The 64-bit sum cannot overflow. With length 10, an offset of -4 from the end gives 6.
    // Positions past the end are accepted and allocate nothing.
    const LONGLONG base = nFrom == end ? m_nFileSize : (nFrom == current ? m_nPosition : 0);
    const LONGLONG newPos = base + lOff;
    if (newPos < 0 || newPos > static_cast<LONGLONG>(kMaxMemFileBytes))
        AfxThrowFileException(CFileException::badSeek);
    m_nPosition = static_cast<DWORD>(newPos);
    return static_cast<LONG>(m_nPosition);
}

DWORD CMemFile::GetPosition() const
{
    return m_nPosition;
}

DWORD CMemFile::GetLength() const
{
    return m_nFileSize;
}

void CMemFile::SetLength(DWORD dwNewLen)
{
    if (dwNewLen > kMaxMemFileBytes)
        AfxThrowMemoryException();
    if (dwNewLen > m_nBufferSize)
        GrowFile(dwNewLen);
    if (dwNewLen > m_nFileSize)
        std::memset(m_lpBuffer + m_nFileSize, 0, dwNewLen - m_nFileSize);
    m_nFileSize = dwNewLen;
    if (m_nPosition > dwNewLen)
        m_nPosition = dwNewLen;
}

UINT CMemFile::Read(void* lpBuf, UINT nCount)
{
    // Testing the position first keeps the unsigned subtraction below from wrapping after a seek
    // past the end.
    if (nCount == 0 || m_nPosition >= m_nFileSize)
        return 0;
    const DWORD dwAvailable = m_nFileSize - m_nPosition;
    const UINT nRead = nCount < dwAvailable ? nCount : static_cast<UINT>(dwAvailable);
    std::memcpy(lpBuf, m_lpBuffer + m_nPosition, nRead);
    m_nPosition += nRead;
    return nRead;
}

void CMemFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    const ULONGLONG end = static_cast<ULONGLONG>(m_nPosition) + nCount;
    if (end > kMaxMemFileBytes)
        AfxThrowMemoryException();
    // Growth may throw, so it comes before any change to contents, position or length.
    if (end > m_nBufferSize)
        GrowFile(static_cast<DWORD>(end));
    // A write after a seek beyond the end leaves zeros in the gap.
    if (m_nPosition > m_nFileSize)
        std::memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
    std::memcpy(m_lpBuffer + m_nPosition, lpBuf, nCount);
    m_nPosition = static_cast<DWORD>(end);
    if (m_nPosition > m_nFileSize)
        m_nFileSize = m_nPosition;
}

void CMemFile::Flush()
{
}

void CMemFile::Close()
{
    // This discards the contents; call Detach first to keep them.
    Abort();
}

void CMemFile::Abort()
{
    if (m_bAutoDelete)
        std::free(m_lpBuffer);
    m_lpBuffer = nullptr;
    m_nBufferSize = 0;
    m_nFileSize = 0;
    m_nPosition = 0;
    m_bAutoDelete = TRUE;
}

void CMemFile::GrowFile(DWORD dwNewLen)
{
    if (dwNewLen <= m_nBufferSize)
        return;
    // Zero granularity means a fixed size, and leaving here also avoids dividing by zero below.
    if (m_nGrowBytes == 0)
        AfxThrowMemoryException();
    // Round up to the granularity, and at least double, so that appending byte by byte stays linear.
    ULONGLONG newSize = (static_cast<ULONGLONG>(dwNewLen) + m_nGrowBytes - 1) / m_nGrowBytes * m_nGrowBytes;
    // With capacity 4096, granularity 1024 and 4097 bytes needed, rounding gives 5120 and doubling
    // raises it to 8192.
    if (newSize < static_cast<ULONGLONG>(m_nBufferSize) * 2)
        newSize = static_cast<ULONGLONG>(m_nBufferSize) * 2;
    // The cap still covers dwNewLen, because Write and SetLength reject anything larger
    // beforehand.
    if (newSize > kMaxMemFileBytes)
        newSize = kMaxMemFileBytes;
    BYTE* lpNew = static_cast<BYTE*>(std::realloc(m_lpBuffer, static_cast<size_t>(newSize)));
    // A failed realloc leaves the old block allocated, so the members are updated only after this
    // test.
    if (lpNew == nullptr)
        AfxThrowMemoryException();
    m_lpBuffer = lpNew;
    m_nBufferSize = static_cast<DWORD>(newSize);
}
