// CMemFile growth and limits, CFile on disk with its error causes.
#include "mfc/afxobj.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace
{

// Answers the cause of the CFileException that action throws, or -1 when it throws none.
template<typename Action> int FileCause(Action action)
{
    try
    {
        action();
    }
    catch (CFileException* pException)
    {
        // The cause is saved before Delete, which may free the exception. Only file exceptions are
        // turned into a result; others pass through to the test.
        const int cause = pException->m_cause;
        pException->Delete();
        return cause;
    }
    return -1;
}

// Answers false only when the action completes; an exception of another type propagates instead of
// counting as false.
template<typename Action> bool ThrowsMemoryException(Action action)
{
    try
    {
        action();
    }
    catch (CMemoryException* pException)
    {
        pException->Delete();
        return true;
    }
    return false;
}

// A fresh file name in the temporary directory, deleted again at the end of the test.
class TempPath
{
public:
    // With 0 as its number argument, GetTempFileNameA picks an unused name and also creates the
    // empty file, so the path exists from here on. ReleaseBuffer then sets the string's length
    // from the terminator the call wrote.
    TempPath()
    {
        char dir[MAX_PATH];
        GetTempPathA(MAX_PATH, dir);
        GetTempFileNameA(dir, "qxf", 0, m_path.GetBuffer(MAX_PATH));
        m_path.ReleaseBuffer();
    }
    // Windows may refuse to delete a file that is still open, so declare the path before the CFile
    // objects that use it.
    ~TempPath() { DeleteFileA(m_path); }
    LPCSTR Get() const { return m_path; }

private:
    CString m_path; // full path of the file
};

TEST(CMemFile, GrowsSeeksAndDetaches)
{
    // A growth step of 16 bytes against 3000 bytes written forces the buffer to be enlarged many
    // times, which must keep the earlier content.
    CMemFile file(16);
    for (int i = 0; i < 300; ++i)
        file.Write("0123456789", 10);
    EXPECT_EQ(3000u, file.GetLength());
    EXPECT_EQ(3000u, file.GetPosition());

    // A write after a seek beyond the end leaves zeros in between.
    EXPECT_EQ(3010, file.Seek(10, CFile::current));
    file.Write("x", 1);
    EXPECT_EQ(3011u, file.GetLength());
    char tail[12] = {};
    // Lands at 3011 - 12 = 2999: the final '9' of the digits, the ten bytes skipped by the seek,
    // and the 'x'.
    file.Seek(-12, CFile::end);
    EXPECT_EQ(12u, file.Read(tail, sizeof(tail)));
    EXPECT_EQ(0, memcmp("9\0\0\0\0\0\0\0\0\0\0x", tail, 12));
    EXPECT_EQ(0u, file.Read(tail, 1));

    EXPECT_EQ(CFileException::badSeek, FileCause([&] { file.Seek(-1, CFile::begin); }));
    // A refused seek leaves the position where the last read ended.
    EXPECT_EQ(3011u, file.GetPosition());

    // Shrinking below the current position pulls the position back to the new end.
    file.SetLength(5);
    EXPECT_EQ(5u, file.GetPosition());
    // Taken before Detach, which leaves the file empty with length 0.
    const DWORD length = file.GetLength();
    BYTE* pData = file.Detach();
    ASSERT_NE(nullptr, pData);
    EXPECT_EQ(5u, length);
    EXPECT_EQ(0, memcmp("01234", pData, 5));
    EXPECT_EQ(0u, file.GetLength());
    // After Detach the caller owns the block and releases it with free.
    free(pData);
}

TEST(CMemFile, AttachedBufferWithoutGrowthStaysInItsBounds)
{
    BYTE buffer[6] = {'a', 'b', 'c', 'd', 'e', 'f'};
    // Attached without a growth step, the buffer counts as content from the start, so the length
    // is 6 before anything is written.
    CMemFile file(buffer, sizeof(buffer));
    EXPECT_EQ(6u, file.GetLength());
    file.Seek(2, CFile::begin);
    file.Write("XY", 2);
    EXPECT_EQ(0, memcmp("abXYef", buffer, 6));

    // The position is 4, so three more bytes would need seven. The whole write is refused; the two
    // that would fit are not written either.
    EXPECT_TRUE(ThrowsMemoryException([&] { file.Write("123", 3); }));
    EXPECT_EQ(0, memcmp("abXYef", buffer, 6)) << "a refused write changes nothing";
    EXPECT_EQ(4u, file.GetPosition());
}

TEST(CMemFile, OpenIsNotSupported)
{
    CMemFile file;
    bool refused = false;
    try
    {
        file.Open("C:\\any.dat", CFile::modeRead);
    }
    catch (CNotSupportedException* pException)
    {
        refused = true;
        pException->Delete();
    }
    EXPECT_TRUE(refused);
}

TEST(CFile, OpenFailuresReportTheirCause)
{
    struct Case
    {
        const char* name;
        const char* path;
        UINT flags;
        int cause;
    };
    // Windows resolves the ".." in the text of the path, which leaves C:\qx-missing.dat: the
    // directory exists and only the file is missing. The second path keeps its absent directory
    // and so gives badPath.
    const Case cases[] = {
        {"missing file", "C:\\qx-no-such-dir-0\\..\\qx-missing.dat", CFile::modeRead, CFileException::fileNotFound},
        {"missing directory", "C:\\qx-no-such-dir-1\\file.dat", CFile::modeCreate | CFile::modeWrite,
         CFileException::badPath},
    };
    for (const Case& c : cases)
    {
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(c.path, c.flags, &error)) << c.name;
        EXPECT_EQ(c.cause, error.m_cause) << c.name;
        EXPECT_NE(-1, error.m_lOsError) << c.name;
        EXPECT_STREQ(c.path, error.m_strFileName) << c.name;
        EXPECT_EQ(INVALID_HANDLE_VALUE, file.m_hFile) << c.name;
        // The same failure must reach the caller both ways: Open returns FALSE and fills the error
        // object, while the constructor throws.
        EXPECT_EQ(c.cause, FileCause([&] { CFile thrown(c.path, c.flags); })) << c.name << " (constructor)";
    }
}

TEST(CFile, ArchiveRoundTripOnDisk)
{
    TempPath path;
    {
        CFile file(path.Get(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar << CString("stored on disk") << 42;
        // The archive closes first because closing it writes its buffered bytes into the file.
        ar.Close();
        file.Close();
    }
    {
        CFile file(path.Get(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
        // One length byte, 14 characters and a four-byte int make 19.
        EXPECT_EQ(19u, file.GetLength()) << "modeNoTruncate keeps the content";
        CArchive ar(&file, CArchive::load);
        CString text;
        int value = 0;
        ar >> text >> value;
        EXPECT_STREQ("stored on disk", text);
        EXPECT_EQ(42, value);
        BYTE extra = 0;
        try
        {
            // Both values have used up all 19 bytes, so even a single BYTE is too much. The
            // exception also carries the path of the file behind the archive.
            ar >> extra;
            ADD_FAILURE() << "read past the end succeeded";
        }
        catch (CArchiveException* pException)
        {
            EXPECT_EQ(CArchiveException::endOfFile, pException->m_cause);
            EXPECT_STREQ(path.Get(), pException->m_strFileName);
            pException->Delete();
        }
    }
    {
        CFile file(path.Get(), CFile::modeCreate | CFile::modeWrite);
        EXPECT_EQ(0u, file.GetLength()) << "modeCreate truncates";
    }
}

} // namespace
