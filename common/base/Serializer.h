// CSerializer: the data side's byte buffer for storing and restoring values, data objects and formats.
#ifndef COMMON_BASE_SERIALIZER_H
#define COMMON_BASE_SERIALIZER_H

#include "common/base/CommonException.h"

#include <memory>
#include <string>

class CString;

namespace Quorix
{
namespace Common
{

class CValue;
class CFormat;

// A growable byte buffer opened either for storing (kStoring, 0) or for restoring (kRestoring, 1); the mode
// never changes. Records write and read themselves through the same code path and ask IsRestoring which way
// it runs. Integers are little-endian; a string is its int32 length N followed, when N > 0, by the N
// bytes and one zero byte. Misuse and short input raise SerializationException; every read checks the
// bytes that remain before it copies or allocates anything, so stored bytes can never make it read past
// the buffer or allocate more than the buffer holds. Owns its buffer. One thread at a time.
class CSerializer
{
public:
    class SerializationException : public CommonException
    {
    public:
        explicit SerializationException(const std::string& message) : CommonException(message) {}
    };

    // Raised by formats for a record newer than they understand.
    class BadVersionException : public SerializationException
    {
    public:
        explicit BadVersionException(const std::string& message) : SerializationException(message) {}
    };

    static constexpr int kStoring = 0;   // the mode that writes records into an empty buffer
    static constexpr int kRestoring = 1; // the mode that reads records from SetData's bytes

    explicit CSerializer(int mode); // kStoring, else restoring (the buffer empty until SetData)
    ~CSerializer();

    CSerializer(const CSerializer&) = delete;
    CSerializer& operator=(const CSerializer&) = delete;

    int IsRestoring() const; // non-zero while restoring

    // Appends count bytes; false and nothing written for a null source or count <= 0. Raises in restore mode.
    bool WriteBytes(const char* src, int count);
    // Copies count bytes and advances; raises in store mode, and for a null target, count <= 0 or fewer
    // bytes remaining, leaving the read position where it was. Returns true.
    bool ReadBytes(char* dst, int count);

    CSerializer& WriteChar(char value);
    CSerializer& WriteShort(short value);
    CSerializer& WriteLong(long value);
    CSerializer& WriteInt64(long long value);
    CSerializer& WriteBool(bool value); // 1 or 0
    CSerializer& WriteStlString(const std::string& value);
    CSerializer& WriteMfcString(const CString& value);

    CSerializer& ReadChar(char& value);
    CSerializer& ReadShort(short& value);
    CSerializer& ReadLong(long& value);
    CSerializer& ReadInt64(long long& value);
    CSerializer& ReadBool(bool& value); // any non-zero byte is true
    // A string reads back whole, embedded zero bytes included; the byte after the text is taken as its
    // terminator whatever it holds. The target is changed only when the whole string was read.
    CSerializer& ReadStlString(std::string& value);
    CSerializer& ReadMfcString(CString& value); // a length <= 0 reads as the empty string

    CSerializer& SerializeValue(CValue& value);    // the value's record, stored or restored by the mode
    CSerializer& SerializeFormat(CFormat& format); // the format's record, stored or restored by the mode

    // Copies the whole buffer to dst (at least GetSize bytes) and returns the count; 0 for a null target.
    // Raises in restore mode.
    int GetData(char* dst) const;
    // Replaces the buffer with count bytes and restarts reading at 0; nothing for a null source or
    // count <= 0. Raises in store mode.
    void SetData(const char* src, int count);
    int GetSize() const; // bytes in the buffer (for a restore serializer what SetData gave it)

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl; // owned, never null
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_BASE_SERIALIZER_H
